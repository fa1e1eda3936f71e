// TOVI Theme Studio
// Tool test helpers: run a program and capture its output, temporary folders, whole-file reads.
#include "toolrun.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

// Appends to `out` without clearing it, so repeated calls on one string accumulate. Gives -1 when
// the pipe cannot be opened or the shell ended by a signal instead of exiting.
int RunTool(const std::string& command, std::string* out) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buf[4096];
  size_t n;
  // Reads to the end even when `out` is null: a program that fills an undrained pipe would block,
  // and pclose would wait for it.
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
    if (out) out->append(buf, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TempDir::TempDir() {
  // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
  std::string pattern = (fs::temp_directory_path() / "tovi-tools-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload reports failures without throwing, which a destructor must not do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& data) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << data;
}

std::vector<std::string> FilesBelow(const std::string& dir) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dir).string());
  std::sort(files.begin(), files.end());
  return files;
}

// Closes the quotes around each apostrophe: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
