// TOVI Theme Studio
// The status of a media player on the session bus: against a private bus with test players on
// it (answering, without a track, without a length, never answering, several at once), without
// any bus, with a bus that is not there or never answers; and the music screen following a player
// that answers, freezes, quits or never answers, its keys never waiting for a question out.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gatestatus.h"
#include "media/backgroundstatus.h"
#include "media/mprisstatus.h"
#include "mediaprobe.h"
#include "privatebus.h"
#include "support/apptest.h"

namespace {

using Clock = std::chrono::steady_clock;

// What a query is allowed besides its budget: scheduling on a loaded machine.
constexpr auto kSlack = std::chrono::milliseconds(150);
// Given a chrono type so that it adds to kSlack, which is in milliseconds, without conversion by
// hand.
constexpr auto kBudget = std::chrono::microseconds(CMprisStatus::kBudgetUs);

// One player to start on the private bus: the short name, without the MPRIS prefix, and the
// command-line switches that shape its answers.
struct SPlayerSpec {
  const char* name;
  std::vector<std::string> options;
};

// Runs one query and gives how long it took.
Clock::duration TimedQuery(CMprisStatus& mpris, SPlayerStatus* status, bool* answered) {
  // A steady clock, so that a change of the system time cannot distort the measured duration.
  const Clock::time_point start = Clock::now();
  *answered = mpris.Query(status);
  return Clock::now() - start;
}

}  // namespace

