// TOVI Theme Studio
// CDirScan: reads one folder through a filter and sorts what it keeps; the core of scandir.
#include "tovi/dirscan.h"

#include <dirent.h>
#include <errno.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

// The shared blocks: each holds records back to back, each record starting on a dirent boundary.
struct CDirScan::SChunk {
  SChunk* next;  // the block filled before this one, or the next spare one
  size_t used;   // bytes of records behind this header
};

// Blocks a thread's shared scans leave for its next one. Freed at the end of each listing, the
// blocks of a big folder would go back to the system with the top of the heap, and the next
// listing would fault the same pages in again one by one, which costs more than reading the
// folder. A few are kept instead (at most kKept, 1 MB), and freed when the thread ends.
struct CDirScan::SSpareChunks {
  static constexpr size_t kKept = 16;
  SChunk* first = nullptr;
  size_t count = 0;

  SSpareChunks() = default;
  SSpareChunks(const SSpareChunks&) = delete;
  SSpareChunks& operator=(const SSpareChunks&) = delete;
  ~SSpareChunks() {
    while (first != nullptr) {
      SChunk* next = first->next;
      free(first);
      first = next;
    }
  }

  static SSpareChunks& OfThisThread() {
    thread_local SSpareChunks spare;
    return spare;
  }
};

namespace {

// Room for records in one shared block: a size the allocator serves from its heap rather than by
// mapping pages for each block.
constexpr size_t kChunkRoom = 64 * 1024 - 64;
static_assert(kChunkRoom >= sizeof(dirent), "any record fits an empty block");

// qsort_r rather than qsort with a cast comparison: calling a function through a pointer of
// another type is undefined.
int CompareEntries(const void* left, const void* right, void* compare) {
  return (*static_cast<CDirScan::Compare*>(compare))(
      static_cast<const dirent**>(const_cast<void*>(left)),
      static_cast<const dirent**>(const_cast<void*>(right)));
}

// A name's first eight bytes as one number in the same order as the bytes: a name that ends
// sooner is padded with zeros, as strcmp sees its end.
uint64_t NamePrefix(const char* name) {
  uint64_t prefix = 0;
  for (int i = 0; i < 8 && name[i] != '\0'; ++i) {
    prefix |= static_cast<uint64_t>(static_cast<unsigned char>(name[i])) << (56 - 8 * i);
  }
  return prefix;
}

struct SPrefixed {
  uint64_t prefix;
  dirent* entry;
};

bool ByName(const SPrefixed& left, const SPrefixed& right) {
  if (left.prefix != right.prefix) return left.prefix < right.prefix;
  return strcmp(left.entry->d_name, right.entry->d_name) < 0;
}

// Sorts by prefix, one byte at a time from the last (a stable counting sort per byte, skipped
// where every prefix has the same byte); the result ends in `items` or `scratch`, which is
// returned. Moving the items does not change how many have each byte, so one pass counts all
// eight bytes; the counts fit 32 bits (see SortByName).
SPrefixed* SortByPrefix(SPrefixed* items, SPrefixed* scratch, size_t count) {
  constexpr int kBytes = 8;
  uint32_t start[kBytes][256] = {};
  for (size_t i = 0; i < count; ++i) {
    const uint64_t prefix = items[i].prefix;
#pragma GCC unroll 8
    for (int byte = 0; byte < kBytes; ++byte) ++start[byte][(prefix >> (8 * byte)) & 0xFF];
  }
  for (int byte = 0; byte < kBytes; ++byte) {
    const int shift = 8 * byte;
    uint32_t* const buckets = start[byte];
    if (buckets[(items[0].prefix >> shift) & 0xFF] == count) continue;
    uint32_t at = 0;
    for (int bucket = 0; bucket < 256; ++bucket) {
      const uint32_t size = buckets[bucket];
      buckets[bucket] = at;
      at += size;
    }
    for (size_t i = 0; i < count; ++i)
      scratch[buckets[(items[i].prefix >> shift) & 0xFF]++] = items[i];
    std::swap(items, scratch);
  }
  return items;
}

// alphasort orders by strcoll, which is byte order only while names are collated as in the C
// locale; a caller that chose another collation gets qsort with alphasort itself.
bool CollatesAsBytes() {
  const char* collation = setlocale(LC_COLLATE, nullptr);
  return collation == nullptr || strcmp(collation, "C") == 0 || strcmp(collation, "POSIX") == 0;
}

// Byte order of the names, as qsort with alphasort gives it (names in one folder are distinct, so
// there is only one such order). The names' first eight bytes, taken while each record was
// copied, settle nearly every comparison without reaching into thousands of records through a
// function pointer; names that share them are put in order by their whole names. False when no
// memory is left for the sort.
bool SortByName(dirent** items, const uint64_t* prefixes, size_t count) {
  constexpr size_t kFewNames = 64;  // fewer are sorted by comparison alone
  auto* prefixed = static_cast<SPrefixed*>(malloc(2 * count * sizeof(SPrefixed)));
  if (prefixed == nullptr) return false;
  for (size_t i = 0; i < count; ++i) prefixed[i] = {prefixes[i], items[i]};
  SPrefixed* sorted = prefixed;
  if (count < kFewNames || count > UINT32_MAX) {
    std::sort(prefixed, prefixed + count, ByName);
  } else {
    sorted = SortByPrefix(prefixed, prefixed + count, count);
    for (size_t first = 0, last = 1; first < count; first = last++) {
      while (last < count && sorted[last].prefix == sorted[first].prefix) ++last;
      if (last - first > 1) std::sort(sorted + first, sorted + last, ByName);
    }
  }
  for (size_t i = 0; i < count; ++i) items[i] = sorted[i].entry;
  free(prefixed);
  return true;
}

}  // namespace

