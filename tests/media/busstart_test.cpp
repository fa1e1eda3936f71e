// TOVI Theme Studio
// The window opens whatever the session bus does: a bus that takes the connection and never
// answers, named by the variable or found in the runtime folder, is kept away from SDL's start,
// and the variable is left as it was for the player models; a bus that answers, or none, changes
// nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/mainmenuapp.h"
#include "privatebus.h"
#include "support/environment.h"
#include "support/workdir.h"

namespace {

// Far beyond any start, short of the test's own time limit: a start that waits on the bus
// without end is ended by the alarm instead.
constexpr unsigned kHangSeconds = 20;

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// In the child of a death test, where SDL has never started: opens the window, then exits with
// 0 when the bus variable is as it was before, 2 when not.
[[noreturn]] void OpenTheWindow() {
  alarm(kHangSeconds);
  const std::optional<std::string> before = Variable("DBUS_SESSION_BUS_ADDRESS");
  const CWorkdir dir;
  theApp.SDL_Initialize();
  const bool kept = Variable("DBUS_SESSION_BUS_ADDRESS") == before;
  theApp.SDL_Exitialize(-1);
  std::_Exit(kept ? 0 : 2);
}

}  // namespace

TEST(StartUpBesideABus, TheWindowOpensWhateverTheBusDoes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CSilentSocket silent;
  ASSERT_TRUE(silent.ok());
  const std::string runtime = testing::TempDir() + "/tovi-runtime-" + std::to_string(getpid());
  enum Bus { SILENT, SILENT_IN_RUNTIME, ANSWERS, EMPTY, NONE };
  const struct {
    const char* name;
    Bus bus;
  } cases[] = {
      {"the variable names a bus that never answers", SILENT},
      {"the variable unset, the runtime folder's bus never answers", SILENT_IN_RUNTIME},
      {"a bus that answers", ANSWERS},
      {"the variable empty", EMPTY},
      {"no bus at all", NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CEnvironment environment;
    environment.Unset("DBUS_SESSION_BUS_ADDRESS");
    environment.Unset("XDG_RUNTIME_DIR");
    std::optional<CPrivateBus> bus;
    std::optional<CSilentSocket> runtimeBus;
    switch (c.bus) {
      case SILENT:
        environment.Set("DBUS_SESSION_BUS_ADDRESS", silent.address());
        break;
      case SILENT_IN_RUNTIME:
        ASSERT_TRUE(mkdir(runtime.c_str(), 0700) == 0 || errno == EEXIST);
        runtimeBus.emplace(runtime + "/bus");
        ASSERT_TRUE(runtimeBus->ok());
        environment.Set("XDG_RUNTIME_DIR", runtime);
        break;
      case ANSWERS:
        bus.emplace();
        if (bus->address().empty()) GTEST_SKIP() << bus->error();
        break;
      case EMPTY:
        environment.Set("DBUS_SESSION_BUS_ADDRESS", "");
        break;
      case NONE:
        break;
    }
    EXPECT_EXIT(OpenTheWindow(), testing::ExitedWithCode(0), "");
  }
  rmdir(runtime.c_str());
}
