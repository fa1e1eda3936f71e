// TOVI Theme Studio
// A skin checked the way the screens will read it: every item it provides, falls back for or
// lacks, pictures against the sizes and sheet layouts the screens cut, its INI files and colour
// keys, and files nothing uses. Shared by `skintool check` and the studio itself.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct SSkinFinding {
  enum class Severity { Warning, Error };
  Severity severity = Severity::Warning;
  std::string file;  // the file concerned, relative to the working directory; "" for the skin
  std::string item;  // catalogue key "category/name" or INI "section/key"; "" when none applies
  std::string reason;
};

class CSkinCheck {
 public:
  // Checks the skin `name` as the settings name it (a folder, or a package named with its
  // extension) under skin/ of the working directory, replacing earlier findings.
  void Run(const std::string& name);

  const std::vector<SSkinFinding>& Findings() const { return findings_; }
  bool HasErrors() const;

  // One line per finding: "error|warning: file: item: reason".
  void WriteLines(std::FILE* out) const;
  // The findings as a JSON array of objects {severity, file, item, reason}.
  void WriteJson(std::FILE* out) const;

 private:
  std::vector<SSkinFinding> findings_;
};
