// TOVI Theme Studio
// SKIN_ITEM: where the loaded skin keeps one catalogue item.
#pragma once

#include <cstdint>
#include <string>

struct SKIN_ITEM {
  int32_t offset = 0;  // package: data offset; folder: 1 for an own common background; <= 0: none
  int32_t size = 0;    // package: data length
  std::string file;    // export: path of the file found for the item
};
