// TOVI Theme Studio
// CWorkdir: a throw-away working directory, optionally filled from a fixture tree.
#include "support/workdir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// Ties a temporary folder to the object's lifetime: the constructor creates, fills and enters it,
// and the destructor goes back and deletes it. The old directory is noted before the switch, since
// the destructor needs it. Objects that overlap must be destroyed in reverse order for the working
// directory to come back correctly.
CWorkdir::CWorkdir(const std::string& fixture) {
  previous_ = fs::current_path().string();
  std::string pattern = (fs::temp_directory_path() / "tovi-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so afterwards the pattern holds the real folder
  // name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (!fixture.empty()) {
    fs::copy(fixture, path_, fs::copy_options::recursive);
  }
  fs::create_directories(fs::path(path_) / "root");
  fs::current_path(path_);
}

CWorkdir::~CWorkdir() {
  // The error_code overloads report failure without throwing, as a destructor must not let an
  // exception out.
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void CWorkdir::Write(const std::string& relative, const std::string& text) const {
  const fs::path file = fs::path(path_) / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string CWorkdir::Read(const std::string& relative) const {
  std::ifstream in(fs::path(path_) / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
