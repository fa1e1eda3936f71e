// TOVI Theme Studio
// The least a folder listing can do, in plain C: the reference GetDirInfo is measured against.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// One listed name: where its bytes start in the listing's name block, and its kind.
struct SFloorEntry {
  size_t offset;
  int folder;
};

// The names of one folder in the order the file system hands them out, without "." and "..".
struct SFloorListing {
  char* names;  // every name with its terminator, one after the other
  size_t used;
  size_t size;
  struct SFloorEntry* entries;
  size_t count;
  size_t capacity;
};

// Lists `path` into `listing` (which must be zeroed or released); returns the number of names, or
// -1 when the folder cannot be opened or read or memory runs out. With `statEach` every name's
// kind comes from fstatat, as a loop that does not trust the file system's type field would get it.
long FloorList(const char* path, int statEach, struct SFloorListing* listing);
// Frees what FloorList made and zeroes the record.
void FloorRelease(struct SFloorListing* listing);

#ifdef __cplusplus
}
#endif
