// TOVI Theme Studio
// CMoviePlayer: the movie player model.
#pragma once

#include "media/mediaplayer.h"

// Owned by the application object for the whole run; the movie browser and player screen share
// it. Its progress counts hundredths, and without a desktop player its status is a film at 0:48
// of 2:08.
class CMoviePlayer : public CMediaPlayer {
 public:
  explicit CMoviePlayer(CPlayerStatus* status = nullptr);
  // The position (2), length (3), volume (7) and progress (8), the values the movie screens
  // show; -1 for any other index.
  int getMovieInfo(int index) const;
  // As CMusicPlayer::setSongInfo.
  void setMovieInfo(int index, int value);
};
