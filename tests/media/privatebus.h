// TOVI Theme Studio
// CPrivateBus: a session bus of the test's own, with test media players on it; CSilentSocket: a
// bus that never answers.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/environment.h"

// Starts dbus-daemon with the session configuration and points DBUS_SESSION_BUS_ADDRESS at it.
// The daemon and every player started here are ended when the object goes, and by the system when
// the test process dies first; the variable is put back as it was.
class CPrivateBus {
 public:
  CPrivateBus();
  ~CPrivateBus();
  CPrivateBus(const CPrivateBus&) = delete;
  CPrivateBus& operator=(const CPrivateBus&) = delete;

  // The bus address; "" when the daemon could not be started (why: error()).
  const std::string& address() const { return address_; }
  const std::string& error() const { return error_; }

  // Starts mpris_test_player as org.mpris.MediaPlayer2.`name` with the options `options` and waits
  // until it has taken its name. False (why: error()) when it did not. Its process id goes to
  // `pid` when given, for a test that stops or ends it.
  bool StartPlayer(const std::string& name, const std::vector<std::string>& options = {},
                   pid_t* pid = nullptr);
  // Ends the player `pid` started here at once, as a player that quits or is killed.
  void EndPlayer(pid_t pid);

 private:
  // Starts `argv` with its standard output into a pipe whose reading end is `output`; with
  // `quiet`, its standard error goes to the null device.
  pid_t Spawn(const std::vector<std::string>& argv, int* output, bool quiet);
  // The first line `fd` gives within a few seconds; "" when none comes.
  static std::string FirstLine(int fd);

  CEnvironment environment_;
  std::vector<pid_t> children_;
  std::string address_;
  std::string error_;
};

// A unix socket at `path` (by default one of the test's own) that takes connections into its
// backlog and never answers on them: a bus that is there and never speaks.
class CSilentSocket {
 public:
  explicit CSilentSocket(const std::string& path = "");
  ~CSilentSocket();
  CSilentSocket(const CSilentSocket&) = delete;
  CSilentSocket& operator=(const CSilentSocket&) = delete;

  bool ok() const { return ok_; }
  std::string address() const { return "unix:path=" + path_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool ok_ = false;
};
