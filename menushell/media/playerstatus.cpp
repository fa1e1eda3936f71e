// TOVI Theme Studio
// CPlayerStatus: where the player models read what a media player on the desktop is playing.
#include "media/playerstatus.h"

#include <cstdlib>

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

SStatusTarget CBusStatus::Target() {
  return {Variable("DBUS_SESSION_BUS_ADDRESS"), Variable(kPlayerVariable)};
}