int CDirScan::Read(const char* path, Filter filter, Compare compare) {
  Clear();
  DIR* folder = opendir(path);
  if (folder == nullptr) return -1;
  const int callerErrno = errno;
  const bool byBytes = compare == alphasort && CollatesAsBytes();

  // Only readdir's own errno and allocation failures count as errors; a filter may leave errno set
  // (say, from a stat of a dangling link) without that failing the whole scan.
  int error = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(folder);
    if (entry == nullptr) {
      error = errno;
      break;
    }
    if (filter != nullptr && filter(entry) == 0) continue;
    if (!Keep(entry, byBytes)) {
      error = ENOMEM;
      break;
    }
  }
  closedir(folder);

  if (error != 0) {
    Clear();
    errno = error;
    return -1;
  }
  errno = callerErrno;
  Sort(compare, byBytes);
  free(prefixes_);
  prefixes_ = nullptr;
  return static_cast<int>(count_);
}

dirent** CDirScan::Release() {
  if (storage_ != kOwnBlocks) {
    // These records live in the scan's own blocks and could not be freed one by one.
    Clear();
    return nullptr;
  }
  dirent** items = items_;
  items_ = nullptr;
  count_ = capacity_ = 0;
  Clear();
  return items;
}

// False when memory runs out; what is held stays consistent for Clear.
bool CDirScan::Keep(const dirent* entry, bool keepPrefix) {
  if (count_ == capacity_) {
    const size_t grown = capacity_ == 0 ? 10 : capacity_ * 2;
    void* larger = realloc(items_, grown * sizeof(dirent*));
    if (larger == nullptr) return false;
    items_ = static_cast<dirent**>(larger);
    if (keepPrefix) {
      void* more = realloc(prefixes_, grown * sizeof(uint64_t));
      if (more == nullptr) return false;
      prefixes_ = static_cast<uint64_t*>(more);
    }
    capacity_ = grown;
  }
  dirent* record = CopyRecord(entry);
  if (record == nullptr) return false;
  // The name was just copied, so its first bytes are still at hand; the sort would otherwise
  // have to come back for them in thousands of places.
  if (keepPrefix) prefixes_[count_] = NamePrefix(record->d_name);
  items_[count_++] = record;
  return true;
}

// A record is as long as readdir's own (d_reclen), as the C library's scandir makes it, rather than
// a full-size dirent: a ten-byte name takes 32 bytes instead of 280. Callers read the fields and
// the name, never past its terminator. The record never ends before that terminator, whatever
// d_reclen says; the name is copied up to it and the rest is zeroed, so every byte is written.
dirent* CDirScan::CopyRecord(const dirent* entry) {
  const size_t nameLength = strnlen(entry->d_name, sizeof(entry->d_name) - 1);
  const size_t nameEnd = offsetof(dirent, d_name) + nameLength;
  const size_t size = std::min(std::max<size_t>(entry->d_reclen, nameEnd + 1), sizeof(dirent));
  void* record = nullptr;
  if (storage_ == kOwnBlocks) {
    record = malloc(size);
  } else {
    static_assert(sizeof(SChunk) % alignof(dirent) == 0, "records start behind a chunk header");
    const size_t step = (size + alignof(dirent) - 1) / alignof(dirent) * alignof(dirent);
    if (chunks_ == nullptr || kChunkRoom - chunks_->used < step) {
      SSpareChunks& spare = SSpareChunks::OfThisThread();
      SChunk* chunk = spare.first;
      if (chunk != nullptr) {
        spare.first = chunk->next;
        --spare.count;
      } else {
        chunk = static_cast<SChunk*>(malloc(sizeof(SChunk) + kChunkRoom));
        if (chunk == nullptr) return nullptr;
      }
      *chunk = SChunk{chunks_, 0};
      chunks_ = chunk;
    }
    record = reinterpret_cast<char*>(chunks_ + 1) + chunks_->used;
    chunks_->used += step;
  }
  if (record == nullptr) return nullptr;
  memcpy(record, entry, nameEnd);
  memset(static_cast<char*>(record) + nameEnd, 0, size - nameEnd);
  return static_cast<dirent*>(record);
}

void CDirScan::Sort(Compare compare, bool byBytes) {
  if (compare == nullptr || count_ < 2) return;
  if (byBytes && SortByName(items_, prefixes_, count_)) return;
  qsort_r(items_, count_, sizeof(dirent*), CompareEntries, &compare);
}

void CDirScan::Clear() {
  if (storage_ == kOwnBlocks) {
    for (size_t i = 0; i < count_; ++i) free(items_[i]);
  }
  free(items_);
  free(prefixes_);
  if (chunks_ != nullptr) {
    SSpareChunks& spare = SSpareChunks::OfThisThread();
    while (chunks_ != nullptr) {
      SChunk* next = chunks_->next;
      if (spare.count < SSpareChunks::kKept) {
        chunks_->next = spare.first;
        spare.first = chunks_;
        ++spare.count;
      } else {
        free(chunks_);
      }
      chunks_ = next;
    }
  }
  items_ = nullptr;
  prefixes_ = nullptr;
  count_ = capacity_ = 0;
}
