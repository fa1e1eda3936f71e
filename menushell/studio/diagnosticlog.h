// TOVI Theme Studio
// CDiagnosticLog: the program's diagnostic lines of this run, caught from standard output and
// error instead of the null device, the last few kept for the log panel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The streams go into a pipe that a thread of the log's drains as soon as anything arrives, so
// a writer (the main thread, the photo loader, a child process) never waits on a full pipe for
// long, and the main thread also drains it once per turn so the panel shows what was printed
// up to then. Memory stays bounded: the last kMaxLines lines, each cut at kMaxLineBytes.
class CDiagnosticLog {
 public:
  static constexpr size_t kMaxLines = 1000;
  static constexpr size_t kMaxLineBytes = 1024;

  CDiagnosticLog() = default;
  ~CDiagnosticLog();
  CDiagnosticLog(const CDiagnosticLog&) = delete;
  CDiagnosticLog& operator=(const CDiagnosticLog&) = delete;

  // Opens the pipe and starts the thread, once; the descriptor to write into, -1 when the pipe
  // or the thread could not be had (the streams then stay on the null device).
  int Start();
  // Points the standard streams that still go into the pipe at the null device, so nothing
  // written later breaks the process, then stops the thread and closes the pipe. Lines kept
  // stay readable.
  void Stop();
  bool started() const { return writeEnd_ >= 0; }

  // Takes whatever the pipe holds now; true when a line was added since the last call.
  bool Drain();
  // The lines kept, oldest first; text after the last line break is not a line yet.
  std::vector<std::string> Lines() const;
  // Every line seen in this run, also those no longer kept.
  uint64_t Total() const;

  // Adds bytes as if read from the pipe; the reading thread and Drain pass theirs through it.
  void Add(const char* data, size_t size);

 private:
  void Run();
  // Reads what the pipe holds without waiting; with the lock held.
  void ReadLocked();
  void AddLocked(const char* data, size_t size);
  void EndLineLocked();

  mutable std::mutex lock_;
  std::deque<std::string> lines_;
  std::string pending_;  // the line being written, up to kMaxLineBytes
  bool cut_ = false;     // the pending line lost bytes beyond kMaxLineBytes
  uint64_t total_ = 0;
  uint64_t reported_ = 0;  // total_ at the last Drain
  int readEnd_ = -1;
  int writeEnd_ = -1;
  int stopRead_ = -1;  // a byte written here wakes the thread to end
  int stopWrite_ = -1;
  std::thread thread_;
};
