// TOVI Theme Studio
// CSkinPackage: reading a skin package (.vqs).
#include "skin/skinpackage.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Reads a package in two separate steps: ReadIndex lists the entries with their offsets and sizes,
// and ReadData later opens the file again to fetch one of them. ReadIndexOf does the checking,
// first the header, then the index as one block in memory, then each entry against the file size.
// The integers are put together byte by byte, so the result does not depend on the machine's byte
// order.
uint32_t Le32(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

// Lets a unique_ptr close the file on every return path; it is not called for a null pointer, so a
// failed fopen closes nothing.
struct SFileClose {
  void operator()(FILE* file) const { std::fclose(file); }
};

bool ReadIndexOf(FILE* file, std::vector<SPackageEntry>* entries, std::string* problem) {
  auto refuse = [problem](const std::string& why) {
    if (problem != nullptr) *problem = why;
    return false;
  };
  constexpr uint32_t kHeaderSize = CSkinPackage::kHeaderSize;
  struct stat status;
  if (fstat(fileno(file), &status) != 0) return refuse("cannot be read");
  const uint64_t fileSize = static_cast<uint64_t>(status.st_size);

  uint8_t header[kHeaderSize];
  if (std::fread(header, 1, sizeof(header), file) != sizeof(header)) {
    return refuse("is shorter than a package header");
  }
  if (std::memcmp(header, CSkinPackage::kMagic, sizeof(CSkinPackage::kMagic)) != 0) {
    return refuse("does not start with VQS: not a skin package");
  }
  if (Le32(header + 4) != CSkinPackage::kVersion) {
    return refuse("is package version " + std::to_string(Le32(header + 4)) + ", not 1");
  }
  const uint32_t count = Le32(header + CSkinPackage::kCountField);
  const uint32_t end = Le32(header + CSkinPackage::kCountField + 4);
  // The lower bound keeps the subtraction below from wrapping around, and the upper one limits the
  // buffer to the size of the file. An end of exactly 16 means an empty index.
  if (end < kHeaderSize || end > fileSize) {
    return refuse("says its index ends at byte " + std::to_string(end) + " of a file of " +
                  std::to_string(fileSize) + " bytes: truncated or damaged");
  }

  std::vector<uint8_t> index(end - kHeaderSize);
  if (!index.empty() && std::fread(index.data(), 1, index.size(), file) != index.size()) {
    return refuse("cannot be read");
  }
  size_t at = 0;
  auto readText = [&](std::string* text) {
    if (at >= index.size()) return false;
    const void* zero = std::memchr(index.data() + at, 0, index.size() - at);
    if (zero == nullptr) return false;
    const size_t length = static_cast<const uint8_t*>(zero) - (index.data() + at);
    text->assign(reinterpret_cast<const char*>(index.data() + at), length);
    // Steps over the text, its zero and the padding: "common" has 6 letters and takes 8 bytes,
    // "body" has 4 and also takes 8, as the zero needs room.
    at += (length + 4) & ~static_cast<size_t>(3);
    return kHeaderSize + at <= end;
  };
  auto readWord = [&](uint32_t* value) {
    if (kHeaderSize + at + 4 > end) return false;
    *value = Le32(index.data() + at);
    at += 4;
    return true;
  };
  // No space is reserved for `count`. An entry takes at least 16 bytes, so a count too large for
  // the index runs out of bytes and is refused.
  for (uint32_t i = 0; i < count; ++i) {
    SPackageEntry entry;
    if (!readText(&entry.category) || !readText(&entry.name) || !readWord(&entry.offset) ||
        !readWord(&entry.size)) {
      return refuse("has an index that ends inside entry " + std::to_string(i + 1) + " of " +
                    std::to_string(count) + ": damaged");
    }
    // Offsets and sizes are kept as signed 32-bit values and must point into the file.
    if (entry.offset > INT32_MAX || entry.size > INT32_MAX ||
        uint64_t{entry.offset} + entry.size > fileSize) {
      return refuse("has entry " + entry.category + "/" + entry.name + " ending at byte " +
                    std::to_string(uint64_t{entry.offset} + entry.size) + " of a file of " +
                    std::to_string(fileSize) + " bytes: truncated or damaged");
    }
    // Entries are appended as they pass, so after a refusal the list may hold those before the
    // faulty one; use it only when the result is true.
    entries->push_back(std::move(entry));
  }
  return true;
}

}  // namespace

bool CSkinPackage::ReadIndex(const std::string& path, std::vector<SPackageEntry>* entries,
                             std::string* problem) {
  const std::unique_ptr<FILE, SFileClose> file(std::fopen(path.c_str(), "rb"));
  if (file == nullptr) {
    if (problem != nullptr) *problem = "cannot be opened";
    return false;
  }
  return ReadIndexOf(file.get(), entries, problem);
}

bool CSkinPackage::ReadData(const std::string& path, int32_t offset, int32_t size,
                            std::vector<uint8_t>* data) {
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  if (stream == nullptr) return false;
  // `size` must not be negative, as the cast would turn it into a huge length; sizes accepted by
  // ReadIndex fit.
  data->resize(static_cast<size_t>(size));
  bool read = SDL_RWseek(stream, offset, RW_SEEK_SET) == offset;
  // Asks for one block of `size` bytes, so a short read counts as 0 and fails. An empty item skips
  // the read and succeeds on the seek alone.
  if (read && size > 0) read = SDL_RWread(stream, data->data(), size, 1) == 1;
  SDL_RWclose(stream);
  return read;
}
