// TOVI Theme Studio
// tovi tests: usleep, the string helpers, ioctl's inert console requests and the forwarded calls.
#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "tovi/tovi.h"

namespace {

using Clock = std::chrono::steady_clock;

// Truncates to whole milliseconds, so 59.9 ms counts as 59 and a lower bound checked against it is
// never met by rounding up.
long ElapsedMs(Clock::time_point start) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

TEST(Usleep, SleepsWholeMillisecondsAtLeastOne) {
  struct Case {
    useconds_t microseconds;
    long milliseconds;
  };
  // The expected time is the microseconds divided by 1000 and rounded down, with a floor of one:
  // 2500 gives 2, while 0 and 999 both give 1.
  const Case cases[] = {{0, 1}, {1, 1}, {999, 1}, {1000, 1}, {2500, 2}, {20000, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.microseconds);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(usleep(c.microseconds), 0);
    const long elapsed = ElapsedMs(start);
    EXPECT_GE(elapsed, c.milliseconds);
    // Generous: only catches a unit mistake (microseconds taken as milliseconds), not scheduling.
    EXPECT_LT(elapsed, c.milliseconds + 1000);
  }
}

// Written by the signal handler and read by the test, hence volatile sig_atomic_t, which a handler
// may store to portably.
volatile sig_atomic_t alarmsCaught = 0;
void CountAlarm(int) { alarmsCaught = alarmsCaught + 1; }

// The alarm lands about 10 ms into a 60 ms sleep. A usleep that simply returned on the
// interruption would measure near 10; reaching 60 shows that the remaining time was slept too.
TEST(Usleep, ResumesAfterASignal) {
  struct sigaction action = {};
  action.sa_handler = CountAlarm;  // no SA_RESTART: the sleep really is interrupted
  struct sigaction previous = {};
  ASSERT_EQ(sigaction(SIGALRM, &action, &previous), 0);
  alarmsCaught = 0;
  // The interval part stays zero, so the timer fires once and the count of one below is exact.
  itimerval timer = {};
  timer.it_value.tv_usec = 10000;
  ASSERT_EQ(setitimer(ITIMER_REAL, &timer, nullptr), 0);

  const Clock::time_point start = Clock::now();
  usleep(60000);
  const long elapsed = ElapsedMs(start);
  // The timer is disarmed before the previous handler returns: a late SIGALRM under the default
  // action would end the whole test process.
  const itimerval off = {};
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &previous, nullptr);

  EXPECT_EQ(alarmsCaught, 1);
  EXPECT_GE(elapsed, 60);
}

TEST(Strchrnul, FindsTheByteOrTheTerminator) {
  struct Case {
    const char* text;
    int character;
    size_t offset;
  };
  const Case cases[] = {
      {"abc", 'x', 3},
      {"abc", 'b', 1},
      {"abcb", 'b', 1},  // the first one
      {"abc", '\0', 3},
      {"", 'a', 0},
      {"a\xe9z", 0xe9, 1},                     // a byte from 0x80 up, given as unsigned char
      {"a\xe9z", static_cast<char>(0xe9), 1},  // the same byte given as a (signed) char
      {"abc", 0x100 + 'b', 1},                 // only the low byte counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.character));
    // Compares addresses, not text: both sides point into the same string, and a missing character
    // must give the address of its terminator.
    EXPECT_EQ(strchrnul(c.text, c.character), c.text + c.offset);
  }
}

TEST(Mempcpy, CopiesAndReturnsTheEndOfTheCopy) {
  // The buffer is longer than the source and filled with dashes, so a write past `count` shows.
  // With 5 the buffer must read 12345---, and with 0 it stays all dashes and the returned pointer
  // is its start.
  for (size_t count : {size_t{0}, size_t{1}, size_t{5}}) {
    SCOPED_TRACE(count);
    const char source[] = "12345";
    char destination[8];
    memset(destination, '-', sizeof(destination));
    EXPECT_EQ(mempcpy(destination, source, count), destination + count);
    EXPECT_EQ(std::string(destination, sizeof(destination)),
              std::string(source, count) + std::string(sizeof(destination) - count, '-'));
  }
}

// A pipe, closed at the end of the test.
struct Pipe {
  // Starts at -1 so that the destructor closes nothing if pipe() failed.
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds) {
      if (fd >= 0) close(fd);
    }
  }
  int reader() const { return fds[0]; }
  int writer() const { return fds[1]; }
};

