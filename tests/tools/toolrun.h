// TOVI Theme Studio
// Tool test helpers: run a program and capture its output, temporary folders, whole-file reads.
#pragma once

#include <string>
#include <vector>

// The source tree and the build folder under test.
inline const std::string kSource = TOVI_SOURCE_DIR;
inline const std::string kBuilt = TOVI_BUILD_DIR;

// Runs `command` through the shell; returns its exit status and stores its standard output.
int RunTool(const std::string& command, std::string* out = nullptr);
// A fresh empty folder under the temporary directory, removed by the destructor.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
// The whole content of `path`; empty when it cannot be read.
std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& data);
// Every regular file below `dir`, as paths relative to it, sorted.
std::vector<std::string> FilesBelow(const std::string& dir);
// `text` quoted for the shell.
std::string Quote(const std::string& text);
