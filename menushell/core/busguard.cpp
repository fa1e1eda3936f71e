// TOVI Theme Studio
// CBusGuard: keeps a session bus that does not answer away from SDL while SDL starts.
#include "core/busguard.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "media/mprisstatus.h"

namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// No transport of this name exists: a client refuses the address at once, without a connection.
constexpr const char* kNoBus = "disabled:";

// A path as a D-Bus address writes it: bytes other than the few plain ones as %xx.
std::string EscapedPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '/' || c == '.' || c == '\\' ||
        c == '*') {
      escaped += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof(hex), "%%%02x", byte);
      escaped += hex;
    }
  }
  return escaped;
}

// The session bus address D-Bus clients take: the variable's, or else the bus socket in
// XDG_RUNTIME_DIR when there is one; "" when there is neither (nothing to wait on then).
std::string SessionAddress() {
  const char* address = std::getenv(kAddressVariable);
  if (address != nullptr) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] == '\0') return "";
  const std::string socket = std::string(runtime) + "/bus";
  struct stat info;
  if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return "";
  return "unix:path=" + EscapedPath(socket);
}

}  // namespace

CBusGuard::CBusGuard() {
  const std::string address = SessionAddress();
  if (address.empty() || CMprisStatus::Answers(address, kBudgetUs)) return;
  if (const char* variable = std::getenv(kAddressVariable)) kept_ = variable;
  setenv(kAddressVariable, kNoBus, 1);
  hidden_ = true;
}

CBusGuard::~CBusGuard() {
  if (!hidden_) return;
  if (kept_) {
    setenv(kAddressVariable, kept_->c_str(), 1);
  } else {
    unsetenv(kAddressVariable);
  }
}
