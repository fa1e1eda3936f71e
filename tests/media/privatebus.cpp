// TOVI Theme Studio
// CPrivateBus: a session bus of the test's own, with test media players on it.
#include "privatebus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace {

// Long enough for a loaded machine; a daemon or player that has not started by then never will.
constexpr int kStartMs = 10000;

}  // namespace

CPrivateBus::CPrivateBus() {
  int output = -1;
  // Quiet: it complains that it may not raise its file limit, which a test bus does not need.
  if (Spawn({"dbus-daemon", "--session", "--nofork", "--print-address"}, &output, true) < 0) {
    return;
  }
  const std::string line = FirstLine(output);
  close(output);
  if (line.empty()) {
    error_ = "dbus-daemon --session did not start or gave no address";
    return;
  }
  address_ = line;
  environment_.Set("DBUS_SESSION_BUS_ADDRESS", address_);
}

CPrivateBus::~CPrivateBus() {
  // Players first, so that none outlives the bus it serves on.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    kill(*child, SIGTERM);
    kill(*child, SIGCONT);  // a player a test froze takes its SIGTERM once it runs again
    waitpid(*child, nullptr, 0);
  }
}

pid_t CPrivateBus::Spawn(const std::vector<std::string>& argv, int* output, bool quiet) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    error_ = "no pipe";
    return -1;
  }
  const int null = quiet ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe between fork and exec in a process with threads.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    dup2(ends[1], STDOUT_FILENO);
    if (null >= 0) dup2(null, STDERR_FILENO);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(ends[1]);
  if (null >= 0) close(null);
  if (child < 0) {
    close(ends[0]);
    error_ = "fork failed";
    return -1;
  }
  children_.push_back(child);
  *output = ends[0];
  return child;
}

std::string CPrivateBus::FirstLine(int fd) {
  std::string line;
  pollfd wait = {fd, POLLIN, 0};
  while (poll(&wait, 1, kStartMs) > 0) {
    char c;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    line += c;
  }
  return line;
}

bool CPrivateBus::StartPlayer(const std::string& name, const std::vector<std::string>& options,
                              pid_t* pid) {
  std::vector<std::string> argv = {TOVI_MPRIS_TEST_PLAYER, "--address", address_, "--name", name};
  argv.insert(argv.end(), options.begin(), options.end());
  int output = -1;
  const pid_t child = Spawn(argv, &output, false);
  if (child < 0) return false;
  const std::string line = FirstLine(output);
  close(output);
  if (line != "ready") error_ = "the test player " + name + " did not start";
  if (pid != nullptr) *pid = child;
  return line == "ready";
}

void CPrivateBus::EndPlayer(pid_t pid) {
  for (auto child = children_.begin(); child != children_.end(); ++child) {
    if (*child != pid) continue;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    children_.erase(child);
    return;
  }
}

CSilentSocket::CSilentSocket(const std::string& path) : path_(path) {
  if (path_.empty()) {
    path_ = (std::filesystem::temp_directory_path() / ("tovi-silent-" + std::to_string(getpid())))
                .string();
  }
  unlink(path_.c_str());
  fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path_.c_str(), sizeof(address.sun_path) - 1);
  ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        listen(fd_, 8) == 0;
}

CSilentSocket::~CSilentSocket() {
  if (fd_ >= 0) close(fd_);
  unlink(path_.c_str());
}
