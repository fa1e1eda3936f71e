// TOVI Theme Studio
// Event loop: key and joystick mapping, the stick state machine, auto-repeat, timer and quitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/apptest.h"

using Log = std::vector<std::string>;

// Tests queue SDL events, let the loop take a number of turns with Run(n), and compare what the
// spy screen logged. Take() hands over the log and empties it, so each comparison covers only what
// came since the last one. Run() returns whether the loop was told to quit.
class InputTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    UseSpy();
  }
};

TEST_F(InputTest, KeysReachTheScreenAsConsoleButtons) {
  const struct {
    SDLKey key;
    int button;
  } cases[] = {
      {SDLK_UP, BTN_UP},       {SDLK_i, BTN_UP},
      {SDLK_DOWN, BTN_DOWN},   {SDLK_k, BTN_DOWN},
      {SDLK_LEFT, BTN_LEFT},   {SDLK_j, BTN_LEFT},
      {SDLK_RIGHT, BTN_RIGHT}, {SDLK_l, BTN_RIGHT},
      {SDLK_F10, BTN_MENU},    {SDLK_BACKSPACE, BTN_MENU},
      {SDLK_HOME, BTN_MENU},   {SDLK_v, BTN_MENU},
      {SDLK_c, BTN_MARK},      {SDLK_PAGEUP, BTN_L},
      {SDLK_q, BTN_L},         {SDLK_PAGEDOWN, BTN_R},
      {SDLK_e, BTN_R},         {SDLK_a, BTN_A},
      {SDLK_s, BTN_B},         {SDLK_SPACE, BTN_B},
      {SDLK_z, BTN_BACK},      {SDLK_ESCAPE, BTN_BACK},
      {SDLK_w, BTN_OPTION},    {SDLK_f, BTN_VOLUP},
      {SDLK_d, BTN_VOLDOWN},   {SDLK_RETURN, BTN_ENTER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    PushKey(c.key, true);
    PushKey(c.key, false);
    // One turn handles one event, so press and release need two turns, and neither may end the
    // loop.
    EXPECT_FALSE(Run(2));
    const std::string b = std::to_string(c.button);
    EXPECT_EQ(spy.Take(), (Log{"down" + b, "up" + b}));
  }
  // Keys outside the table, and key releases of desktop commands, reach no handler.
  PushKey(SDLK_x, true);
  PushKey(SDLK_F11, false);
  PushKey(SDLK_F8, false);
  Run(3);
  EXPECT_EQ(spy.Take(), Log{});
  // Keys never count as a held joystick button.
  PushKey(SDLK_UP, true);
  Run();
  // Auto-repeat works from the held joystick button, so a key that is down does not start it.
  EXPECT_EQ(theApp.buttonReleased, 1);
}

TEST_F(InputTest, JoystickButtonsAreMappedForEveryJoystick) {
  const int console[] = {BTN_A, BTN_OPTION, BTN_BACK,    BTN_B,     BTN_MARK, BTN_MENU,
                         BTN_L, BTN_R,      BTN_VOLDOWN, BTN_VOLUP, BTN_ENTER};
  for (int pc = 0; pc < 13; ++pc) {
    SCOPED_TRACE(pc);
    // Buttons past the 11 mapped ones keep their number: 11 arrives as "down11". The remainder by
    // 3 spreads the buttons over joysticks 0 to 2.
    const std::string b = std::to_string(pc < 11 ? console[pc] : pc);
    PushButton(pc % 3, pc, true);
    PushButton(pc % 3, pc, false);
    Run(2);
    EXPECT_EQ(spy.Take(), (Log{"down" + b, "up" + b}));
  }
}

// Every cell of the stick table, reached from each start state through real axis events.
TEST_F(InputTest, AxisTableDrivesTheDirectionState) {
  // Indexed by axis, zone and start state. States run counter-clockwise from 0 = up over 2 = left,
  // 4 = down and 6 = right, odd ones are diagonals and 8 is the centre. For example, axis 1 pushed
  // down (zone 2) from left (2) gives 3, down-left.
  const int expected[2][3][9] = {
      {{1, 1, 2, 3, 3, 3, 2, 1, 2}, {0, 0, 8, 4, 4, 4, 8, 0, 8}, {7, 7, 6, 5, 5, 5, 6, 7, 6}},
      {{0, 1, 1, 1, 0, 7, 7, 7, 0}, {8, 2, 2, 2, 8, 6, 6, 6, 8}, {4, 3, 3, 3, 4, 5, 5, 5, 4}},
  };
  const int zoneValue[3] = {-32768, 0, 32767};
  for (int axis = 0; axis < 2; ++axis) {
    for (int zone = 0; zone < 3; ++zone) {
      for (int from = 0; from <= 8; ++from) {
        SCOPED_TRACE(testing::Message() << "axis " << axis << " zone " << zone << " from " << from);
        // The state is planted directly, so every cell is tested without first steering the stick
        // there.
        theApp.axisState[1] = static_cast<uint8_t>(from);
        PushAxis(1, axis, zoneValue[zone]);
        Run();
        const int to = expected[axis][zone][from];
        EXPECT_EQ(theApp.axisState[1], to);
        Log want;
        // The centre is no button: leaving it sends only a down, returning to it only an up, and
        // an unchanged state sends nothing.
        if (to != from && to != 8) want.push_back("down" + std::to_string(to));
        if (to != from && from != 8) want.push_back("up" + std::to_string(from));
        EXPECT_EQ(spy.Take(), want);
      }
    }
  }
}

TEST_F(InputTest, AxisZoneBoundaries) {
  // The centre zone is not symmetric: it runs from -3000 to 2999, so 3000 already counts as right.
  const struct {
    int value;
    int state;  // on axis 0 from the centre
  } cases[] = {{-3001, BTN_LEFT}, {-3000, BTN_NONE}, {2999, BTN_NONE}, {3000, BTN_RIGHT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // The state outlives the event, so without this reset a case would start from the direction
    // the last one reached.
    theApp.axisState[0] = BTN_NONE;
    PushAxis(0, 0, c.value);
    Run();
    EXPECT_EQ(theApp.axisState[0], c.state);
  }
}

TEST_F(InputTest, StickMovesSendDownBeforeUp) {
  PushAxis(0, 1, -32768);  // up
  PushAxis(0, 0, -32768);  // up-left
  PushAxis(0, 1, 0);       // left
  PushAxis(0, 0, 0);       // centre
  Run(4);
  // Each change presses the new direction before letting go of the old: up to up-left is "down1",
  // "up0". The last move ends in the centre and sends only "up2".
  EXPECT_EQ(spy.Take(), (Log{"down0", "down1", "up0", "down2", "up1", "up2"}));
  // The last synthesised event was a release, so nothing counts as held.
  EXPECT_EQ(theApp.buttonReleased, 1);
}

TEST_F(InputTest, OtherAxesAndHighJoysticksAreIgnored) {
  PushAxis(0, 2, -32768);
  PushAxis(0, 3, 32767);
  Run(2);
  EXPECT_EQ(spy.Take(), Log{});
}

TEST_F(InputTest, HeldStickRepeatsAfter400ThenEvery50ms) {
  PushAxis(0, 1, -32768);
  Run();
  EXPECT_EQ(spy.Take(), Log{"down0"});
  // Time moves only through Advance, so both edges are exact: nothing at 399 ms, a repeat at 400,
  // nothing 49 ms later, the next at 50. Repeats are further downs with no up between them.
  CFakeClock::Advance(399);
  Run();
  EXPECT_EQ(spy.Take(), Log{});
  CFakeClock::Advance(1);
  Run();
  EXPECT_EQ(spy.Take(), Log{"down0"});
  CFakeClock::Advance(49);
  Run();
  EXPECT_EQ(spy.Take(), Log{});
  CFakeClock::Advance(1);
  Run();
  EXPECT_EQ(spy.Take(), Log{"down0"});
  // Releasing stops the repeat.
  PushAxis(0, 1, 0);
  Run();
  EXPECT_EQ(spy.Take(), Log{"up0"});
  CFakeClock::Advance(1000);
  Run(3);
  EXPECT_EQ(spy.Take(), Log{});
}

TEST_F(InputTest, RepeatWaitsForAnEmptyQueue) {
  PushButton(0, 3, true);  // BTN_B, never repeats
  PushAxis(0, 0, -32768);  // left, held
  Run(2);
  spy.Take();
  // Past the 400 ms delay, so a repeat of left is already due when the unrelated event is queued.
  CFakeClock::Advance(500);
  PushUser(7);  // an unrelated event: this turn handles it and does not repeat
  Run();
  EXPECT_EQ(spy.Take(), Log{"event24"});
  Run();
  EXPECT_EQ(spy.Take(), Log{"down2"});
}

TEST_F(InputTest, RepeatingButtonsDependOnTheScreen) {
  // By the button mapping, 0 and 1 are A and OPTION, which repeat in mode 17 but not in modes 1
  // and 22 respectively. 6 and 7 are L and R, which repeat in mode 22, and L does not in mode 17.
  const struct {
    int pcButton;
    int mode;
    bool repeats;
  } cases[] = {
      {0, 17, true}, {0, 1, false},  {1, 17, true},  {1, 22, false}, {6, 22, true},
      {7, 22, true}, {6, 17, false}, {3, 17, false}, {5, 22, false}, {10, 17, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pc button " << c.pcButton << " mode " << c.mode);
    spy.mode = c.mode;
    PushButton(0, c.pcButton, true);
    Run();
    spy.Take();
    CFakeClock::Advance(400);
    Run();
    EXPECT_EQ(spy.Take().size(), c.repeats ? 1u : 0u);
    // Ends the hold, so the button cannot repeat into the next case; the Take() after it discards
    // the "up".
    PushButton(0, c.pcButton, false);
    Run();
    spy.Take();
  }
}

TEST_F(InputTest, TimerDropsMissedTicks) {
  theApp.AddTimer(100);
  Run();
  EXPECT_EQ(spy.Take(), Log{});
  CFakeClock::Advance(100);
  Run();
  EXPECT_EQ(spy.Take(), Log{"timer"});
  // The loop was held up for a second: one tick, and the next 100 ms after it.
  CFakeClock::Advance(1000);
  // Three turns at time 1100 give a single tick, not ten. The next is due at 1200, counted from
  // the late tick.
  Run(3);
  EXPECT_EQ(spy.Take(), Log{"timer"});
  CFakeClock::Advance(99);
  Run();
  EXPECT_EQ(spy.Take(), Log{});
  CFakeClock::Advance(1);
  Run();
  EXPECT_EQ(spy.Take(), Log{"timer"});
  theApp.RemoveTimer();
  CFakeClock::Advance(500);
  Run();
  EXPECT_EQ(spy.Take(), Log{});
}

// A held timer waits for the designer: the next key or button pressed or stick moved starts it
// again; a release, a mouse or a window event does not; a new timer ends the hold.
TEST_F(InputTest, HeldTimerWaitsForTheNextInput) {
  theApp.AddTimer(100);
  theApp.HoldTimerUntilInput();
  CFakeClock::Advance(1000);
  PushUser(7);
  PushKey(SDLK_x, false);
  PushButton(0, 0, false);
  Run(4);
  EXPECT_EQ(spy.Take(), (Log{"event" + std::to_string(SDL_USEREVENT), "up12"}));
  PushKey(SDLK_x, true);
  Run();
  spy.Take();
  CFakeClock::Advance(100);
  Run();
  EXPECT_EQ(spy.Take(), Log{"timer"});

  theApp.HoldTimerUntilInput();
  theApp.RemoveTimer();
  PushAxis(0, 0, 20000);
  PushAxis(0, 0, 0);
  Run(2);
  spy.Take();
  CFakeClock::Advance(1000);
  Run();
  EXPECT_EQ(spy.Take(), Log{}) << "removed, the timer stays off";
  theApp.AddTimer(50);
  theApp.HoldTimerUntilInput();
  theApp.AddTimer(60);
  CFakeClock::Advance(60);
  Run();
  EXPECT_EQ(spy.Take(), Log{"timer"});
  theApp.RemoveTimer();
}

TEST_F(InputTest, UserEvent1000TicksAtOnce) {
  // No timer is set here: the code 1000 alone makes this a tick, while 999 reaches the screen as
  // an ordinary user event.
  PushUser(1000);
  PushUser(999);
  Run(2);
  EXPECT_EQ(spy.Take(), (Log{"timer", "event24"}));
}

TEST_F(InputTest, QuitConditions) {
  const struct {
    const char* name;
    bool terminate;
    void (*push)();
    bool quits;
    // Input that quits is swallowed: the screen gets no button for it. With terminate off, the
    // same q arrives as button 10 and button 8 as 17.
    Log reaches;
  } cases[] = {
      {"window closed", false, [] { PushQuit(); }, true, {}},
      {"ctrl+c", false, [] { PushKey(SDLK_c, true, KMOD_LCTRL); }, true, {}},
      {"right ctrl+c", false, [] { PushKey(SDLK_c, true, KMOD_RCTRL); }, true, {}},
      {"plain c", false, [] { PushKey(SDLK_c, true); }, false, {"down9"}},
      {"q without terminate", false, [] { PushKey(SDLK_q, true); }, false, {"down10"}},
      {"q with terminate", true, [] { PushKey(SDLK_q, true); }, true, {}},
      {"button 8 with terminate", true, [] { PushButton(0, 8, true); }, true, {}},
      {"button 8 of joystick 1", true, [] { PushButton(1, 8, true); }, false, {"down17"}},
      {"button 8 without terminate", false, [] { PushButton(0, 8, true); }, false, {"down17"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set for each case, because theApp keeps the flag from the one before.
    theApp.terminateEnabled = c.terminate;
    c.push();
    EXPECT_EQ(Run(), c.quits);
    EXPECT_EQ(spy.Take(), c.reaches);
  }
}

TEST_F(InputTest, MsgProcReturnsAtTheEndOfTheQuitTurn) {
  PushKey(SDLK_UP, true);
  PushQuit();
  PushKey(SDLK_DOWN, true);
  theApp.MsgProc();
  EXPECT_EQ(spy.Take(), Log{"down0"});
  // The event after the quit is still queued.
  SDL_Event left;
  // Polling also removes the event from the queue.
  ASSERT_EQ(SDL_PollEvent(&left), 1);
  EXPECT_EQ(left.type, SDL_KEYDOWN);
}

TEST_F(InputTest, F12EndsTheProcessAtOnce) {
  // The application object runs the photo loader thread; a forked child would not have it, so
  // the child starts the test binary afresh.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        spy.OnKeyDown(theApp.screen, SDLK_F12);
        std::_Exit(3);
      },
      testing::ExitedWithCode(0), "");
}
