// TOVI Theme Studio
// tovi tests: a library built against the C library alone, standing in for SDL or X11.
#include <errno.h>
#include <sys/ioctl.h>

extern "C" __attribute__((visibility("default"))) int CUserIoctl(int fd, unsigned long request,
                                                                 void* argument, int* error) {
  errno = 0;
  const int result = ioctl(fd, request, argument);
  *error = errno;
  return result;
}
