// TOVI Theme Studio
// CPlayerStatus: where the player models read what a media player on the desktop is playing.
#pragma once

// A desktop player's answer, in the units the models take: the position in milliseconds and the
// length in seconds, each -1 when the player has no track loaded (or, for the length, when the
// track does not say how long it is).
struct SPlayerStatus {
  int position = -1;
  int length = -1;
};

// The models ask on every status refresh, on the event-loop thread, and must get an answer
// quickly: a source bounds its own waiting. A model without a source shows its fixed status.
class CPlayerStatus {
 public:
  virtual ~CPlayerStatus() = default;
  // Fills `status` and returns true when a desktop player answered; false when there is none to
  // ask or it did not answer in time. `status` is left alone on false.
  virtual bool Query(SPlayerStatus* status) = 0;
};
