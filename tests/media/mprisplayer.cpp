// TOVI Theme Studio
// mpris_test_player: a media player on a session bus, as the studio finds one on a desktop. It
// plays nothing; it only answers the MPRIS properties the player models read.
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Serves a small MPRIS object on a given bus, with property values fixed by the command line. The
// main function fills one SPlayer, connects, registers the two property tables, takes the bus name
// and prints "ready"; after that it either answers calls in a loop or sleeps for good. The getters
// run from within sd_bus_process and read that same SPlayer through their data pointer. The
// objects are registered before the name is requested, so whoever sees the name finds the
// properties there.
void Usage() {
  std::fprintf(stderr,
               "usage: mpris_test_player --address BUS --name NAME [options]\n"
               "  Takes the bus name org.mpris.MediaPlayer2.NAME on the bus at BUS, prints\n"
               "  \"ready\" and answers until the bus goes away or it is ended.\n"
               "  --position S      the position in seconds (default 0)\n"
               "  --length S        the track's length in seconds (default 180)\n"
               "  --length-type T   the D-Bus type of mpris:length, x (default) or t\n"
               "  --playing         the position moves on with the clock\n"
               "  --no-track        metadata with the track id of no track\n"
               "  --empty           empty metadata\n"
               "  --no-length       metadata without mpris:length, as a stream gives\n"
               "  --silent          takes the name and never answers\n");
}

// What the getters answer from. Times are in microseconds, the unit of MPRIS, so the default
// length is 180 s.
struct SPlayer {
  int64_t positionUs = 0;
  int64_t lengthUs = 180000000;
  char lengthType = 'x';
  bool playing = false;
  bool noTrack = false;
  bool empty = false;
  bool noLength = false;
  // Taken when the object is made, at the start of main, so a playing position already includes
  // the time spent connecting.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// While playing, the elapsed time is added on each read: started at 61 s and asked 2.5 s later, it
// gives 63500000. Nothing stops it at the track's length.
int GetPosition(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                sd_bus_error*) {
  const SPlayer& player = *static_cast<SPlayer*>(data);
  int64_t position = player.positionUs;
  if (player.playing) {
    position += std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - player.start)
                    .count();
  }
  return sd_bus_message_append(reply, "x", position);
}

// Builds an array of string-to-variant entries. Each append runs only if the one before succeeded,
// and a negative result goes back to sd-bus as the property's error.
int GetMetadata(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
                sd_bus_error*) {
  const SPlayer& player = *static_cast<SPlayer*>(data);
  int r = sd_bus_message_open_container(reply, 'a', "{sv}");
  // Empty metadata is still a valid array, so the container has to be closed even with nothing in
  // it.
  if (r < 0 || player.empty) return r < 0 ? r : sd_bus_message_close_container(reply);
  // The first path is the one MPRIS reserves for "no track"; with it, title and length are left
  // out below.
  const char* id = player.noTrack ? "/org/mpris/MediaPlayer2/TrackList/NoTrack" : "/org/tovi/1";
  r = sd_bus_message_append(reply, "{sv}", "mpris:trackid", "o", id);
  if (r >= 0 && !player.noTrack) {
    r = sd_bus_message_append(reply, "{sv}", "xesam:title", "s", "Test Song");
    if (r >= 0 && !player.noLength) {
      // The argument must have the type its signature letter names, as variadic arguments are not
      // converted: "t" is unsigned 64-bit, "x" signed. A lengthType other than 't' is sent as "x".
      if (player.lengthType == 't') {
        r = sd_bus_message_append(reply, "{sv}", "mpris:length", "t",
                                  static_cast<uint64_t>(player.lengthUs));
      } else {
        r = sd_bus_message_append(reply, "{sv}", "mpris:length", "x", player.lengthUs);
      }
    }
  }
  return r < 0 ? r : sd_bus_message_close_container(reply);
}

// Depends on --playing alone, so a player without a track also reports "Paused".
int GetStatus(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* data,
              sd_bus_error*) {
  const SPlayer& player = *static_cast<SPlayer*>(data);
  return sd_bus_message_append(reply, "s", player.playing ? "Playing" : "Paused");
}

int GetIdentity(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                sd_bus_error*) {
  return sd_bus_message_append(reply, "s", "TOVI test player");
}

