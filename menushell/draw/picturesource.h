// TOVI Theme Studio
// SPictureSource: where a picture request found its picture, as the skin engine's fallbacks ran;
// plain data, so the draw observer can carry it to a tool above the engine.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Where a picture request found its picture, as the fallbacks ran: what the skin check and the
// studio's inspector tell a designer.
struct SPictureSource {
  enum class From {
    SkinFile,      // a picture file of the folder skin in use
    PackageEntry,  // the entry of the package in use
    SkinBody,      // the skin's own common/body, for a full-screen background the skin lacks
    Default,       // the default theme's picture (for a background: its own, or common/body)
    TitledBody,    // the default common/body with the screen's title written on it
    None,          // nothing: the screens show nothing in its place
  };
  From from = From::None;
  // What the picture was read from, relative to the working directory (a picture file, the
  // package); "" for none.
  std::string file;
  // The skin's own files or entry of the item that were tried and refused, with why, and the files
  // of the item that a picture found before them hides.
  std::vector<std::pair<std::string, std::string>> refused;
  std::vector<std::string> hidden;

  // The picture is the skin's own (a file, an entry or its common background).
  bool FromSkin() const {
    return from == From::SkinFile || from == From::PackageEntry || from == From::SkinBody;
  }
};
