// TOVI Theme Studio
// CPackageWriter: writes a skin package that replaces its target only once it is complete.
#include "skin/packagewriter.h"

#include <cerrno>
#include <cstring>

#include "skin/skinpackage.h"

CPackageWriter::CPackageWriter(const std::string& target) : file_(target) {
  // Recorded at once, so Error() gives the reason before anything is written.
  if (!file_.Opened()) Fail();
}

void CPackageWriter::WriteHeader() {
  const uint8_t zeros[8] = {};
  Write(CSkinPackage::kMagic, sizeof(CSkinPackage::kMagic));
  Word(CSkinPackage::kVersion);
  Write(zeros, sizeof(zeros));
}

long CPackageWriter::AddEntry(const char* category, const char* name) {
  const uint8_t zeros[8] = {};
  Text(category);
  Text(name);
  const long entry = Tell();
  Write(zeros, sizeof(zeros));
  return entry;
}

void CPackageWriter::Patch(long entry, long data, long size) {
  Seek(entry);
  Word(static_cast<uint32_t>(data));
  Word(static_cast<uint32_t>(size));
  Seek(data + size);
}

void CPackageWriter::Finish(uint32_t count, uint32_t indexEnd) {
  // The position ends just after the two words, not at the end of the package, so a Write after
  // this would overwrite what follows them.
  Seek(CSkinPackage::kCountField);
  Word(count);
  Word(indexEnd);
}

void CPackageWriter::Write(const void* data, size_t size) {
  // A short write only marks the failure; later calls still run, and Commit turns the mark into
  // false.
  if (size > 0 && std::fwrite(data, 1, size, file_.file()) != size) Fail();
}

void CPackageWriter::Seek(long at) {
  if (std::fseek(file_.file(), at, SEEK_SET) != 0) Fail();
}

void CPackageWriter::Word(uint32_t value) {
  // Low byte first on every machine: 0x01020304 is stored as 04 03 02 01.
  const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                            uint8_t(value >> 24)};
  Write(bytes, sizeof(bytes));
}

void CPackageWriter::Text(const char* text) {
  const size_t length = std::strlen(text);
  const uint8_t zeros[4] = {};
  Write(text, length);
  // Length 5 gets 3 zeros and length 8 gets 4, so the text always ends in a zero.
  Write(zeros, 4 - length % 4);
}

void CPackageWriter::Fail() {
  // EIO stands in when errno is 0, since Error() returning 0 means no failure.
  if (ok_) error_ = errno != 0 ? errno : EIO;
  ok_ = false;
}

bool CPackageWriter::Commit() {
  if (!file_.Opened()) return false;
  // One failed step is enough to keep the rename from being tried.
  if (!ok_) return false;
  if (file_.Commit()) return true;
  Fail();
  return false;
}
