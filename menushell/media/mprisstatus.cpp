// TOVI Theme Studio
// CMprisStatus: the status of a media player on the desktop's session bus (MPRIS).
#include "media/mprisstatus.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>

namespace {

constexpr const char* kPlayerPrefix = "org.mpris.MediaPlayer2.";
constexpr const char* kPlayerPath = "/org/mpris/MediaPlayer2";
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
// What a player with no current track gives as its track id.
constexpr const char* kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

uint64_t Now() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

// What is left of the budget; 0 when it is spent (sd-bus reads a timeout of 0 as its default).
uint64_t Remaining(uint64_t deadline) {
  const uint64_t now = Now();
  return deadline > now ? deadline - now : 0;
}

struct SMessageUnref {
  void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using MessagePtr = std::unique_ptr<sd_bus_message, SMessageUnref>;

// Sends `call` and waits for its reply until `deadline`; null on an error reply, a broken bus or
// when the time is up.
MessagePtr Send(sd_bus* bus, sd_bus_message* call, uint64_t deadline) {
  const uint64_t wait = Remaining(deadline);
  if (call == nullptr || wait == 0) return nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  const int result = sd_bus_call(bus, call, wait, &error, &reply);
  sd_bus_error_free(&error);
  if (result < 0) return nullptr;
  return MessagePtr(reply);
}

// Properties.Get of `property` of the player interface; the reply is left at the variant.
MessagePtr GetProperty(sd_bus* bus, const std::string& player, const char* property,
                       uint64_t deadline) {
  sd_bus_message* raw = nullptr;
  if (sd_bus_message_new_method_call(bus, &raw, player.c_str(), kPlayerPath,
                                     "org.freedesktop.DBus.Properties", "Get") < 0) {
    return nullptr;
  }
  const MessagePtr call(raw);
  if (sd_bus_message_append(call.get(), "ss", kPlayerInterface, property) < 0) return nullptr;
  return Send(bus, call.get(), deadline);
}

// Reads an integer of any of the D-Bus integer types (players differ in the one they use for the
// length) from inside a variant whose contents are `type`.
bool ReadInteger(sd_bus_message* message, const char* type, int64_t* value) {
  union {
    int16_t n;
    uint16_t q;
    int32_t i;
    uint32_t u;
    int64_t x;
    uint64_t t;
  } number = {};
  if (sd_bus_message_read_basic(message, type[0], &number) <= 0) return false;
  switch (type[0]) {
    case 'n':
      *value = number.n;
      return true;
    case 'q':
      *value = number.q;
      return true;
    case 'i':
      *value = number.i;
      return true;
    case 'u':
      *value = number.u;
      return true;
    case 'x':
      *value = number.x;
      return true;
    case 't':
      *value = static_cast<int64_t>(std::min<uint64_t>(number.t, INT64_MAX));
      return true;
    default:
      return false;
  }
}

// The entries of a track's metadata that tell whether there is a track, and its length.
struct STrack {
  bool present = false;
  int64_t lengthUs = -1;
};

bool IsInteger(const char* type) {
  return std::strlen(type) == 1 && std::strchr("nqiuxt", type[0]) != nullptr;
}

// Reads the a{sv} metadata inside the reply's variant. Entries of other keys, and values of a
// type the key should not have, are passed over.
bool ReadMetadata(sd_bus_message* reply, STrack* track) {
  if (sd_bus_message_enter_container(reply, 'v', "a{sv}") <= 0 ||
      sd_bus_message_enter_container(reply, 'a', "{sv}") <= 0) {
    return false;
  }
  bool empty = true, noTrack = false;
  for (;;) {
    const int entered = sd_bus_message_enter_container(reply, 'e', "sv");
    if (entered < 0) return false;
    if (entered == 0) break;
    empty = false;
    const char* key = nullptr;
    char type = 0;
    const char* contents = nullptr;
    if (sd_bus_message_read_basic(reply, 's', &key) <= 0 ||
        sd_bus_message_peek_type(reply, &type, &contents) <= 0 || contents == nullptr) {
      return false;
    }
    const bool length = std::strcmp(key, "mpris:length") == 0 && IsInteger(contents);
    const bool id = std::strcmp(key, "mpris:trackid") == 0 &&
                    (std::strcmp(contents, "o") == 0 || std::strcmp(contents, "s") == 0);
    if (length || id) {
      if (sd_bus_message_enter_container(reply, 'v', contents) <= 0) return false;
      if (length) {
        if (!ReadInteger(reply, contents, &track->lengthUs)) return false;
      } else {
        const char* text = nullptr;
        if (sd_bus_message_read_basic(reply, contents[0], &text) <= 0) return false;
        noTrack = text != nullptr && std::strcmp(text, kNoTrack) == 0;
      }
      if (sd_bus_message_exit_container(reply) < 0) return false;
    } else if (sd_bus_message_skip(reply, "v") < 0) {
      return false;
    }
    if (sd_bus_message_exit_container(reply) < 0) return false;
  }
  track->present = !empty && !noTrack;
  return true;
}

int Clamped(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, -1, INT_MAX)); }

