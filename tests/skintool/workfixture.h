// TOVI Theme Studio
// The studio working directory the skintool tests run in, made from the build's default theme,
// its sample skin and the tool tests' demo storage.
#pragma once

#include <filesystem>
#include <string>

#include "toolrun.h"

// The parts of a studio working directory the tool reads: the settings, the default pictures,
// the sample skin and, when asked for, the demo storage with its version file.
inline void FillWorkdir(const std::filesystem::path& dir, bool demo) {
  namespace fs = std::filesystem;
  fs::create_directories(dir / "root");
  fs::create_directories(dir / "skin");
  fs::copy(kSource + "/tools/workspace/root/common.ini", dir / "root/common.ini",
           fs::copy_options::overwrite_existing);
  fs::copy(kBuilt + "/root/image", dir / "root/image", fs::copy_options::recursive);
  fs::copy(kBuilt + "/root/movie.png", dir / "root/movie.png");
  fs::copy(kBuilt + "/skin/Ember", dir / "skin/Ember", fs::copy_options::recursive);
  if (demo) {
    fs::copy(SKINTOOL_DEMO, dir / "root", fs::copy_options::recursive);
    fs::copy_file(SKINTOOL_DEMO_VERSION, dir / "version", fs::copy_options::overwrite_existing);
  }
}