// Positions come back in milliseconds and lengths in seconds, so 61 s of 180 s is 61000 and 180. A
// player without a track still counts as an answer, with -1 for both values, unlike a query that
// fails. The last case shows that the first name in order is chosen even when it is silent: the
// query does not move on to "bbb".
TEST(MprisStatus, AnswersOfTestPlayers) {
  const struct {
    const char* name;
    std::vector<SPlayerSpec> players;
    const char* chosen;  // TOVI_MPRIS_PLAYER, or null
    bool answered;
    int position, length;
  } cases[] = {
      {"a player at 61 s of 180 s",
       {{"tovitest", {"--position", "61", "--length", "180"}}},
       nullptr,
       true,
       61000,
       180},
      {"no track", {{"tovitest", {"--no-track"}}}, nullptr, true, -1, -1},
      {"empty metadata", {{"tovitest", {"--empty"}}}, nullptr, true, -1, -1},
      {"a stream without a length",
       {{"tovitest", {"--position", "61", "--no-length"}}},
       nullptr,
       true,
       61000,
       -1},
      {"a length as an unsigned number",
       {{"tovitest", {"--position", "2", "--length", "200", "--length-type", "t"}}},
       nullptr,
       true,
       2000,
       200},
      {"the first in name order",
       {{"zeta", {"--position", "10"}}, {"alpha", {"--position", "20"}}},
       nullptr,
       true,
       20000,
       180},
      {"the one the variable names",
       {{"alpha", {"--position", "20"}}, {"zeta", {"--position", "10"}}},
       "zeta",
       true,
       10000,
       180},
      {"the variable with the full name",
       {{"alpha", {"--position", "20"}}, {"zeta", {"--position", "10"}}},
       "org.mpris.MediaPlayer2.zeta",
       true,
       10000,
       180},
      {"the variable names a player that is not there",
       {{"alpha", {"--position", "20"}}},
       "absent",
       false,
       0,
       0},
      {"no player on the bus", {}, nullptr, false, 0, 0},
      {"a player that never answers", {{"hung", {"--silent"}}}, nullptr, false, 0, 0},
      {"a player that never answers before one that does",
       {{"aaa", {"--silent"}}, {"bbb", {"--position", "5"}}},
       nullptr,
       false,
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CEnvironment environment;
    // A value inherited from the caller's environment would otherwise pick the player in the cases
    // that leave the choice to name order.
    environment.Unset(CMprisStatus::kPlayerVariable);
    // A new bus per case, so players of an earlier case cannot be found by a later one.
    CPrivateBus bus;
    // GTEST_SKIP returns from the whole test, so the remaining cases are not run either.
    if (bus.address().empty()) GTEST_SKIP() << bus.error();
    for (const SPlayerSpec& player : c.players) {
      ASSERT_TRUE(bus.StartPlayer(player.name, player.options)) << bus.error();
    }
    if (c.chosen != nullptr) environment.Set(CMprisStatus::kPlayerVariable, c.chosen);
    CMprisStatus mpris;
    // Values that no case expects, so a failed query that writes to the status is noticed.
    SPlayerStatus status{1234, 5678};
    bool answered = false;
    const Clock::duration took = TimedQuery(mpris, &status, &answered);
    EXPECT_EQ(answered, c.answered);
    if (c.answered) {
      EXPECT_EQ(status.position, c.position);
      EXPECT_EQ(status.length, c.length);
    } else {
      EXPECT_EQ(status.position, 1234) << "left alone";
      EXPECT_EQ(status.length, 5678);
    }
    // Applies to the silent players too: giving up must take no longer than the budget plus the
    // slack.
    EXPECT_LT(took, kBudget + kSlack);
  }
}

TEST(MprisStatus, NoBusToAsk) {
  CEnvironment environment;
  // Declared outside the loop so that it is still listening when the last case connects.
  CSilentSocket silent;
  ASSERT_TRUE(silent.ok());
  const struct {
    const char* name;
    const char* address;  // null: the variable unset
  } cases[] = {
      {"the variable unset", nullptr},
      {"the variable empty", ""},
      {"a socket that is not there", "unix:path=/nonexistent/tovi/bus"},
      {"an address that means nothing", "nonsense"},
      {"a socket that never answers", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The address is made at run time, so this row holds null and is recognised by its name. The
    // check has to come before the null check, which would unset the variable instead.
    if (std::strcmp(c.name, "a socket that never answers") == 0) {
      environment.Set("DBUS_SESSION_BUS_ADDRESS", silent.address());
    } else if (c.address == nullptr) {
      environment.Unset("DBUS_SESSION_BUS_ADDRESS");
    } else {
      environment.Set("DBUS_SESSION_BUS_ADDRESS", c.address);
    }
    // Made anew for each case, so no connection can carry over from the previous address.
    CMprisStatus mpris;
    SPlayerStatus status;
    bool answered = true;
    const Clock::duration took = TimedQuery(mpris, &status, &answered);
    EXPECT_FALSE(answered);
    EXPECT_LT(took, kBudget + kSlack);
  }
}

// One CMprisStatus goes through a live bus, a vanished bus and a new bus. This shows that a kept
// connection is dropped once it is dead and that the address is looked up again.
TEST(MprisStatus, FollowsTheBusItIsPointedAt) {
  CMprisStatus mpris;
  SPlayerStatus status;
  {
    // The inner block ends this bus before the query that has to fail.
    CPrivateBus first;
    if (first.address().empty()) GTEST_SKIP() << first.error();
    ASSERT_TRUE(first.StartPlayer("one", {"--position", "7"})) << first.error();
    ASSERT_TRUE(mpris.Query(&status));
    EXPECT_EQ(status.position, 7000);
    // The connection is kept: a second query on it.
    ASSERT_TRUE(mpris.Query(&status));
    EXPECT_EQ(status.position, 7000);
  }
  // The bus is gone: no answer, and no hang.
  EXPECT_FALSE(mpris.Query(&status));
  CPrivateBus second;
  // An assertion rather than a skip: the first bus did start, so a failure here is not for want of
  // a bus on this machine.
  ASSERT_FALSE(second.address().empty()) << second.error();
  // A position other than the first player's 7 s, because status still holds 7000 and a stale
  // value would pass otherwise.
  ASSERT_TRUE(second.StartPlayer("two", {"--position", "9"})) << second.error();
  ASSERT_TRUE(mpris.Query(&status));
  EXPECT_EQ(status.position, 9000);
}

namespace {

class MusicFollowsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    UseProbeSkin();
    bus = std::make_unique<CPrivateBus>();
    // Skipping in SetUp leaves out the test body, but TearDown still runs, so the skin is dropped
    // in that case too.
    if (bus->address().empty()) GTEST_SKIP() << bus->error();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the bus goes first, and the skin is dropped while the application
    // set up by AppTest is still there.
    bus.reset();
    DropProbeSkin();
    AppTest::TearDown();
  }

  static void Open() {
    theApp.musicPlayer.play("root/sd/music/a.mp3");
    theApp.SetView(VIEW_MUSICPLAY);
    ASSERT_EQ(theApp.currentViewMode, VIEW_MUSICPLAY);
  }
  static std::string Time() { return ReadStrip(&Pixel, PROBE_MUSIC_LARGE, 66, 0, 210); }
  static int Bar() { return CountOnRow(ProbePixel(PROBE_MUSIC, MUSIC_BAR), 167); }
  static int Volume() { return CountOnRow(ProbePixel(PROBE_MUSIC, MUSIC_VOLUME), 102); }
  static int CountOnRow(Uint16 pixel, int y) {
    int count = 0;
    for (int x = 0; x < 320; ++x) count += Pixel(x, y) == pixel;
    return count;
  }
  // Lets the question out come back (answered or not, within its budget), then the next tick of
  // the screen's timer shows it.
  static void NextTick() {
    ASSERT_TRUE(theApp.desktopStatus.Settle(kSettle));
    CFakeClock::Advance(1000);
    Run();
  }

  static constexpr std::chrono::seconds kSettle{10};
  std::unique_ptr<CPrivateBus> bus;
};

}  // namespace