// Opens the bus at `address` and waits, until `deadline`, for it to be ready for calls: the
// connection made, the client authenticated and its greeting answered. Null when it is not.
sd_bus* OpenBus(const std::string& address, uint64_t deadline) {
  sd_bus* bus = nullptr;
  if (sd_bus_new(&bus) < 0) return nullptr;
  // sd_bus_start only begins the handshake; its end is awaited below, within the budget.
  if (sd_bus_set_address(bus, address.c_str()) >= 0 && sd_bus_set_bus_client(bus, 1) >= 0 &&
      sd_bus_start(bus) >= 0) {
    for (;;) {
      const int ready = sd_bus_is_ready(bus);
      if (ready > 0) return bus;
      const int processed = ready < 0 ? ready : sd_bus_process(bus, nullptr);
      if (processed < 0) break;
      if (processed > 0) continue;
      const uint64_t wait = Remaining(deadline);
      if (wait == 0 || sd_bus_wait(bus, wait) < 0) break;
    }
  }
  sd_bus_close_unref(bus);
  return nullptr;
}

}  // namespace

void CMprisStatus::SBusCloser::operator()(sd_bus* bus) const { sd_bus_close_unref(bus); }

CMprisStatus::CMprisStatus() = default;
CMprisStatus::~CMprisStatus() = default;

bool CMprisStatus::Answers(const std::string& address, uint64_t budgetUs) {
  sd_bus* bus = OpenBus(address, Now() + budgetUs);
  sd_bus_close_unref(bus);
  return bus != nullptr;
}

bool CMprisStatus::Connect(const std::string& address, uint64_t deadline) {
  address_ = address;
  bus_.reset(OpenBus(address, deadline));
  return bus_ != nullptr;
}

std::string CMprisStatus::PlayerName(const std::string& chosen, uint64_t deadline) {
  if (!chosen.empty()) {
    return chosen.rfind(kPlayerPrefix, 0) == 0 ? chosen : kPlayerPrefix + chosen;
  }
  sd_bus_message* raw = nullptr;
  if (sd_bus_message_new_method_call(bus_.get(), &raw, "org.freedesktop.DBus",
                                     "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                     "ListNames") < 0) {
    return "";
  }
  const MessagePtr call(raw);
  const MessagePtr reply = Send(bus_.get(), call.get(), deadline);
  if (reply == nullptr || sd_bus_message_enter_container(reply.get(), 'a', "s") <= 0) return "";
  std::string first;
  const char* name = nullptr;
  while (sd_bus_message_read_basic(reply.get(), 's', &name) > 0) {
    if (std::strncmp(name, kPlayerPrefix, std::strlen(kPlayerPrefix)) != 0) continue;
    if (first.empty() || first > name) first = name;
  }
  return first;
}

bool CMprisStatus::AskPlayer(const std::string& player, uint64_t deadline, SPlayerStatus* status) {
  STrack track;
  const MessagePtr metadata = GetProperty(bus_.get(), player, "Metadata", deadline);
  if (metadata == nullptr || !ReadMetadata(metadata.get(), &track)) return false;
  if (!track.present) {
    *status = SPlayerStatus{-1, -1};
    return true;
  }
  const MessagePtr position = GetProperty(bus_.get(), player, "Position", deadline);
  char type = 0;
  const char* contents = nullptr;
  int64_t positionUs = 0;
  if (position == nullptr || sd_bus_message_peek_type(position.get(), &type, &contents) <= 0 ||
      contents == nullptr || !IsInteger(contents) ||
      sd_bus_message_enter_container(position.get(), 'v', contents) <= 0 ||
      !ReadInteger(position.get(), contents, &positionUs)) {
    return false;
  }
  // A negative position or length is no answer a player should give: taken as none.
  status->position = positionUs < 0 ? -1 : Clamped(positionUs / 1000);
  status->length = track.lengthUs < 0 ? -1 : Clamped(track.lengthUs / 1000000);
  return true;
}

bool CMprisStatus::Ask(const SStatusTarget& target, SPlayerStatus* status) {
  const uint64_t deadline = Now() + kBudgetUs;
  if (target.address.empty()) {
    bus_.reset();
    return false;
  }
  if ((bus_ == nullptr || address_ != target.address) && !Connect(target.address, deadline)) {
    return false;
  }
  const std::string player = PlayerName(target.player, deadline);
  SPlayerStatus answer;
  const bool answered = !player.empty() && AskPlayer(player, deadline, &answer);
  // Replies that came too late and anything else the bus sent are dropped here, without waiting;
  // a bus that broke is made again next time.
  int processed;
  while ((processed = sd_bus_process(bus_.get(), nullptr)) > 0) {
  }
  if (processed < 0 || sd_bus_is_open(bus_.get()) <= 0) bus_.reset();
  if (answered) *status = answer;
  return answered;
}
