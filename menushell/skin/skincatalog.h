// TOVI Theme Studio
// The skin catalogue: every item a skin may replace, the colour slots with their defaults.
#pragma once

#include <cstdint>
#include <string>

// Where the loaded skin keeps one catalogue item.
struct SKIN_ITEM {
  int32_t offset = 0;  // package: data offset; folder: 1 for an own common background;
                       // export: position of the item's index entry; <= 0: the skin has none
  int32_t size = 0;    // package: data length
  std::string file;    // export: path of the file found for the item
};

struct SSkinListRow {
  const char* category;
  const char* name;
};

// The 94 pictures and 3 configuration files of a skin, ended by a row of nulls. The order is the
// order of entries in exported packages.
extern const SSkinListRow skinList[];

struct SColorListRow {
  const char* category;
  const char* name;
  int32_t color;  // 0xRRGGBB
};

// The 17 text colour slots and their defaults, ended by {null, null, -1}. A skin sets slot
// (category, name) with the key "<name>color" of section [category] in skin.ini.
extern const SColorListRow colorList[];
