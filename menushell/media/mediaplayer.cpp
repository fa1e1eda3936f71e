// TOVI Theme Studio
// CMediaPlayer: what the music and movie player models share.
#include "media/mediaplayer.h"

#include <algorithm>

#include "core/devices.h"

namespace {

// A desktop player tells nothing of the stream it plays: these stand for a usual song.
constexpr int kFixedBitRate = 128000;
constexpr int kFixedSampleRate = 44100;
constexpr int kFixedChannels = 2;
constexpr int kMonoChannels = 1;
constexpr int kStartVolume = 40;

std::string Limited(const std::string& text) { return text.substr(0, CMediaPlayer::kNameBytes); }

}  // namespace

CMediaPlayer::CMediaPlayer(const SMediaSetup& setup, CPlayerStatus* status)
    : setup_(setup), status_(status) {
  Reset();
}

void CMediaPlayer::Reset() {
  folder.clear();
  fileName.clear();
  playlistNumber = 0;
  for (std::vector<std::string>& list : playlists) list.clear();
  for (int& value : info) value = 0;
  info[INFO_CHANNELS] = setup_.channels;
  info[INFO_VOLUME] = kStartVolume;
}

bool CMediaPlayer::play(const char* path) {
  if (path == nullptr) return false;
  const std::string text = path;
  size_t cut = text.rfind('/');
  if (cut == std::string::npos) cut = text.rfind('\\');
  if (cut == std::string::npos) {
    fileName = Limited(text);
  } else {
    folder = Limited(text.substr(0, cut));
    fileName = Limited(text.substr(cut + 1));
  }
  return true;
}

void CMediaPlayer::updateStatus() {
  SPlayerStatus answer;
  int position, length;
  if (status_ != nullptr && status_->Query(&answer)) {
    position = answer.position / 1000;
    length = answer.length;
  } else {
    position = setup_.position;
    length = setup_.length;
  }
  // A position before the start is shown as the start, so the time and the bar never run
  // backwards off their areas.
  position = std::max(position, 0);
  // A stream that reports no length has played as long as its position.
  if (length < position) length = position;
  info[INFO_BITRATE] = kFixedBitRate;
  info[INFO_SAMPLERATE] = kFixedSampleRate;
  info[INFO_CHANNELS] = devices_ != nullptr && devices_->mono ? kMonoChannels : kFixedChannels;
  info[INFO_POSITION] = position;
  info[INFO_LENGTH] = length;
  // The position is at most INT_MAX / 1000 seconds, so the product stays within int.
  info[INFO_PROGRESS] = length == 0 ? setup_.scale : position * setup_.scale / length;
}

const char* CMediaPlayer::getTitleInfo(int kind) const {
  return kind == 3 ? fileName.c_str() : nullptr;
}

const char* CMediaPlayer::getName() const { return fileName.c_str(); }
const char* CMediaPlayer::getPath() const { return folder.c_str(); }

void CMediaPlayer::setPath(const char* path) {
  if (path == nullptr) return;
  std::string text = path;
  while (!text.empty() && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  folder = Limited(text);
}

int CMediaPlayer::getPlaylist() const { return playlistNumber; }

void CMediaPlayer::setPlaylist(int number) {
  if (number >= 0 && number < kPlaylists) playlistNumber = number;
}

void CMediaPlayer::insert(const char*) {}
void CMediaPlayer::play(int) {}
void CMediaPlayer::clear() {}
void CMediaPlayer::prevSong() {}
void CMediaPlayer::nextSong() {}
void CMediaPlayer::sendCommand(int) {}

void CMediaPlayer::setStatusSource(CPlayerStatus* status) { status_ = status; }

int CMediaPlayer::getInfo(int index) const {
  return index >= 0 && index < INFO_COUNT ? info[index] : -1;
}

void CMediaPlayer::setInfo(int index, int value) {
  switch (index) {
    case INFO_PLAYMODE:
      info[index] = value >= 0 ? value % 3 : (info[index] + 1) % 3;
      break;
    case INFO_EQUALIZER:
      info[index] = value >= 0 ? value % 11 : (info[index] + 1) % 11;
      break;
    case INFO_VOLUME:
      if (value >= 0) {
        info[index] = std::min(value, 100);
      } else {
        info[index] = std::clamp(info[index] + (value == -1 ? 5 : -5), 0, 100);
      }
      break;
    default:
      break;
  }
}
