// TOVI Theme Studio
// CPlayerStatus: where the player models read what a media player on the desktop is playing.
#pragma once

#include <string>

// A desktop player's answer, in the units the models take: the position in milliseconds and the
// length in seconds, each -1 when the player has no track loaded (or, for the length, when the
// track does not say how long it is).
struct SPlayerStatus {
  int position = -1;
  int length = -1;
};

// The models ask on every status refresh, on the event-loop thread, which must never wait: a
// source that may wait for a player is asked through CBackgroundStatus. A model without a source
// shows its fixed status.
class CPlayerStatus {
 public:
  virtual ~CPlayerStatus() = default;
  // Fills `status` and returns true when a desktop player answered; false when there is none to
  // ask or it did not answer in time. `status` is left alone on false.
  virtual bool Query(SPlayerStatus* status) = 0;
};

// Where a question goes: the session bus address (DBUS_SESSION_BUS_ADDRESS) and the player chosen
// by kPlayerVariable, each "" when the variable is unset.
struct SStatusTarget {
  std::string address;
  std::string player;
};

// A source that asks over the session bus and may wait there, up to a budget of its own. Its
// target is read from the environment on the thread that asks, the one thread that also changes
// the environment, so that the question itself can be put on another thread (Ask, one question at
// a time).
class CBusStatus : public CPlayerStatus {
 public:
  static constexpr const char* kPlayerVariable = "TOVI_MPRIS_PLAYER";

  // The environment's target now.
  static SStatusTarget Target();
  // The question to `target`, as Query puts it.
  virtual bool Ask(const SStatusTarget& target, SPlayerStatus* status) = 0;
  bool Query(SPlayerStatus* status) override { return Ask(Target(), status); }
};
