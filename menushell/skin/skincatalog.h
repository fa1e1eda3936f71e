// TOVI Theme Studio
// The skin catalogue: every item a skin may replace, the colour slots with their defaults.
#pragma once

#include <cstdint>
#include <string>

// Where the loaded skin keeps one catalogue item. What `offset` holds depends on how the item was
// filled; every meaning keeps "0 or less: the skin has no data of its own for the item".
struct SKIN_ITEM {
  int32_t offset = 0;
  int32_t size = 0;  // package skin: length of the item's data
  std::string file;  // export: path of the file found for the item

  // Offset of a folder skin's own common background: a mark, not a place in a file.
  static constexpr int32_t kFolderMark = 1;
  // The last field of a package header; an index entry always lies beyond it.
  static constexpr int32_t kLastHeaderField = 12;

  // The loaded skin has data of its own for the item: a package offset, the folder mark, or an
  // export's index entry.
  bool HasOwnData() const { return offset > 0; }
  // Package skin: the item's data starts at `at` and is `length` bytes long.
  void SetPackageData(int32_t at, int32_t length) {
    offset = at;
    size = length;
  }
  // Folder skin: the folder holds its own picture of the item.
  void MarkFolderOwn() { offset = kFolderMark; }
  // Export: the item's index entry, whose data offset field starts at `entry`, and the file
  // found for it.
  void SetIndexEntry(long entry, const std::string& found) {
    offset = static_cast<int32_t>(entry);
    file = found;
  }
  bool HasIndexEntry() const { return offset > kLastHeaderField; }
  void Clear() {
    offset = 0;
    size = 0;
  }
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
  int32_t color;    // 0xRRGGBB
  const char* use;  // what it colours, for the designer's document
};

// The 17 text colour slots and their defaults, ended by {null, null, -1, null}. A skin sets slot
// (category, name) with the key "<name>color" of section [category] in skin.ini.
extern const SColorListRow colorList[];

// 0xRRGGBB named by a colour name (prefix, any case) or six hex digits with or without "#"; -1
// when the text names none.
int32_t ParseColor(const char* text);
// The colour name that ParseColor reads as `color`; "#RRGGBB" when no name does.
std::string ColorName(int32_t color);
