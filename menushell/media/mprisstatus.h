// TOVI Theme Studio
// CMprisStatus: the status of a media player on the desktop's session bus (MPRIS), for the player
// models.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "media/playerstatus.h"

struct sd_bus;

// Asks the player named by TOVI_MPRIS_PLAYER ("vlc" or "org.mpris.MediaPlayer2.vlc"), or else the
// first org.mpris.MediaPlayer2.* name on the bus in name order, for its position and the length of
// its track. The bus is the one DBUS_SESSION_BUS_ADDRESS names; without the variable there is no
// bus to ask.
//
// Everything runs on the caller's thread, and one question, connecting included, waits at most
// kBudgetUs in all: a player or bus that does not answer in time counts as no player. The
// connection is kept between questions and made again when it breaks or the address changes. One
// thread at a time may ask; the event loop asks through CBackgroundStatus.
class CMprisStatus : public CBusStatus {
 public:
  static constexpr uint64_t kBudgetUs = 50000;

  CMprisStatus();
  ~CMprisStatus() override;
  CMprisStatus(const CMprisStatus&) = delete;
  CMprisStatus& operator=(const CMprisStatus&) = delete;

  bool Ask(const SStatusTarget& target, SPlayerStatus* status) override;

  // True when the bus at `address` takes a client, its greeting answered, within `budgetUs`.
  static bool Answers(const std::string& address, uint64_t budgetUs);

 private:
  struct SBusCloser {
    void operator()(sd_bus* bus) const;
  };

  // Opens the bus at `address` and waits, until `deadline` (microseconds of the monotonic clock),
  // for it to be ready for calls.
  bool Connect(const std::string& address, uint64_t deadline);
  // The bus name of the player to ask: `chosen`, or the first on the bus; "" when there is none.
  std::string PlayerName(const std::string& chosen, uint64_t deadline);
  bool AskPlayer(const std::string& player, uint64_t deadline, SPlayerStatus* status);

  std::unique_ptr<sd_bus, SBusCloser> bus_;
  std::string address_;
};
