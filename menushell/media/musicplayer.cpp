// TOVI Theme Studio
// CMusicPlayer: the music player model.
#include "media/musicplayer.h"

CMusicPlayer::CMusicPlayer(CPlayerStatus* status, const CDevices* devices)
    : CMediaPlayer({2, 32, 96, 1000}, status) {
  setDevices(devices);
}

int CMusicPlayer::getSongInfo(int index) const { return getInfo(index); }

void CMusicPlayer::setSongInfo(int index, int value) { setInfo(index, value); }
