// TOVI Theme Studio
// The background query of the player models: questions put on a thread of their own, one at a
// time, to the target the environment named when each was put; the latest answer shown for two
// seconds from its question, the fixed status in its place before, after and for a question that
// went unanswered.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "gatestatus.h"
#include "media/backgroundstatus.h"
#include "support/environment.h"
#include "support/fakeclock.h"

namespace {

constexpr std::chrono::seconds kSettle{5};

class BackgroundStatus : public ::testing::Test {
 protected:
  void SetUp() override {
    CFakeClock::Install();
    environment.Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tovi-bus");
    environment.Set(CBusStatus::kPlayerVariable, "vlc");
  }
  void TearDown() override { CFakeClock::Uninstall(); }

  // The position shown, in seconds; -1 for the fixed status.
  static int Shown(CBackgroundStatus& background) {
    SPlayerStatus status{-7000, -7};
    return background.Query(&status) ? status.position / 1000 : -1;
  }

  CEnvironment environment;
  CGateStatus gate;
};

}  // namespace

TEST_F(BackgroundStatus, OneQuestionAtATimeOffTheAskingThread) {
  const std::thread::id loop = std::this_thread::get_id();
  CBackgroundStatus background(&gate);
  SPlayerStatus status{1234, 5678};
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(background.Query(&status)) << "no answer yet";
  EXPECT_EQ(status.position, 1234) << "left alone";
  EXPECT_EQ(status.length, 5678);
  ASSERT_TRUE(gate.WaitForQuestion());
  EXPECT_EQ(gate.Questions().size(), 1u);

  gate.Open(SPlayerStatus{61000, 180});
  ASSERT_TRUE(background.Settle(kSettle));
  ASSERT_TRUE(background.Query(&status));
  EXPECT_EQ(status.position, 61000);
  EXPECT_EQ(status.length, 180);
  // The next question is out, to the target named when it was put; while it is, no other is.
  ASSERT_TRUE(gate.WaitForQuestion());
  environment.Set(CBusStatus::kPlayerVariable, "mpv");
  EXPECT_TRUE(background.Query(&status));
  EXPECT_EQ(gate.Questions().size(), 2u);

  gate.Open(std::nullopt);
  ASSERT_TRUE(background.Settle(kSettle));
  EXPECT_FALSE(background.Query(&status)) << "the latest question went unanswered";
  ASSERT_TRUE(gate.WaitForQuestion());
  gate.Open(std::nullopt);
  ASSERT_TRUE(background.Settle(kSettle));

  const std::vector<CGateStatus::SQuestion> questions = gate.Questions();
  ASSERT_EQ(questions.size(), 3u);
  const char* players[] = {"vlc", "vlc", "mpv"};
  for (size_t i = 0; i < questions.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(questions[i].thread, loop);
    EXPECT_FALSE(questions[i].gaveUp);
    EXPECT_EQ(questions[i].target.address, "unix:path=/nonexistent/tovi-bus");
    EXPECT_EQ(questions[i].target.player, players[i]);
  }
}

TEST_F(BackgroundStatus, AnAnswerHoldsForTwoSecondsFromItsQuestion) {
  // Each step moves the clock on, asks (a new question goes out when none is) and reads what is
  // shown; then the question out is answered with a position, left unanswered, or held.
  enum Gate { HOLD, ANSWER, UNANSWERED };
  const struct {
    const char* name;
    uint32_t advanceMs;
    int shown;  // -1: the fixed status
    Gate gate;
    int position;  // for ANSWER
  } steps[] = {
      {"the first question: nothing yet", 0, -1, ANSWER, 1},
      {"its answer", 0, 1, HOLD, 0},
      {"two seconds on, the next question still out", 2000, 1, HOLD, 0},
      {"a moment later: too old", 1, -1, ANSWER, 4},
      {"a late answer is as old as its question", 0, -1, ANSWER, 5},
      {"the next answer", 0, 5, ANSWER, 6},
      {"five seconds without asking: too old", 5000, -1, ANSWER, 7},
      {"the answer to the question put then", 0, 7, UNANSWERED, 0},
      {"a question unanswered: the fixed status at once", 1, -1, ANSWER, 9},
      {"answered again", 500, 9, ANSWER, 10},
  };
  CBackgroundStatus background(&gate);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    CFakeClock::Advance(step.advanceMs);
    EXPECT_EQ(Shown(background), step.shown);
    if (step.gate == HOLD) continue;
    ASSERT_TRUE(gate.WaitForQuestion());
    gate.Open(step.gate == ANSWER ? std::optional<SPlayerStatus>({step.position * 1000, 100})
                                  : std::nullopt);
    ASSERT_TRUE(background.Settle(kSettle));
  }
  EXPECT_EQ(Shown(background), 10);
  ASSERT_TRUE(gate.WaitForQuestion());
  gate.Open(std::nullopt);
  ASSERT_TRUE(background.Settle(kSettle));
  for (const CGateStatus::SQuestion& question : gate.Questions()) EXPECT_FALSE(question.gaveUp);
}
