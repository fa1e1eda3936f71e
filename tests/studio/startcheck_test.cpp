// TOVI Theme Studio
// The skin check without F11: at start and when the system settings screen puts another skin in
// force; F8 held back while the check finds errors and written on a second F8; the message panel
// scrolled with Shift+Page Up and Down, its errors first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/menuapp.h"
#include "menus/systemview.h"
#include "skin/skincheck.h"
#include "skin/skinpackage.h"
#include "studiotest.h"
#include "support/probepicture.h"

namespace fs = std::filesystem;

namespace {

// Ember with an icon sheet that divides into no cells, under the name `name`.
void MakeBrokenSkin(const std::string& name) {
  const fs::path skin = "skin/" + name;
  fs::copy("skin/Ember", skin, fs::copy_options::recursive);
  fs::remove(skin / "imgmain/button.png");
  SaveBmp(skin / "imgmain/button.bmp", 605, 169, [](int, int) { return 0x806040u; });
}

// A key no screen reads, which the check finds before any picture: a warning.
void AddMisspeltKey(const std::string& name) {
  std::ofstream("skin/" + name + "/skin.ini", std::ios::app) << "\n[main]\nicondelya=3\n";
}

// What `skintool check` prints for the skin, line by line.
std::string CheckLines(const std::string& name) {
  CSkinCheck check;
  check.Run(name);
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  check.WriteLines(out);
  std::fclose(out);
  const std::string lines(text, size);
  std::free(text);
  return lines;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

}  // namespace

class StartCheckTest : public StudioTest {
 protected:
  // A new start of the studio in this working directory with `settings` as root/common.ini, on
  // the credits screen, as the program's entry starts it.
  void StartWith(const std::string& settings) {
    workdir->Write("root/common.ini", settings);
    RestartHere();
    Studio().Attach(theApp);
    // The settings as the entry finds them: the harness loaded the skin once already, which drops
    // a package that cannot be read from the settings in force.
    theApp.ReadConfig();
    theApp.config.skinEffect = 0;
    Studio().overlay.KeepPresented(true);
    SOptions options;
    options.startView = VIEW_CREDITS;
    StartShell(options);
  }

  static bool PanelShown() {
    const SDL_Rect panel = Studio().overlay.MessageRect();
    return Studio().overlay.MessageVisible() &&
           Differences(Window(), theApp.screen, panel) > panel.w * panel.h / 2;
  }
};

TEST_F(StartCheckTest, TheSkinInUseIsCheckedAtStart) {
  MakeBrokenSkin("Mine");
  fs::copy("skin/Ember", "skin/Clean", fs::copy_options::recursive);
  // A package cut short: the load leaves it out of the settings in force.
  UseSkin("Ember");
  ASSERT_TRUE(theApp.SkinExport());
  fs::rename("skin/Ember.vqs", "skin/Cut.vqs");
  fs::resize_file("skin/Cut.vqs", 100);
  const struct {
    const char* name;
    std::string settings;
    std::string title;  // "" when no panel shows
    std::string first;  // the start of the line after the title
    bool lasting;
    const char* report;  // the report file beside the skin, null when none is written
  } cases[] = {
      {"a broken folder", "[skin]\nuse=1\nname=Mine\n", "Skin check: Mine",
       "1 error, 0 warnings, listed in skin/Mine.check.txt", true, "Mine"},
      {"a damaged package", "[skin]\nuse=1\nname=Cut.vqs\n", "Skin check: Cut.vqs", "1 error", true,
       "Cut.vqs"},
      {"a clean skin", "[skin]\nuse=1\nname=Clean\n", "Skin check: Clean", "No findings", false,
       nullptr},
      {"the default theme", "[skin]\nuse=0\nname=Mine\n", "", "", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A report left by an earlier run goes when the skin checks clean.
    std::ofstream("skin/Clean.check.txt") << "error: an old finding\n";
    StartWith(c.settings);
    ASSERT_EQ(theApp.currentViewMode, VIEW_CREDITS);
    if (c.title.empty()) {
      EXPECT_FALSE(Studio().overlay.MessageVisible()) << ShownText();
      EXPECT_EQ(Differences(Window(), theApp.screen), 0);
      continue;
    }
    ASSERT_TRUE(PanelShown()) << Studio().overlay.MessageVisible() << ShownText();
    const auto shown = Studio().overlay.ShownLines();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], c.title);
    EXPECT_TRUE(StartsWith(shown[1], c.first)) << ShownText();
    EXPECT_EQ(Studio().overlay.Message().lasting, c.lasting);
    if (c.report != nullptr) {
      const std::string report = "skin/" + fs::path(c.report).stem().string() + ".check.txt";
      EXPECT_EQ(workdir->Read(report), CheckLines(c.report));
      EXPECT_NE(ShownText().find("error: "), std::string::npos) << ShownText();
    } else {
      EXPECT_FALSE(fs::exists("skin/Clean.check.txt"));
      CFakeClock::Advance(CStudioOverlay::kGoodNewsMs);
      Run();
      EXPECT_FALSE(Studio().overlay.MessageVisible());
    }
    Press(SDLK_F3);
  }
}

