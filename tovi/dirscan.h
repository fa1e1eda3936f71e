// TOVI Theme Studio
// CDirScan: reads one folder through a filter and sorts what it keeps; the core of scandir.
#pragma once

#include <stddef.h>
#include <stdint.h>

struct dirent;

// One scan's accepted entries, each a copy of the reader's record (the fields and the name, whole,
// up to its terminator and zeroed behind it), sorted by the comparison given. Two ways to keep the
// copies, with the same reading, filtering, sorting and errors:
// - kOwnBlocks: every record in a malloc block of its own, the way scandir hands them out; after
//   Release the taker frees each block and the array with free.
// - kSharedBlocks: the records packed into a few 64 KB blocks that the scan itself gives back, for
//   a caller that copies what it needs before the scan goes away; no allocation per entry. The
//   blocks are kept for the thread's next scan (up to 1 MB) and freed when the thread ends.
class CDirScan {
 public:
  using Filter = int (*)(const struct dirent*);
  using Compare = int (*)(const struct dirent**, const struct dirent**);
  enum Storage { kOwnBlocks, kSharedBlocks };

  explicit CDirScan(Storage storage) : storage_(storage) {}
  ~CDirScan() { Clear(); }
  CDirScan(const CDirScan&) = delete;
  CDirScan& operator=(const CDirScan&) = delete;

  // Opens `path` with the host's directory reader and keeps each entry the filter accepts (every
  // entry without a filter), growing the entry array 10, 20, 40, ... pointers; then sorts them
  // with `compare`, if any (without one, in the reader's order). Returns the number kept, or -1
  // with errno set when the folder cannot be opened, a read fails or memory runs out; then
  // nothing is held. The caller's errno is left as it was on success: only the reader's own
  // errors and allocation failures count, not an errno a filter happened to leave behind.
  // Anything held from an earlier Read is dropped first.
  int Read(const char* path, Filter filter, Compare compare);

  // The sorted entries of the last successful Read; null when none were kept.
  struct dirent* const* Entries() const {
    return items_;
  }
  size_t Count() const { return count_; }

  // kOwnBlocks: hands the array and every block over to the caller and holds nothing after. Null
  // when no entry was kept (there is no array then).
  struct dirent** Release();

 private:
  struct SChunk;
  struct SSpareChunks;

  bool Keep(const struct dirent* entry, bool keepPrefix);
  struct dirent* CopyRecord(const struct dirent* entry);
  void Sort(Compare compare, bool byBytes);
  void Clear();

  Storage storage_;
  struct dirent** items_ = nullptr;
  uint64_t* prefixes_ = nullptr;  // each name's first eight bytes, when sorted by bytes
  size_t count_ = 0;
  size_t capacity_ = 0;
  SChunk* chunks_ = nullptr;  // kSharedBlocks: the newest block first
};
