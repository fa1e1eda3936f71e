// TOVI Theme Studio
// CFuzzFile: the input of one fuzz run as a file in the working directory, for the readers that
// take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CFuzzFile {
 public:
  // Writes `size` bytes to `path`, making its folders first; aborts when that fails, since a run
  // that reads a stale file would report findings of another input.
  CFuzzFile(const std::string& path, const uint8_t* data, size_t size);
  // Removes the file, so the next input never sees this one.
  ~CFuzzFile();
  CFuzzFile(const CFuzzFile&) = delete;
  CFuzzFile& operator=(const CFuzzFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
