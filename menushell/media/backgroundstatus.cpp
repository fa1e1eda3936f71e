// TOVI Theme Studio
// CBackgroundStatus: puts the player models' questions to a desktop player on a thread of its own.
#include "media/backgroundstatus.h"

#include "draw/clock.h"

CBackgroundStatus::CBackgroundStatus(CBusStatus* source) : source_(source) {}

CBackgroundStatus::~CBackgroundStatus() {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    // Set under the lock, so that Run cannot miss the wake-up between testing its condition and
    // going to sleep.
    stop_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool CBackgroundStatus::Query(SPlayerStatus* status) {
  const uint32_t now = CClock::Ticks();
  {
    const std::lock_guard<std::mutex> hold(lock_);
    // Taking a finished answer frees the slot, so the same call goes on to post the next question.
    // While one is POSTED or ANSWERING, neither block runs and the previous answer stands.
    if (phase_ == DONE) {
      latestAnswered_ = answered_;
      latest_ = answer_;
      latestAskedAt_ = askedAt_;
      phase_ = IDLE;
    }
    if (phase_ == IDLE) {
      target_ = CBusStatus::Target();
      askedAt_ = now;
      phase_ = POSTED;
      if (!thread_.joinable()) thread_ = std::thread(&CBackgroundStatus::Run, this);
    }
  }
  changed_.notify_all();
  // Unsigned subtraction stays right when the tick counter wraps: asked at 0xFFFFFF00 and now
  // 0x100 gives 512 ms, still fresh.
  const bool fresh = latestAnswered_ && static_cast<uint32_t>(now - latestAskedAt_) <= kFreshMs;
  if (fresh) *status = latest_;
  return fresh;
}

bool CBackgroundStatus::Settle(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> hold(lock_);
  return changed_.wait_for(hold, limit, [this] { return phase_ == IDLE || phase_ == DONE; });
}

void CBackgroundStatus::Run() {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    changed_.wait(hold, [this] { return stop_ || phase_ == POSTED; });
    if (stop_) return;
    phase_ = ANSWERING;
    const SStatusTarget target = target_;
    // Asking with the lock released keeps Query from blocking for as long as the source takes to
    // answer.
    hold.unlock();
    SPlayerStatus answer;
    const bool answered = source_->Ask(target, &answer);
    hold.lock();
    answered_ = answered;
    answer_ = answer;
    phase_ = DONE;
    changed_.notify_all();
  }
}