// The offsets in both tables are 0, so a getter's data pointer is exactly the pointer given at
// registration.
const sd_bus_vtable kRootTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Identity", "s", GetIdentity, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_VTABLE_END,
};

// The metadata and playback status can be declared constant because the options are read before
// the object is registered and do not change afterwards.
const sd_bus_vtable kPlayerTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("PlaybackStatus", "s", GetStatus, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Metadata", "a{sv}", GetMetadata, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Position", "x", GetPosition, 0, SD_BUS_VTABLE_PROPERTY_EMITS_INVALIDATION),
    SD_BUS_VTABLE_END,
};

}  // namespace

int main(int argc, char** argv) {
  SPlayer player;
  std::string address, name;
  bool silent = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches none of its branches and ends in the
    // usage message with status 2.
    const bool more = i + 1 < argc;
    if (arg == "--address" && more) {
      address = argv[++i];
    } else if (arg == "--name" && more) {
      name = std::string("org.mpris.MediaPlayer2.") + argv[++i];
    } else if (arg == "--position" && more) {
      // Whole seconds to microseconds: "61" becomes 61000000. Text that is not a number counts as
      // 0.
      player.positionUs = std::atoll(argv[++i]) * 1000000;
    } else if (arg == "--length" && more) {
      player.lengthUs = std::atoll(argv[++i]) * 1000000;
    } else if (arg == "--length-type" && more) {
      // Only the first character is kept.
      player.lengthType = argv[++i][0];
    } else if (arg == "--playing") {
      player.playing = true;
    } else if (arg == "--no-track") {
      player.noTrack = true;
    } else if (arg == "--empty") {
      player.empty = true;
    } else if (arg == "--no-length") {
      player.noLength = true;
    } else if (arg == "--silent") {
      silent = true;
    } else {
      Usage();
      return 2;
    }
  }
  if (address.empty() || name.empty()) {
    Usage();
    return 2;
  }

  sd_bus* bus = nullptr;
  int r = sd_bus_new(&bus);
  // From here on each step runs only if r is still non-negative, so the first error is the one
  // reported below.
  if (r >= 0) r = sd_bus_set_address(bus, address.c_str());
  // Makes the connection say hello to the bus daemon and get a unique name, without which no name
  // can be requested. It must be set before sd_bus_start.
  if (r >= 0) r = sd_bus_set_bus_client(bus, 1);
  if (r >= 0) r = sd_bus_start(bus);
  const char* path = "/org/mpris/MediaPlayer2";
  if (r >= 0) {
    // The table keeps the address of player, which lives in main until after the bus is closed.
    r = sd_bus_add_object_vtable(bus, nullptr, path, "org.mpris.MediaPlayer2", kRootTable, &player);
  }
  if (r >= 0) {
    r = sd_bus_add_object_vtable(bus, nullptr, path, "org.mpris.MediaPlayer2.Player", kPlayerTable,
                                 &player);
  }
  // Flags of 0 neither replace an owner nor queue behind one, so a name already taken is an error.
  if (r >= 0) r = sd_bus_request_name(bus, name.c_str(), 0);
  if (r < 0) {
    // sd-bus returns negative errno values, hence the sign change for strerror.
    std::fprintf(stderr, "mpris_test_player: cannot serve %s on %s: %s\n", name.c_str(),
                 address.c_str(), std::strerror(-r));
    sd_bus_close_unref(bus);
    return 1;
  }
  std::printf("ready\n");
  // Standard output is fully buffered when it is a pipe; without the flush a waiting parent would
  // not see "ready".
  std::fflush(stdout);
  if (silent) {
    // The name stays taken and every call to it goes unanswered until the process is ended.
    for (;;) pause();
  }
  for (;;) {
    r = sd_bus_process(bus, nullptr);
    if (r < 0) break;
    // A positive result means something was handled and more may be queued, so waiting is put off
    // until nothing is left.
    if (r > 0) continue;
    // UINT64_MAX means no time limit. An error here or above, such as the bus going away, ends the
    // loop and the program exits with 0.
    if (sd_bus_wait(bus, UINT64_MAX) < 0) break;
  }
  sd_bus_close_unref(bus);
  return 0;
}