TEST_F(MusicFollowsTest, ThePlayerOnTheBus) {
  ASSERT_TRUE(bus->StartPlayer("tovitest", {"--position", "61", "--length", "180"}))
      << bus->error();
  Open();
  EXPECT_EQ(Time(), "00:32/01:36") << "the first frame waits for no answer";
  NextTick();
  EXPECT_EQ(Time(), "01:01/03:00");
  EXPECT_EQ(Bar(), 338 * 283 / 1000);
}

TEST_F(MusicFollowsTest, APlayerThatNeverAnswers) {
  ASSERT_TRUE(bus->StartPlayer("hung", {"--silent"})) << bus->error();
  Open();
  EXPECT_EQ(Time(), "00:32/01:36");
  EXPECT_EQ(Bar(), 94);
  // A redraw waits for no question: well within the budget of one.
  const Clock::time_point start = Clock::now();
  theApp.currentView->OnDraw(theApp.screen);
  EXPECT_LT(Clock::now() - start, 2 * kBudget + kSlack);
  EXPECT_EQ(Time(), "00:32/01:36");
  // The question unanswered within its budget counts as no player.
  NextTick();
  EXPECT_EQ(Time(), "00:32/01:36");
}

TEST_F(MusicFollowsTest, APlayerThatFreezesAndGoesOn) {
  pid_t player = -1;
  ASSERT_TRUE(bus->StartPlayer("tovitest", {"--position", "61", "--length", "180"}, &player))
      << bus->error();
  Open();
  NextTick();
  ASSERT_EQ(Time(), "01:01/03:00");
  ASSERT_EQ(kill(player, SIGSTOP), 0);
  // The question out may have had its answer before the player stopped; the one after it not.
  NextTick();
  NextTick();
  EXPECT_EQ(Time(), "00:32/01:36");
  for (const int volume : {57, 63, 69}) {
    PressKeys("ff");
    EXPECT_EQ(Volume(), volume);
    EXPECT_EQ(Time(), "00:32/01:36");
  }
  ASSERT_EQ(kill(player, SIGCONT), 0);
  NextTick();
  NextTick();
  EXPECT_EQ(Time(), "01:01/03:00");
}

TEST_F(MusicFollowsTest, APlayerThatQuits) {
  pid_t player = -1;
  ASSERT_TRUE(bus->StartPlayer("tovitest", {"--position", "61", "--length", "180"}, &player))
      << bus->error();
  Open();
  NextTick();
  ASSERT_EQ(Time(), "01:01/03:00");
  bus->EndPlayer(player);
  NextTick();
  NextTick();
  EXPECT_EQ(Time(), "00:32/01:36");
  ASSERT_TRUE(bus->StartPlayer("another", {"--position", "5", "--length", "60"})) << bus->error();
  NextTick();
  NextTick();
  EXPECT_EQ(Time(), "00:05/01:00");
}

TEST_F(MusicFollowsTest, KeysNeverWaitForTheQuestionOut) {
  CGateStatus gate;
  CBackgroundStatus background(&gate);
  theApp.musicPlayer.setStatusSource(&background);
  Open();
  ASSERT_TRUE(gate.WaitForQuestion());
  for (const int volume : {57, 63, 69}) {
    PressKeys("ff");
    EXPECT_EQ(Volume(), volume);
    EXPECT_EQ(Time(), "00:32/01:36");
  }
  EXPECT_EQ(gate.Questions().size(), 1u) << "one question at a time";
  gate.Open(SPlayerStatus{61000, 180});
  ASSERT_TRUE(background.Settle(kSettle));
  CFakeClock::Advance(1000);
  Run();
  EXPECT_EQ(Time(), "01:01/03:00");
  for (const CGateStatus::SQuestion& question : gate.Questions()) {
    EXPECT_NE(question.thread, std::this_thread::get_id());
    EXPECT_FALSE(question.gaveUp);
  }
  // The question the tick put out goes back before the gate goes.
  gate.Open(std::nullopt);
  ASSERT_TRUE(background.Settle(kSettle));
  theApp.musicPlayer.setStatusSource(&theApp.desktopStatus);
}

TEST_F(MusicFollowsTest, NoBus) {
  bus.reset();  // puts the variable back as AppTest left it: unset
  // Makes sure that no session bus of the machine running the test can answer in place of the
  // missing one.
  ASSERT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
  Open();
  EXPECT_EQ(Time(), "00:32/01:36");
}
