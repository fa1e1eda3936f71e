// TOVI Theme Studio
// CSkinWatch: inotify on the skin in use, read once per loop turn without blocking.
#include "studio/skinwatch.h"

#include <SDL.h>
#include <dirent.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

#include "draw/clock.h"
#include "skin/skinfiles.h"

namespace {

// What a save looks like inside the skin's tree. Reads (open, access, close without writing)
// are left out: the reload itself reads every file and must not set the watch off again.
constexpr uint32_t kTreeEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE |
                                 IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_ONLYDIR;
// In skin/ only the skin's own name counts; a package changes in place or is renamed over.
constexpr uint32_t kSkinFolderEvents =
    IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

void PushKey(uint8_t type) {
  SDL_Event event = {};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = SDLK_F11;
  SDL_PushEvent(&event);
}

}  // namespace

CSkinWatch::~CSkinWatch() { Disarm(); }

void CSkinWatch::Stop() {
  enabled_ = false;
  Disarm();
}

bool CSkinWatch::Poll(const std::string& skin) {
  if (!enabled_) return false;
  if (!armed_ || skin != skin_) Arm(skin);
  Drain();
  if (!pending_) return false;
  const uint32_t quiet = CClock::Ticks() - lastChange_;
  if (quiet < kSettleMs || (!writing_.empty() && quiet < kOpenWriteMs)) return false;
  pending_ = false;
  writing_.clear();
  PushKey(SDL_KEYDOWN);
  PushKey(SDL_KEYUP);
  return true;
}

void CSkinWatch::Arm(const std::string& skin) {
  // A fresh descriptor: whatever the old skin still had queued belongs to the old skin.
  Disarm();
  armed_ = true;
  skin_ = skin;
  if (skin.empty()) return;  // the default theme is generated, not the designer's
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return;
  const std::string skinFolder = SkinPath("");
  skinFolderWatch_ = inotify_add_watch(fd_, skinFolder.c_str(), kSkinFolderEvents);
  if (IsFolder(SkinPath(skin))) WatchTree(SkinPath(skin));
}

void CSkinWatch::Disarm() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  armed_ = false;
  skinFolderWatch_ = -1;
  folders_.clear();
  writing_.clear();
  pending_ = false;
}

void CSkinWatch::WatchTree(const std::string& folder) {
  const int watch = inotify_add_watch(fd_, folder.c_str(), kTreeEvents);
  if (watch < 0) return;
  folders_[watch] = folder;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    const std::string path = folder + "/" + entry->d_name;
    // Symbolic links are not followed, so a link back up the tree cannot loop.
    if (entry->d_type == DT_DIR || (entry->d_type == DT_UNKNOWN && IsFolder(path))) {
      WatchTree(path);
    }
  }
  closedir(dir);
}

void CSkinWatch::Changed() {
  pending_ = true;
  lastChange_ = CClock::Ticks();
}

void CSkinWatch::Drain() {
  if (fd_ < 0) return;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd_, buffer, sizeof(buffer));
    if (got <= 0) return;  // EAGAIN: nothing more for now
    for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
      inotify_event event;
      std::memcpy(&event, buffer + at, sizeof(event));
      const char* nameStart = buffer + at + sizeof(inotify_event);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
      if (at > got) break;
      // The name is padded with zero bytes; it may also be absent (events on the folder itself).
      const std::string name(nameStart, strnlen(nameStart, event.len));

      if (event.mask & IN_Q_OVERFLOW) {
        Changed();
        continue;
      }
      if (event.wd == skinFolderWatch_) {
        if (name != skin_) continue;  // beside the skin: its package, a report
        Changed();
        const std::string path = SkinPath(skin_);
        if ((event.mask & (IN_CREATE | IN_MOVED_TO)) && (event.mask & IN_ISDIR)) WatchTree(path);
        if (event.mask & IN_MODIFY) writing_.insert(path);
        if (event.mask & (IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_FROM)) writing_.erase(path);
        continue;
      }
      const auto folder = folders_.find(event.wd);
      if (folder == folders_.end()) continue;
      if (event.mask & IN_IGNORED) {
        folders_.erase(folder);
        continue;
      }
      Changed();
      if (name.empty()) continue;
      const std::string path = folder->second + "/" + name;
      if ((event.mask & (IN_CREATE | IN_MOVED_TO)) && (event.mask & IN_ISDIR)) WatchTree(path);
      if (event.mask & IN_MODIFY) writing_.insert(path);
      if (event.mask & (IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_FROM)) writing_.erase(path);
    }
  }
}