// The system settings screen puts the chosen skin in force at once: the studio checks it then,
// and only then.
TEST_F(StartCheckTest, TheSkinChosenOnTheSystemSettingsScreenIsChecked) {
  MakeBrokenSkin("Mine");  // after Ember in the screen's list
  UseSkin("Ember");
  auto save = [](const char* keys) {
    theApp.SetView(VIEW_SETTING);
    theApp.SetView(VIEW_SYSTEM);
    theApp.systemView.cursor = 3;  // Skin/Theme
    theApp.systemView.top = 0;
    theApp.systemView.field = 0;
    PressKeys(keys);
  };

  save("s");  // Ember again: no change
  EXPECT_FALSE(Studio().overlay.MessageVisible()) << ShownText();

  save("X s");  // Mine
  ASSERT_EQ(theApp.config.skinName, "Mine");
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Studio().overlay.ShownLines()[0], "Skin check: Mine");
  EXPECT_TRUE(Studio().overlay.Message().lasting);
  EXPECT_EQ(workdir->Read("skin/Mine.check.txt"), CheckLines("Mine"));

  // Back to the default theme: Mine's findings no longer tell of the skin in use.
  save("LL s");
  ASSERT_FALSE(theApp.config.skinUse);
  EXPECT_FALSE(Studio().overlay.MessageVisible()) << ShownText();
}

TEST_F(StartCheckTest, F8WithErrorsWritesNothingUntilF8Again) {
  MakeBrokenSkin("Mine");
  AddMisspeltKey("Mine");
  const std::string old = "VQS the designer's previous package";
  std::ofstream("skin/Mine.vqs", std::ios::binary) << old;
  UseSkin("Mine");
  auto skinFolder = [] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("skin"))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> expected = {"Ember", "Mine", "Mine.check.txt", "Mine.vqs"};

  // F8 held down: SDL repeats the press, which is no second F8.
  PushKey(SDLK_F8, true);
  Run();
  EXPECT_TRUE(ReadFile("skin/Mine.vqs") == old) << "the old package is kept";
  EXPECT_EQ(skinFolder(), expected);
  EXPECT_EQ(std::count(CFakeClock::Waits().begin(), CFakeClock::Waits().end(), 2000u), 0)
      << "no refusal picture";
  ASSERT_TRUE(PanelShown());
  auto shown = Studio().overlay.ShownLines();
  ASSERT_GE(shown.size(), 4u) << ShownText();
  EXPECT_EQ(shown[0], "Export held back: Mine");
  EXPECT_EQ(shown[1], "Not exported: the skin has errors; F8 again exports it anyway");
  EXPECT_EQ(shown[2], "1 error, 1 warning, listed in skin/Mine.check.txt");
  EXPECT_TRUE(StartsWith(shown[3], "error: skin/Mine/imgmain/button.bmp: main/button: "))
      << ShownText();
  EXPECT_TRUE(Studio().overlay.Message().lasting);

  PushKey(SDLK_F8, true);
  Run();
  EXPECT_TRUE(ReadFile("skin/Mine.vqs") == old) << "the old package is kept";
  EXPECT_EQ(Studio().overlay.ShownLines()[0], "Export held back: Mine");
  PushKey(SDLK_F8, false);
  Run();

  // Once the panel is closed, F8 is held back again.
  Press(SDLK_F3);
  Press(SDLK_F8);
  EXPECT_TRUE(ReadFile("skin/Mine.vqs") == old) << "the old package is kept";
  EXPECT_EQ(Studio().overlay.ShownLines()[0], "Export held back: Mine");

  Press(SDLK_F8);
  EXPECT_EQ(skinFolder(), expected);
  std::vector<SPackageEntry> entries;
  ASSERT_TRUE(CSkinPackage::ReadIndex("skin/Mine.vqs", &entries));
  EXPECT_FALSE(entries.empty());
  shown = Studio().overlay.ShownLines();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], "Export: Mine");
  EXPECT_TRUE(StartsWith(shown[1], "Package written: skin/Mine.vqs, ")) << ShownText();
  EXPECT_EQ(shown[2], "1 error, 1 warning, listed in skin/Mine.check.txt");
  EXPECT_TRUE(Studio().overlay.Message().lasting);
}

