// TOVI Theme Studio
// Whole-file replacement that never leaves a half-written file behind.
#include "platform/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// Created with O_EXCL and mode 0666 rather than mkstemp's 0600, so that a new settings file gets
// the user's umask like any other file the program creates.
int CreateTemporary(const std::string& target, std::string& name) {
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long seed = static_cast<unsigned long long>(now.tv_nsec) * 2654435761ULL ^
                              (static_cast<unsigned long long>(getpid()) << 20) ^ ++counter;
    name = target + ".";
    for (int i = 0; i < 6; ++i) {
      name += digits[seed % 36];
      seed /= 36;
    }
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The file a path finally names, following symbolic links (also to a file not made yet), so a
// save replaces the linked file and keeps the link. False for a loop of links.
bool FinalTarget(const std::string& path, std::string* target) {
  *target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat status;
    if (lstat(target->c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return true;
    std::string link(static_cast<size_t>(status.st_size > 0 ? status.st_size : PATH_MAX) + 1, '\0');
    const ssize_t length = readlink(target->c_str(), link.data(), link.size());
    if (length < 0 || static_cast<size_t>(length) >= link.size()) return false;
    link.resize(static_cast<size_t>(length));
    const size_t slash = target->rfind('/');
    if (link[0] != '/' && slash != std::string::npos) link = target->substr(0, slash + 1) + link;
    *target = link;
  }
  return false;
}

// Makes the rename itself survive a power cut; failure only costs that durability.
void SyncFolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    close(fd);
  }
}

}  // namespace

CAtomicFile::CAtomicFile(const std::string& path) {
  if (!FinalTarget(path, &target_)) {
    errno = ELOOP;
    return;
  }
  struct stat old;
  const bool exists = stat(target_.c_str(), &old) == 0;
  // Replacing the file by a rename would ignore that it was made read-only.
  if (exists &&
      (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || access(target_.c_str(), W_OK) != 0)) {
    errno = S_ISREG(old.st_mode) ? EACCES : EISDIR;
    return;
  }
  const int fd = CreateTemporary(target_, temp_);
  if (fd < 0) return;
  if (exists && fchmod(fd, old.st_mode & 07777) != 0) {
    const int error = errno;
    close(fd);
    unlink(temp_.c_str());
    errno = error;
    return;
  }
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    const int error = errno;
    close(fd);
    unlink(temp_.c_str());
    errno = error;
  }
}

CAtomicFile::~CAtomicFile() {
  if (file_ == nullptr) return;
  // The caller's failure is told by errno, not by this clean-up.
  const int error = errno;
  std::fclose(file_);
  unlink(temp_.c_str());
  errno = error;
}

bool CAtomicFile::Commit(bool replace) {
  FILE* file = file_;
  file_ = nullptr;
  if (file == nullptr) return false;
  errno = 0;
  bool ok = std::fflush(file) == 0 && std::ferror(file) == 0 && fsync(fileno(file)) == 0;
  int error = ok ? 0 : (errno != 0 ? errno : EIO);
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // link() fails on an existing name where rename() would replace it.
  if (ok && (replace ? rename(temp_.c_str(), target_.c_str())
                     : link(temp_.c_str(), target_.c_str())) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok || !replace) unlink(temp_.c_str());
  if (!ok) {
    errno = error;
    return false;
  }
  SyncFolderOf(target_);
  return true;
}

bool ReplaceFile(const std::string& path, const std::string& data) {
  CAtomicFile file(path);
  if (!file.Opened()) return false;
  if (!data.empty() && std::fwrite(data.data(), 1, data.size(), file.file()) != data.size()) {
    if (errno == 0) errno = EIO;
    return false;
  }
  return file.Commit();
}

bool ReadWholeFile(const std::string& path, std::string* bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::string read;
  char block[65536];
  size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) read.append(block, got);
  // A folder opens but cannot be read: that is no file, nor is one that failed half way.
  const bool whole = std::ferror(file) == 0;
  std::fclose(file);
  if (whole) *bytes = std::move(read);
  return whole;
}
