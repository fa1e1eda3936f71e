// TOVI Theme Studio
// Whole files: replacement that never leaves a half-written file behind (settings, reports,
// packages, screenshots), and the reading of one as it is, to be put back later.
#pragma once

#include <cstdio>
#include <string>

// A file written under a temporary name beside its target and put in place only once it is whole
// and synced, so a crash or a full disk leaves either the old or the new file. A symbolic link is
// written through to the file it names, keeping the link; a new file gets the user's umask, an
// existing one keeps its mode, and a file nobody may write is left alone.
class CAtomicFile {
 public:
  // Creates the temporary file for `path`; Opened() says whether that worked (errno why not).
  explicit CAtomicFile(const std::string& path);
  // Removes the temporary file unless Commit put it in place.
  ~CAtomicFile();
  CAtomicFile(const CAtomicFile&) = delete;
  CAtomicFile& operator=(const CAtomicFile&) = delete;

  bool Opened() const { return file_ != nullptr; }
  // The stream to write the new content with (and to seek in); null when not opened.
  FILE* file() { return file_; }

  // Flushes and syncs the new content and gives it the name: over the file there with `replace`,
  // else only where no file has the name yet (errno EEXIST otherwise). False leaves the target
  // exactly as it was, errno telling why; the temporary file is gone either way.
  bool Commit(bool replace = true);

 private:
  std::string target_;  // the file the path finally names
  std::string temp_;
  FILE* file_ = nullptr;
};

// `data` as the whole new content of `path`, through a CAtomicFile. False when `path` was not
// replaced: it is then exactly as before, and errno tells why.
bool ReplaceFile(const std::string& path, const std::string& data);

// The whole content of `path` into `bytes`; false, with `bytes` untouched, when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string* bytes);