TEST_F(StartCheckTest, F8WithWarningsAloneExports) {
  fs::copy("skin/Ember", "skin/Warned", fs::copy_options::recursive);
  AddMisspeltKey("Warned");
  UseSkin("Warned");
  Press(SDLK_F8);
  std::vector<SPackageEntry> entries;
  EXPECT_TRUE(CSkinPackage::ReadIndex("skin/Warned.vqs", &entries));
  const auto shown = Studio().overlay.ShownLines();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], "Export: Warned");
  EXPECT_TRUE(StartsWith(shown[1], "Package written: skin/Warned.vqs, ")) << ShownText();
  EXPECT_EQ(shown[2], "0 errors, 1 warning, listed in skin/Warned.check.txt");
}

TEST_F(StartCheckTest, ShiftPageDownAndUpScrollTheFindingsErrorsFirst) {
  MakeBrokenSkin("Mine");
  AddMisspeltKey("Mine");
  for (int i = 0; i < 20; ++i) {
    std::ofstream("skin/Mine/spare" + std::to_string(100 + i) + ".txt") << "not a picture\n";
  }
  UseSkin("Mine");
  Press(SDLK_F11);
  const auto first = Studio().overlay.ShownLines();
  ASSERT_GE(first.size(), 4u);
  EXPECT_EQ(first[1], "1 error, 21 warnings, listed in skin/Mine.check.txt");
  // The report keeps the check's order, the panel the errors first.
  const std::string report = workdir->Read("skin/Mine.check.txt");
  EXPECT_TRUE(StartsWith(report, "warning: ")) << report;
  EXPECT_TRUE(StartsWith(first[2], "error: ")) << ShownText();
  EXPECT_TRUE(StartsWith(first.back(), "+")) << ShownText();
  EXPECT_NE(first.back().find(" more: Shift+Page Down; all in skin/Mine.check.txt"),
            std::string::npos)
      << ShownText();

  // Every line of the report is on one page or another, in order, each once, the error first.
  std::vector<std::string> seen(first.begin() + 2, first.end() - 1);
  SDL_SetModState(KMOD_LSHIFT);
  std::vector<std::string> page = first;
  for (int turn = 0; turn < 10 && !StartsWith(page.back(), "End"); ++turn) {
    Press(SDLK_PAGEDOWN);
    page = Studio().overlay.ShownLines();
    ASSERT_GE(page.size(), 3u);
    EXPECT_EQ(page[0], first[0]);
    seen.insert(seen.end(), page.begin() + 1, page.end() - 1);
  }
  EXPECT_EQ(page.back(), "End: Shift+Page Up goes back; all in skin/Mine.check.txt");
  Press(SDLK_PAGEDOWN);  // nothing further
  EXPECT_EQ(Studio().overlay.ShownLines(), page);
  std::vector<std::string> errorsFirst;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    errorsFirst.insert(StartsWith(line, "error: ") ? errorsFirst.begin() : errorsFirst.end(), line);
  }
  EXPECT_EQ(seen, errorsFirst);

  for (int turn = 0; turn < 10; ++turn) Press(SDLK_PAGEUP);
  EXPECT_EQ(Studio().overlay.ShownLines(), first);

  // Without Shift, Page Up is the console's L, and the panel stays as it is.
  SDL_SetModState(KMOD_NONE);
  UseSpy();
  Press(SDLK_PAGEUP);
  EXPECT_EQ(spy.Take(), (std::vector<std::string>{"down" + std::to_string(BTN_L),
                                                  "up" + std::to_string(BTN_L)}));
  EXPECT_EQ(Studio().overlay.ShownLines(), first);
  // With Shift but no panel shown, it is the console's too.
  Press(SDLK_F3);
  SDL_SetModState(KMOD_LSHIFT);
  Press(SDLK_PAGEDOWN);
  SDL_SetModState(KMOD_NONE);
  EXPECT_EQ(spy.Take(), (std::vector<std::string>{"down" + std::to_string(BTN_R),
                                                  "up" + std::to_string(BTN_R)}));
}
