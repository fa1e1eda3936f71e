// TOVI Theme Studio
// CGateStatus: a bus source whose questions wait at a gate until the test lets them through.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "media/playerstatus.h"

class CGateStatus : public CBusStatus {
 public:
  // How long a question waits at the closed gate before it goes unanswered: only a question the
  // test cannot let through, one put on the test's own thread, waits that long.
  static constexpr std::chrono::seconds kGiveUp{5};

  struct SQuestion {
    SStatusTarget target;
    std::thread::id thread;  // the thread that put it
    bool gaveUp = false;     // nobody let it through
  };

  bool Ask(const SStatusTarget& target, SPlayerStatus* status) override {
    std::unique_lock<std::mutex> hold(lock_);
    const size_t index = questions_.size();
    questions_.push_back({target, std::this_thread::get_id()});
    ++waiting_;
    changed_.notify_all();
    const bool through = changed_.wait_for(hold, kGiveUp, [this] { return !passes_.empty(); });
    --waiting_;
    if (!through) {
      questions_[index].gaveUp = true;
      return false;
    }
    const std::optional<SPlayerStatus> answer = passes_.front();
    passes_.pop_front();
    if (answer) *status = *answer;
    return answer.has_value();
  }

  // Lets the question at the gate, or the next to come, through: answered with `answer`, or
  // unanswered without one.
  void Open(std::optional<SPlayerStatus> answer) {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      passes_.push_back(answer);
    }
    changed_.notify_all();
  }
  // Waits until a question waits at the gate; false when none came within kGiveUp.
  bool WaitForQuestion() {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, kGiveUp, [this] { return waiting_ > 0; });
  }
  // Every question put so far, in order.
  std::vector<SQuestion> Questions() {
    const std::lock_guard<std::mutex> hold(lock_);
    return questions_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::optional<SPlayerStatus>> passes_;
  int waiting_ = 0;
  std::vector<SQuestion> questions_;
};
