// TOVI Theme Studio
// CMoviePlayer: the movie player model.
#include "media/movieplayer.h"

// Sets up the shared player model for a film, whose fixed progress is 48 * 100 / 128 = 37, and
// narrows which values can be read, not which can be set.
CMoviePlayer::CMoviePlayer(CPlayerStatus* status) : CMediaPlayer({0, 48, 128, 100}, status) {}

int CMoviePlayer::getMovieInfo(int index) const {
  switch (index) {
    case INFO_POSITION:
    case INFO_LENGTH:
    case INFO_VOLUME:
    case INFO_PROGRESS:
      return getInfo(index);
    default:
      return -1;
  }
}

void CMoviePlayer::setMovieInfo(int index, int value) { setInfo(index, value); }
