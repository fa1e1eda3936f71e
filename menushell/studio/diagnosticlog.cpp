// TOVI Theme Studio
// CDiagnosticLog: the pipe the standard streams go into, its reading thread and the lines kept.
#include "studio/diagnosticlog.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utf8proc.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace {

const char kCutMark[] = " \xE2\x80\xA6";     // " …": the line went on
const char kReplacement[] = "\xEF\xBF\xBD";  // what bytes that are no UTF-8 show as

// `raw` as text the panel can draw: valid UTF-8, a tab as a blank, other control characters as
// "?". A line cut short loses the broken character at its end rather than showing it.
std::string Readable(const std::string& raw, bool cut) {
  std::string text;
  text.reserve(raw.size());
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(raw.data());
  utf8proc_ssize_t at = 0;
  const auto size = static_cast<utf8proc_ssize_t>(raw.size());
  while (at < size) {
    utf8proc_int32_t code = -1;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes + at, size - at, &code);
    if (length <= 0) {
      if (cut && size - at < 4) break;
      text += kReplacement;
      ++at;
      continue;
    }
    if (code == '\t') {
      text += ' ';
    } else if (code < 0x20 || code == 0x7F) {
      text += '?';
    } else {
      text.append(raw, static_cast<size_t>(at), static_cast<size_t>(length));
    }
    at += length;
  }
  if (cut) text += kCutMark;
  return text;
}

bool SameFile(int a, int b) {
  struct stat first = {}, second = {};
  if (fstat(a, &first) != 0 || fstat(b, &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

CDiagnosticLog::~CDiagnosticLog() { Stop(); }

int CDiagnosticLog::Start() {
  if (started()) return writeEnd_;
  int data[2], stop[2];
  // Close-on-exec: a child process gets the streams, never the log's own ends.
  if (pipe2(data, O_CLOEXEC) != 0) return -1;
  if (pipe2(stop, O_CLOEXEC) != 0) {
    close(data[0]);
    close(data[1]);
    return -1;
  }
  // Only the reading end waits for nothing; writers block while the pipe is full, which the
  // thread ends at once.
  fcntl(data[0], F_SETFL, fcntl(data[0], F_GETFL) | O_NONBLOCK);
  readEnd_ = data[0];
  writeEnd_ = data[1];
  stopRead_ = stop[0];
  stopWrite_ = stop[1];
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // Without the thread a full pipe would stop every writer: no pipe then.
    for (int* fd : {&readEnd_, &writeEnd_, &stopRead_, &stopWrite_}) {
      close(*fd);
      *fd = -1;
    }
    return -1;
  }
  return writeEnd_;
}

void CDiagnosticLog::Stop() {
  if (!started()) return;
  std::fflush(stdout);
  std::fflush(stderr);
  // Writing into a pipe nobody reads ends the process; the null device takes it all.
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    if (null >= 0 && SameFile(fd, writeEnd_)) dup2(null, fd);
  }
  if (null >= 0) close(null);
  const char stop = 0;
  while (write(stopWrite_, &stop, 1) < 0 && errno == EINTR) {
  }
  if (thread_.joinable()) thread_.join();
  {
    const std::lock_guard<std::mutex> guard(lock_);
    ReadLocked();
  }
  for (int* fd : {&readEnd_, &writeEnd_, &stopRead_, &stopWrite_}) {
    close(*fd);
    *fd = -1;
  }
}

void CDiagnosticLog::Run() {
  pollfd waits[2] = {{readEnd_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
  for (;;) {
    waits[0].revents = waits[1].revents = 0;
    if (poll(waits, 2, -1) < 0) {
      // Ending here would leave every writer waiting on a full pipe: only a fault ends it.
      if (errno == EINTR || errno == EAGAIN || errno == ENOMEM) continue;
      return;
    }
    if (waits[1].revents != 0) return;
    if (waits[0].revents == 0) continue;
    const std::lock_guard<std::mutex> guard(lock_);
    ReadLocked();
  }
}

bool CDiagnosticLog::Drain() {
  const std::lock_guard<std::mutex> guard(lock_);
  if (readEnd_ >= 0) ReadLocked();
  const bool added = total_ != reported_;
  reported_ = total_;
  return added;
}

void CDiagnosticLog::ReadLocked() {
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(readEnd_, buffer, sizeof(buffer));
    if (got > 0) {
      AddLocked(buffer, static_cast<size_t>(got));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    return;  // empty for now (EAGAIN), or every writer gone
  }
}

void CDiagnosticLog::Add(const char* data, size_t size) {
  const std::lock_guard<std::mutex> guard(lock_);
  AddLocked(data, size);
}

void CDiagnosticLog::AddLocked(const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const char c = data[i];
    if (c == '\n') {
      EndLineLocked();
    } else if (pending_.size() < kMaxLineBytes) {
      pending_ += c;
    } else {
      cut_ = true;
    }
  }
}

void CDiagnosticLog::EndLineLocked() {
  if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
  lines_.push_back(Readable(pending_, cut_));
  if (lines_.size() > kMaxLines) lines_.pop_front();
  pending_.clear();
  cut_ = false;
  ++total_;
}

std::vector<std::string> CDiagnosticLog::Lines() const {
  const std::lock_guard<std::mutex> guard(lock_);
  return {lines_.begin(), lines_.end()};
}

uint64_t CDiagnosticLog::Total() const {
  const std::lock_guard<std::mutex> guard(lock_);
  return total_;
}
