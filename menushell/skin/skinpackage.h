// TOVI Theme Studio
// CSkinPackage: reading a skin package (.vqs), a single file that carries a whole skin.
//
// Layout, all integers 32-bit little-endian: "VQS\0", version 1, entry count N, index end E;
// the index (per entry: category and name, each zero-padded to a multiple of 4 bytes with at
// least one zero, then data offset and data size); the data of the entries back to back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One index entry as read from a package.
struct SPackageEntry {
  std::string category;
  std::string name;
  uint32_t offset;
  uint32_t size;
};

class CSkinPackage {
 public:
  static constexpr uint8_t kMagic[4] = {'V', 'Q', 'S', 0};
  static constexpr uint32_t kVersion = 1;
  static constexpr uint32_t kHeaderSize = 16;  // where the index starts
  static constexpr uint32_t kCountField = 8;   // N and E follow each other from here

  // Reads the index of the package at `path`. Every field is checked against the index end and
  // the file size, so a truncated or hostile package is refused before anything is allocated by
  // its numbers; false for any package that is not whole and sound, with what is wrong with it
  // in `problem` when given.
  static bool ReadIndex(const std::string& path, std::vector<SPackageEntry>* entries,
                        std::string* problem = nullptr);
  // The `size` bytes at `offset`; false when they cannot be read whole.
  static bool ReadData(const std::string& path, int32_t offset, int32_t size,
                       std::vector<uint8_t>* data);
};
