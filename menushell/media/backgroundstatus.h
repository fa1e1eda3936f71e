// TOVI Theme Studio
// CBackgroundStatus: puts the player models' questions to a desktop player on a thread of its
// own, so that the event loop never waits on the bus.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "media/playerstatus.h"

// Query, on the event-loop thread, never waits: it puts a question to the background thread when
// none is out, and gives the latest answer that came. The source's own budget bounds a question,
// so an answer is as old as its question. The fixed status stands in (Query false) while no
// answer has come, when the latest question went unanswered, and when that question was put more
// than kFreshMs ago by the program's clock (CClock), as after a while without asking.
class CBackgroundStatus : public CPlayerStatus {
 public:
  static constexpr uint32_t kFreshMs = 2000;

  // `source` is asked on the background thread only, which the first question starts.
  explicit CBackgroundStatus(CBusStatus* source);
  // Waits for the question being answered, if one is, and ends the thread.
  ~CBackgroundStatus() override;
  CBackgroundStatus(const CBackgroundStatus&) = delete;
  CBackgroundStatus& operator=(const CBackgroundStatus&) = delete;

  bool Query(SPlayerStatus* status) override;

  // Waits, up to `limit`, until the question out has been answered (or went unanswered); true
  // when no question is being asked then. For tests and benchmarks that need the answer in hand.
  bool Settle(std::chrono::milliseconds limit);

 private:
  enum Phase {
    IDLE,       // no question out
    POSTED,     // a question waits for the thread
    ANSWERING,  // the thread puts it to the source
    DONE,       // its answer waits to be taken
  };

  void Run();

  CBusStatus* source_;
  std::thread thread_;

  // Shared with the thread, under lock_.
  std::mutex lock_;
  std::condition_variable changed_;
  bool stop_ = false;
  Phase phase_ = IDLE;
  SStatusTarget target_;
  bool answered_ = false;
  SPlayerStatus answer_;

  // The event loop's own.
  uint32_t askedAt_ = 0;  // when the question out was put
  bool latestAnswered_ = false;
  SPlayerStatus latest_;
  uint32_t latestAskedAt_ = 0;
};
