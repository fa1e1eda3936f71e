// TOVI Theme Studio
// CSkinWatch: reloads the skin in use by itself once the designer has saved one of its files.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

// Follows the skin in use through inotify: a folder skin's whole tree (new subfolders too) or a
// package file, seen through skin/ so that an editor's replace-by-rename counts. Files beside the
// skin (its exported package, a check report) are not its own and change nothing. Once the skin
// has been quiet for the settle time, the watch pushes the key F11, so that the reload is the
// designer's own: the current screen stays and whatever F11 shows is shown.
class CSkinWatch {
 public:
  // Quiet needed after the last change, so that a file written in several steps is read whole.
  static constexpr uint32_t kSettleMs = 300;
  // A file still open for writing holds the reload back at most this long after its last change;
  // a writer that keeps a file open without writing does not stop the watch for good.
  static constexpr uint32_t kOpenWriteMs = 3000;

  CSkinWatch() = default;
  ~CSkinWatch();
  CSkinWatch(const CSkinWatch&) = delete;
  CSkinWatch& operator=(const CSkinWatch&) = delete;

  // Turns the watch on; the first Poll arms it on the skin then in use.
  void Start() { enabled_ = true; }
  // Turns it off and lets go of every watch.
  void Stop();
  bool enabled() const { return enabled_; }

  // One turn of the event loop. `skin` is the skin in use as the settings name it ("" for the
  // default theme): another name than the last moves the watch there. Reads what the kernel
  // reported without waiting and, once the skin has settled, pushes F11 down and up; true then.
  bool Poll(const std::string& skin);

 private:
  void Arm(const std::string& skin);
  void Disarm();
  // Watches `folder` and every folder below it.
  void WatchTree(const std::string& folder);
  void Drain();
  void Changed();

  bool enabled_ = false;
  bool armed_ = false;
  int fd_ = -1;
  std::string skin_;
  int skinFolderWatch_ = -1;            // skin/, where the skin itself may come and go
  std::map<int, std::string> folders_;  // watch -> folder of the skin's tree
  std::set<std::string> writing_;       // files changed and not yet closed
  bool pending_ = false;
  uint32_t lastChange_ = 0;
};