// For each request the call must return -1 with ENODEV and leave the caller's buffer alone,
// whatever descriptor it is given. The pipe is a valid descriptor that is no console device.
TEST(Ioctl, ConsoleRequestsFailWithoutReachingTheDevice) {
  enum class Target { kPipe, kVideoFd, kClosed };
  struct Case {
    const char* name;
    Target target;
    unsigned long request;
    bool byValue;  // the argument is the value itself, not a pointer
  };
  // Sign-extended as it arrives when the caller held the number in an int.
  const unsigned long limitFromInt =
      static_cast<unsigned long>(static_cast<long>(static_cast<int32_t>(kMixerVolumeLimitRequest)));
  const Case cases[] = {
      {"video control on SDL_videofd", Target::kVideoFd, kVideoControlRequest, false},
      {"video control on a pipe", Target::kPipe, kVideoControlRequest, false},
      {"TV move", Target::kPipe, kTvMoveRequest, true},
      {"battery", Target::kPipe, kBatteryRequest, true},
      {"mixer volume limit", Target::kPipe, kMixerVolumeLimitRequest, false},
      {"mixer device mask", Target::kPipe, kMixerReadDevMaskRequest, false},
      {"mixer PCM volume", Target::kPipe, kMixerWritePcmRequest, false},
      {"mixer volume limit from an int", Target::kPipe, limitFromInt, false},
      {"other mixer int request", Target::kPipe, _IOR('M', 7, int), false},
      // A descriptor the kernel would refuse with EBADF: ENODEV shows no call was made.
      {"mixer on a closed descriptor", Target::kClosed, kMixerWritePcmRequest, false},
      {"video control on a closed descriptor", Target::kClosed, kVideoControlRequest, false},
  };
  Pipe pipe;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int fd = c.target == Target::kPipe      ? pipe.reader()
                   : c.target == Target::kVideoFd ? SDL_videofd
                                                  : -1;
    // The fill makes each word 0xA5A5A5A5, so a single byte written through the pointer changes a
    // word and fails the check below.
    uint32_t record[9];
    memset(record, 0xA5, sizeof(record));
    errno = 0;
    // ioctl is variadic, so the by-value cases pass the plain number 2 where the others pass an
    // address; both forms have to be accepted.
    const int result = c.byValue ? ioctl(fd, c.request, 2) : ioctl(fd, c.request, record);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(errno, ENODEV);
    for (uint32_t word : record) EXPECT_EQ(word, 0xA5A5A5A5u);
  }
}

// The counterpart of the console test: requests outside that set must give the kernel's own
// result, both on success and on failure.
TEST(Ioctl, OtherRequestsReachTheCLibrary) {
  Pipe pipe;
  ASSERT_EQ(write(pipe.writer(), "12345", 5), 5);

  // Starts at a value FIONREAD does not report, so the 5 can only come from the call, which counts
  // the unread bytes in the pipe.
  int pending = -1;
  EXPECT_EQ(ioctl(pipe.reader(), FIONREAD, &pending), 0);
  EXPECT_EQ(pending, 5);

  struct Case {
    const char* name;
    int fd;
    unsigned long request;
    int error;
  };
  const Case failures[] = {
      {"FIONREAD on a closed descriptor", -1, FIONREAD, EBADF},
      // Type 'M' but not an int argument: not a mixer request, so the kernel answers.
      {"type M with a long long argument", pipe.reader(), _IOR('M', 1, long long), ENOTTY},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.name);
    // A long long is wide enough for either request, FIONREAD's int or the eight-byte argument.
    long long argument = 0;
    errno = 0;
    EXPECT_EQ(ioctl(c.fd, c.request, &argument), -1);
    EXPECT_EQ(errno, c.error);
  }
}

TEST(Readlink, ReachesTheCLibrary) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);

  char buffer[4096];
  ssize_t length = readlink("/proc/self/cwd", buffer, sizeof(buffer));
  ASSERT_GT(length, 0);
  // readlink does not terminate what it writes, so the string is built from the returned length.
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(length)), cwd);

  length = readlink("/proc/self/exe", buffer, sizeof(buffer));
  ASSERT_GT(length, 0);
  const std::string exe(buffer, static_cast<size_t>(length));
  // Ties the test to the name of its own executable: renaming the tovi_test program breaks this
  // check.
  EXPECT_EQ(exe.substr(exe.rfind('/')), "/tovi_test");

  errno = 0;
  // The root is a folder and not a symbolic link, which readlink reports as EINVAL.
  EXPECT_EQ(readlink("/", buffer, sizeof(buffer)), -1);
  EXPECT_EQ(errno, EINVAL);
}

TEST(InertCalls, SyncAndClockRequestLeaveEverythingAlone) {
  // A marker value that has to survive both calls, which shows that neither touches errno.
  errno = E2BIG;
  sync();
  SDL_SYS_JoystickToviSys(nullptr, 200);
  EXPECT_EQ(errno, E2BIG);
  EXPECT_EQ(SDL_videofd, 0);
}

}  // namespace
