// TOVI Theme Studio
// AppTest: runs the real application object headless, one test at a time.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/mainmenuapp.h"
#include "support/environment.h"
#include "support/fakeclock.h"
#include "support/spyview.h"
#include "support/workdir.h"

// Each test gets a fresh working directory (a copy of Fixture()), a freshly constructed application
// object that has read the settings there, SDL started with the dummy video driver, the skin the
// settings name loaded, and the fake clock. Events pushed with the helpers go through the real
// MsgTurn. A media player playing on the desktop that runs the tests is out of reach: the session
// bus variables are unset until the test ends (a test may set them to a bus of its own).
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Path of a fixture folder copied into the working directory; "" for an empty one.
  virtual std::string Fixture() const { return ""; }

  // Makes `spy` the current screen without a switch, so it receives what the loop passes on.
  void UseSpy();
  // Shuts the application down and starts it again as SetUp does, in a fresh working directory.
  void Restart();
  // Ends the program and starts it again in the same working directory, as a new start of the
  // studio there does: what the old application saved is what the new one reads.
  static void RestartHere();

  static void PushKey(SDLKey key, bool down, SDLMod mod = KMOD_NONE);
  // A test's own letters for PressKeys, looked up before the common ones.
  using KeyLetters = std::initializer_list<std::pair<char, SDLKey>>;
  // Presses and releases, through the event loop, the key of each character of `keys`: a letter
  // of `letters`, else U D L X the arrows, M Menu (F10), P and N Page Up and Down; any other
  // character is the key of that character (lower-case letters, digits). Blanks only group; an
  // upper-case letter with no key fails the test, since it is a typo.
  static void PressKeys(const std::string& keys, KeyLetters letters = {});
  static void PushButton(int joystick, int button, bool down);
  static void PushAxis(int joystick, int axis, int value);
  static void PushUser(int code);
  static void PushQuit();
  // Runs `turns` turns of the event loop; returns true when one of them requested quit.
  static bool Run(int turns = 1);
  // The 16-bit pixel at (x, y) of the video surface.
  static Uint16 Pixel(int x, int y);

  // Runs `body` with standard output and error kept on the test's terminal even though the
  // application sends them to the null device.
  template <typename Body>
  static void KeepOutput(Body body) {
    const int out = SaveStream(1), err = SaveStream(2);
    body();
    RestoreStream(out, 1);
    RestoreStream(err, 2);
  }

  std::unique_ptr<CWorkdir> workdir;
  CSpyView spy;
  CEnvironment environment;

 private:
  static int SaveStream(int fd);
  static void RestoreStream(int saved, int fd);
};

// Destroys the application object and constructs it again in place, so it holds exactly what a
// program start gives it. Only while SDL is shut down and no screen is current.
void RenewApp();
