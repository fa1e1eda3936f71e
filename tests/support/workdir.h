// TOVI Theme Studio
// CWorkdir: a throw-away working directory, optionally filled from a fixture tree.
#pragma once

#include <string>

class CWorkdir {
 public:
  // Creates a fresh folder (with root/ inside), copies the folder `fixture` into it when given, and
  // makes it the working directory.
  explicit CWorkdir(const std::string& fixture = "");
  // Returns to the previous working directory and removes the folder.
  ~CWorkdir();
  CWorkdir(const CWorkdir&) = delete;
  CWorkdir& operator=(const CWorkdir&) = delete;

  const std::string& path() const { return path_; }
  // Writes `text` to `relative` inside the folder, creating parent folders.
  void Write(const std::string& relative, const std::string& text) const;
  // The whole content of `relative`, or "" when it cannot be read.
  std::string Read(const std::string& relative) const;

 private:
  std::string path_;
  std::string previous_;
};
