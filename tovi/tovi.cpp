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
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include "tovi/dirscan.h"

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

}  // namespace

extern "C" {

TOVI_EXPORT int SDL_videofd = 0;

TOVI_EXPORT int scandir(const char* path, dirent*** list, EntryFilter filter,
                        EntryCompare compare) {
  CDirScan scan(CDirScan::kOwnBlocks);
  const int count = scan.Read(path, filter, compare);
  if (count >= 0) *list = scan.Release();
  return count;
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
