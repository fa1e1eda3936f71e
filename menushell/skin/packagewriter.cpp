// TOVI Theme Studio
// CPackageWriter: writes a skin package that replaces its target only once it is complete.
#include "skin/packagewriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "skin/skinpackage.h"

namespace {

// Builds a package in a temporary file, with zeros standing in for offsets, sizes and counts until
// they are known. AddEntry comes before an entry's data and Patch after it; Finish and then Commit
// end the sequence. A failed step only marks the package, and later steps still run, so Commit
// decides whether the target is replaced.
mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

CPackageWriter::CPackageWriter(const std::string& target) : target_(target) {
  // mkstemp overwrites the X's in place, so temp_ then holds the real name; lying beside the
  // target lets rename replace it within one file system.
  temp_ = target + ".XXXXXX";
  const int fd = mkstemp(temp_.data());
  if (fd < 0) {
    Fail();
    return;
  }
  // mkstemp creates the file for its owner alone; a umask of 022 gives 0644 here, 077 gives 0600.
  fchmod(fd, 0644 & ~CurrentUmask());
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    // Recorded before close and unlink, which may change errno.
    Fail();
    close(fd);
    unlink(temp_.c_str());
  }
}

CPackageWriter::~CPackageWriter() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  unlink(temp_.c_str());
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
  Seek(CSkinPackage::kCountField);
  Word(count);
  Word(indexEnd);
}

void CPackageWriter::Write(const void* data, size_t size) {
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) Fail();
}

void CPackageWriter::Seek(long at) {
  if (std::fseek(file_, at, SEEK_SET) != 0) Fail();
}

void CPackageWriter::Word(uint32_t value) {
  const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                            uint8_t(value >> 24)};
  Write(bytes, sizeof(bytes));
}

void CPackageWriter::Text(const char* text) {
  const size_t length = std::strlen(text);
  const uint8_t zeros[4] = {};
  Write(text, length);
  // A text that already fills a multiple of 4 still gets its terminator: length 4 adds 4 zeros,
  // length 5 adds 3.
  Write(zeros, 4 - length % 4);
}

void CPackageWriter::Fail() {
  if (ok_) error_ = errno != 0 ? errno : EIO;
  ok_ = false;
}

bool CPackageWriter::Commit() {
  FILE* file = file_;
  // Cleared first, so the destructor does not close the stream again.
  file_ = nullptr;
  if (file == nullptr) return false;
  errno = 0;
  // The data must reach the disk before the rename makes it the target.
  if (ok_ && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) Fail();
  if (std::fclose(file) != 0) Fail();
  if (ok_ && std::rename(temp_.c_str(), target_.c_str()) != 0) Fail();
  if (ok_) return true;
  unlink(temp_.c_str());
  return false;
}
