// TOVI Theme Studio
// CPackageWriter: writes a skin package into a temporary file beside the target and renames it
// over the target when complete, so a failed or interrupted export never destroys a package.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/atomicfile.h"

class CPackageWriter {
 public:
  explicit CPackageWriter(const std::string& target);
  CPackageWriter(const CPackageWriter&) = delete;
  CPackageWriter& operator=(const CPackageWriter&) = delete;

  bool Opened() const { return file_.Opened(); }
  // The errno of the first step that failed, 0 while none did.
  int Error() const { return error_; }
  FILE* file() { return file_.file(); }

  // Magic and version, with the entry count and the index end still 0: a package cut short
  // before Finish is refused by every reader.
  void WriteHeader();
  // An index entry with data offset and size 0; returns where its offset field starts, the
  // place Patch fills in once the data is written.
  long AddEntry(const char* category, const char* name);
  // Fills in an entry's data offset and size, then returns to the end of the data.
  void Patch(long entry, long data, long size);
  // The entry count and the index end, written last.
  void Finish(uint32_t count, uint32_t indexEnd);

  void Write(const void* data, size_t size);
  long Tell() { return std::ftell(file_.file()); }
  void Seek(long at);

  // Flushes, syncs and renames over the target; false leaves the target as it was.
  bool Commit();

 private:
  void Word(uint32_t value);
  // Marks the package as failed, keeping the reason of the first failure.
  void Fail();
  // A text field: the text, then 1 to 4 zero bytes up to a multiple of 4.
  void Text(const char* text);

  // Removes the unfinished package unless Commit put it in place.
  CAtomicFile file_;
  bool ok_ = true;
  int error_ = 0;
};
