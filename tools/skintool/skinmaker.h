// TOVI Theme Studio
// CSkinMaker: a new folder skin that is complete from the start: every catalogue picture, the
// three INI files with every key the studio reads, and a guide for each sheet.
#pragma once

#include <string>

#include "workdir.h"

class CSkinMaker {
 public:
  // The longest skin name taken: the name is a file name, and the system settings screen shows
  // it in a row.
  static constexpr size_t kMaxName = 64;

  // True for a name that is one plain folder name in skin/; else false with `error` saying why.
  static bool PlainName(const std::string& name, std::string* error);
  // The INI file `config` ("skin", "system", "credits") with every key the studio reads, each
  // with a comment saying what it does and its default, set to what the default theme shows.
  static std::string CommentedDefaults(const std::string& config, const std::string& skinName);

  // `fontDir` holds the faces the guides are labelled with.
  explicit CSkinMaker(std::string fontDir) : fontDir_(std::move(fontDir)) {}
  // Makes skin/<name> from `from` (the default theme, a folder skin or a package): its pictures
  // (what the screens show where it has none), its INI files (the commented defaults where it has
  // none) and guides/. The folder appears whole or not at all; an existing file or folder of that
  // name is left untouched. `*summary` says what was made; false with `error` set.
  bool Make(const std::string& name, const SSkinArgument& from, std::string* summary,
            std::string* error) const;

 private:
  std::string fontDir_;
};
