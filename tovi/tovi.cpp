// TOVI Theme Studio
// tovi: directory scanning, sleeping and inert console device requests, interposed process-wide.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif

#include "tovi/tovi.h"

// The C headers whose prototypes the exports must match; they are included so the compiler checks.
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <linux/soundcard.h>
#include <locale.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

#define TOVI_EXPORT __attribute__((visibility("default")))

static_assert(kMixerVolumeLimitRequest == _IOWR('M', 32, int), "mixer volume limit request");
static_assert(kMixerReadDevMaskRequest == SOUND_MIXER_READ_DEVMASK, "mixer device mask request");
static_assert(kMixerWritePcmRequest == SOUND_MIXER_WRITE_PCM, "mixer PCM volume request");

namespace {

using EntryFilter = int (*)(const dirent*);
using EntryCompare = int (*)(const dirent**, const dirent**);

// These names shadow the C library's for every library in the process (SDL, X11, fontconfig), so
// whatever is not the console's own business goes on to the next definition in the lookup order.
template <typename Function>
Function NextDefinition(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool IsConsoleRequest(unsigned long request) {
  // The kernel reads the request as 32 bits, so a number that arrives sign-extended from an int is
  // still the same request.
  const uint32_t number = static_cast<uint32_t>(request);
  if (number == kVideoControlRequest || number == kTvMoveRequest || number == kBatteryRequest) {
    return true;
  }
  return _IOC_TYPE(number) == 'M' && _IOC_SIZE(number) == sizeof(int);
}

// The entry array grows 10, 20, 40, ... pointers.
size_t GrownCapacity(size_t capacity) { return capacity == 0 ? 10 : capacity * 2; }

// The entries accepted so far by one scan; on failure all of it is freed.
struct EntryList {
  dirent** items = nullptr;
  size_t count = 0;
  size_t capacity = 0;

  // False when memory runs out; the list stays consistent for Release.
  bool Append(const dirent* entry) {
    if (count == capacity) {
      const size_t grown = GrownCapacity(capacity);
      void* larger = realloc(items, grown * sizeof(dirent*));
      if (larger == nullptr) return false;
      items = static_cast<dirent**>(larger);
      capacity = grown;
    }
    // Each entry gets a block as long as readdir's own record (d_reclen), as the C library's
    // scandir gives it, rather than a full-size dirent: a ten-byte name takes a 32-byte block
    // instead of a zeroed 280-byte one, which the allocator hands out and takes back through its
    // quick small-block lists. Callers read the fields and the name, never past its terminator.
    // The block never ends before that terminator, whatever d_reclen says; the name is copied up
    // to it and the rest of the block is zeroed, so every byte of the block is written.
    const size_t nameLength = strnlen(entry->d_name, sizeof(entry->d_name) - 1);
    const size_t nameEnd = offsetof(dirent, d_name) + nameLength;
    const size_t size = std::min(std::max<size_t>(entry->d_reclen, nameEnd + 1), sizeof(dirent));
    auto* block = static_cast<dirent*>(malloc(size));
    if (block == nullptr) return false;
    memcpy(block, entry, nameEnd);
    memset(reinterpret_cast<char*>(block) + nameEnd, 0, size - nameEnd);
    items[count++] = block;
    return true;
  }

  void Release() {
    for (size_t i = 0; i < count; ++i) free(items[i]);
    free(items);
    items = nullptr;
    count = capacity = 0;
  }
};

// qsort_r rather than qsort with a cast comparison: calling a function through a pointer of
// another type is undefined.
int CompareEntries(const void* left, const void* right, void* compare) {
  return (*static_cast<EntryCompare*>(compare))(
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
// there is only one such order). The names' first eight bytes, as one number, settle nearly every
// comparison without reaching into thousands of scattered records through a function pointer;
// names that share them are put in order by their whole names. False when no memory is left for
// the prefixes.
bool SortByName(dirent** items, size_t count) {
  constexpr size_t kFewNames = 64;  // fewer are sorted by comparison alone
  auto* prefixed = static_cast<SPrefixed*>(malloc(2 * count * sizeof(SPrefixed)));
  if (prefixed == nullptr) return false;
  // The blocks were last touched while the folder was read: fetch a few ahead.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(items[i + kAhead]);
    prefixed[i] = {NamePrefix(items[i]->d_name), items[i]};
  }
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

extern "C" {

TOVI_EXPORT int SDL_videofd = 0;

TOVI_EXPORT int scandir(const char* path, dirent*** list, EntryFilter filter,
                        EntryCompare compare) {
  DIR* folder = opendir(path);
  if (folder == nullptr) return -1;
  const int callerErrno = errno;

  // Only readdir's own errno and allocation failures count as errors; a filter may leave errno set
  // (say, from a stat of a dangling link) without that failing the whole listing.
  EntryList entries;
  int error = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(folder);
    if (entry == nullptr) {
      error = errno;
      break;
    }
    if (filter != nullptr && filter(entry) == 0) continue;
    if (!entries.Append(entry)) {
      error = ENOMEM;
      break;
    }
  }
  closedir(folder);

  if (error != 0) {
    entries.Release();
    errno = error;
    return -1;
  }
  errno = callerErrno;
  if (compare != nullptr && entries.count > 1 &&
      !(compare == alphasort && CollatesAsBytes() && SortByName(entries.items, entries.count))) {
    qsort_r(entries.items, entries.count, sizeof(dirent*), CompareEntries, &compare);
  }
  *list = entries.items;
  return static_cast<int>(entries.count);
}

// Byte order, not the locale's collation: listings sort the same on every host.
TOVI_EXPORT int alphasort(const dirent** left, const dirent** right) noexcept {
  return strcmp((*left)->d_name, (*right)->d_name);
}

// The console's callers sleep in whole milliseconds and never less than one (the event loop relies
// on usleep(1) yielding the processor).
TOVI_EXPORT int usleep(useconds_t microseconds) {
  const useconds_t milliseconds = microseconds < 1000 ? 1 : microseconds / 1000;
  timespec wanted{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
  timespec remaining{};
  while (nanosleep(&wanted, &remaining) == -1 && errno == EINTR) wanted = remaining;
  return 0;
}

// Flushing the host's file systems on every settings save would only slow the desktop down.
TOVI_EXPORT void sync() noexcept {}

TOVI_EXPORT ssize_t readlink(const char* path, char* buffer, size_t size) noexcept {
  using ReadlinkFunction = ssize_t (*)(const char*, char*, size_t);
  static const ReadlinkFunction next = NextDefinition<ReadlinkFunction>("readlink");
  if (next == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  return next(path, buffer, size);
}

TOVI_EXPORT int ioctl(int fd, unsigned long request, ...) noexcept {
  if (IsConsoleRequest(request)) {
    errno = ENODEV;
    return -1;
  }
  va_list arguments;
  va_start(arguments, request);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);

  using IoctlFunction = int (*)(int, unsigned long, ...);
  static const IoctlFunction next = NextDefinition<IoctlFunction>("ioctl");
  if (next == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  return next(fd, request, argument);
}

TOVI_EXPORT void* mempcpy(void* destination, const void* source, size_t count) noexcept {
  memcpy(destination, source, count);
  return static_cast<char*>(destination) + count;
}

TOVI_EXPORT void SDL_SYS_JoystickToviSys(struct _SDL_Joystick*, int) {}

}  // extern "C"

// <string.h> declares strchrnul for C++ as overloads bound to the C symbol name, so the export is
// defined through the const overload; callers in C see the usual char* strchrnul.
TOVI_EXPORT const char* strchrnul(const char* text, int character) noexcept {
  const auto wanted = static_cast<unsigned char>(character);
  const auto* at = reinterpret_cast<const unsigned char*>(text);
  while (*at != wanted && *at != '\0') ++at;
  return reinterpret_cast<const char*>(at);
}
