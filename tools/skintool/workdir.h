// TOVI Theme Studio
// skintool's working directory and the skin names it is given, shared by its two programs.
#pragma once

#include <string>

// Makes `workdir` ("" for the current directory) the working directory; false with `error` set
// when it is no folder or cannot be entered.
bool EnterWorkdir(const std::string& workdir, std::string* error);

// A skin as a command names it, read the same by every command.
struct SSkinArgument {
  enum class Kind { Default, Folder, Package };
  Kind kind = Kind::Default;
  // The name the settings hold for it (a folder or a package file in skin/); "" for the default
  // theme and for a skin that lies elsewhere.
  std::string name;
  // Where it is, relative to the working directory as the user reads it; "" for the default theme.
  std::string path;
  bool InSkinFolder() const { return kind == Kind::Default || !name.empty(); }
};

// Finds the skin `text` names: "-" the default theme; a bare name a folder or package in skin/
// ("Ember", "Ember.vqs"; "Blue" is also skin/Blue.vqs when no folder is so named), then a file of
// that name in the working directory; anything with a "/" a path to a folder or package
// ("skin/Ember/", "../Ember.vqs"). False with `error` set when nothing is there, saying where it
// looked and which skins skin/ holds.
bool ResolveSkin(const std::string& text, SSkinArgument* skin, std::string* error);
// The skin as the studio reads it: in skin/ of the working directory (or the default theme);
// false with `error` set for a skin that lies elsewhere.
bool RequireInSkinFolder(const SSkinArgument& skin, std::string* error);
// ResolveSkin and RequireInSkinFolder together: the name the settings hold for the skin `text`
// names ("" for the default theme).
bool StudioSkinName(const std::string& text, std::string* name, std::string* error);
