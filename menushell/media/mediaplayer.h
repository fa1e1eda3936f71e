// TOVI Theme Studio
// CMediaPlayer: what the music and movie player models share — the chosen file, the user's play
// mode, equalizer preset and volume, and the playing status they show.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "media/playerstatus.h"

class CDevices;

// The indices of a model's information.
enum MediaInfo : int {
  INFO_BITRATE = 0,     // bits per second
  INFO_SAMPLERATE = 1,  // samples per second
  INFO_POSITION = 2,    // seconds from the start
  INFO_LENGTH = 3,      // seconds
  INFO_CHANNELS = 4,    // 1 mono, 2 stereo
  INFO_PLAYMODE = 5,    // 0, 1 or 2
  INFO_EQUALIZER = 6,   // preset 0 to 10
  INFO_VOLUME = 7,      // 0 to 100
  INFO_PROGRESS = 8,    // the position in parts of the length (see SMediaSetup::scale)
  INFO_COUNT = 9,
};

// What distinguishes the two models.
struct SMediaSetup {
  int channels;  // channels before the first status refresh
  int position;  // the fixed status shown when no desktop player answers, in seconds
  int length;
  int scale;  // progress counts thousandths (1000) or hundredths (100) of the length
};

// Nothing is played and nothing is stored: every run starts from the initial values. Only the
// event-loop thread uses a model.
class CMediaPlayer {
 public:
  static constexpr int kPlaylists = 5;
  // The folder and the file name each keep at most this many bytes.
  static constexpr size_t kNameBytes = 511;

  CMediaPlayer(const SMediaSetup& setup, CPlayerStatus* status);
  virtual ~CMediaPlayer() = default;
  CMediaPlayer(const CMediaPlayer&) = delete;
  CMediaPlayer& operator=(const CMediaPlayer&) = delete;

  // Back to what a start gives: no file, the first playlist, the initial play mode, equalizer
  // preset, volume and status.
  void Reset();
  // Takes the file at `path`: the part before its last "/" (or, without one, its last "\")
  // becomes the folder and the rest the file name; a path without either is a name in the folder
  // kept. True, and the caller shows the player; false only without a path.
  bool play(const char* path);
  // Refreshes the status from the desktop player, or sets the fixed status when none answers.
  void updateStatus();
  // Kind 3: the file name. Title (0), kind 1 and album (2) are not known here: null.
  const char* getTitleInfo(int kind) const;
  const char* getName() const;
  const char* getPath() const;
  // Keeps `folder` without its trailing "/" and "\".
  void setPath(const char* folder);
  int getPlaylist() const;
  // Takes playlist numbers 0 to 4; any other number changes nothing.
  void setPlaylist(int number);
  // The console would hand these to its player; here nothing plays, so they change nothing.
  void insert(const char* path);
  void play(int index);
  void clear();
  void prevSong();
  void nextSong();
  void sendCommand(int command);

  // Where the status comes from; null shows the fixed status.
  void setStatusSource(CPlayerStatus* status);
  // Where the channels of the song come from: the console's player reports them, a desktop
  // player does not. Without devices, or while they report no mono song, the song is stereo.
  void setDevices(const CDevices* devices) { devices_ = devices; }

  // The value at `index`; -1 for an index outside the information. The models' own names for
  // these are getSongInfo / setSongInfo and getMovieInfo / setMovieInfo.
  int getInfo(int index) const;
  // Changes the play mode (5), equalizer preset (6) or volume (7); other indices change nothing.
  void setInfo(int index, int value);

  std::string folder;
  std::string fileName;
  int playlistNumber = 0;
  std::vector<std::string> playlists[kPlaylists];
  int info[INFO_COUNT];

 private:
  SMediaSetup setup_;
  CPlayerStatus* status_;
  const CDevices* devices_ = nullptr;
};
