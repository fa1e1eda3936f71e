// TOVI Theme Studio
// CMusicPlayer: the music player model.
#pragma once

#include "media/mediaplayer.h"

// Owned by the application object for the whole run; the music browser and player screen share
// it. Without a desktop player its status is a song at 0:32 of 1:36.
class CMusicPlayer : public CMediaPlayer {
 public:
  // The song's channels come from `devices` when given (setDevices).
  explicit CMusicPlayer(CPlayerStatus* status = nullptr, const CDevices* devices = nullptr);
  // Information 0 to 8 (MediaInfo); -1 for any other index.
  int getSongInfo(int index) const;
  // Index 5 (play mode): a value of 0 or more sets it modulo 3, a negative one advances it.
  // Index 6 (equalizer preset): the same modulo 11. Index 7 (volume): 0 or more sets it, -1
  // raises it by 5, any other negative value lowers it by 5, kept within 0 to 100. Any other
  // index changes nothing.
  void setSongInfo(int index, int value);
};
