// TOVI Theme Studio
// F11 and F8 in the studio: the skin check's findings in the message panel and in the report
// file beside the skin, a reload left exactly as a plain one, and what an export did: written,
// refused (with its picture), or not written for a real reason, the old package kept whole.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/inifile.h"
#include "skin/skinengine.h"
#include "studio/skinreport.h"
#include "studiotest.h"

namespace fs = std::filesystem;

namespace {

void Truncate(const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }

// Everything a skin reload puts into the application, as text to compare.
std::string StudioState() {
  std::ostringstream out;
  const CSkinEngine& skin = theApp.skin;
  out << theApp.config.skinUse << theApp.config.skinName << "|" << skin.creditsAuthor << "|"
      << skin.creditsModifier << "|";
  for (const std::string& line : skin.creditsDescription) out << line << ";";
  for (const auto& category : skin.items) {
    for (const auto& item : category.second) {
      out << category.first << "/" << item.first << "=" << item.second.offset << ","
          << item.second.size << "," << item.second.file << ";";
    }
  }
  for (const auto& category : skin.colors) {
    for (const auto& slot : category.second) out << slot.first << "=" << slot.second << ";";
  }
  for (const SMenuAnimation* animation : {&skin.mainAnimation, &skin.settingAnimation}) {
    out << animation->maxFrames << "," << animation->delay;
    for (int i = 0; i < 8; ++i) out << "," << animation->frames[i] << "," << animation->loops[i];
  }
  for (const auto& section : theApp.systemView.labels) {
    for (const auto& label : section.second) out << label.first << "=" << label.second << ";";
  }
  out << theApp.creditsView.Label("skin", "title");
  // No INI file is left current: a read gives its default.
  out << "|" << INI_ReadText("credits", "author", "<no file>");
  return out.str();
}

// A tmpfs mounted on a folder for the length of a test; root only.
class CSmallDisk {
 public:
  CSmallDisk(const std::string& folder, const char* size) : folder_(folder) {
    const std::string options = std::string("size=") + size;
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~CSmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// Writes into `path` until the disk is full.
void Fill(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  const std::vector<char> block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), file) == block.size()) {
  }
  std::fclose(file);
}

}  // namespace

class DesignerKeysTest : public StudioTest {};

TEST_F(DesignerKeysTest, F11ShowsAPlantedFaultAndWritesItToTheReport) {
  Truncate("skin/Ember/imgmain/button.png");
  UseSkin("Ember");
  const SurfacePtr drawn = Copy(theApp.screen);
  Press(SDLK_F11);

  ASSERT_TRUE(Studio().overlay.MessageVisible());
  const std::string fault = "error: skin/Ember/imgmain/button.png: main/button: does not decode";
  const auto shown = Studio().overlay.ShownLines();
  EXPECT_EQ(shown[0], "Skin check: Ember");
  EXPECT_EQ(shown[1], "1 error, 0 warnings, listed in skin/Ember.check.txt");
  ASSERT_GE(shown.size(), 3u) << ShownText();
  EXPECT_EQ(shown[2].rfind(fault, 0), 0u) << ShownText();
  EXPECT_TRUE(Studio().overlay.Message().lasting);
  // The report beside the skin holds the same line, and nothing else.
  EXPECT_EQ(workdir->Read("skin/Ember.check.txt"), shown[2] + "\n");

  const SDL_Rect panel = Studio().overlay.MessageRect();
  EXPECT_GT(Differences(Window(), theApp.screen, panel), panel.w * panel.h / 2);
  EXPECT_EQ(Differences(Window(), theApp.screen), Differences(Window(), theApp.screen, panel));
  EXPECT_EQ(Differences(theApp.screen, drawn.get()), 0);  // the screen holds no panel pixel

  Press(SDLK_F3);
  EXPECT_FALSE(Studio().overlay.MessageVisible());
  EXPECT_EQ(Differences(Window(), theApp.screen), 0);
}

TEST_F(DesignerKeysTest, CleanCheckRemovesAStaleReportAndClosesByItself) {
  UseSkin("Ember");
  std::ofstream("skin/Ember.check.txt") << "error: an old finding\n";
  Press(SDLK_F11);
  EXPECT_FALSE(fs::exists("skin/Ember.check.txt"));
  EXPECT_EQ(Studio().overlay.ShownLines(),
            (std::vector<std::string>{"Skin check: Ember", "No findings"}));
  EXPECT_FALSE(Studio().overlay.Message().lasting);
  CFakeClock::Advance(CStudioOverlay::kGoodNewsMs);
  Run();
  EXPECT_FALSE(Studio().overlay.MessageVisible());
}

TEST_F(DesignerKeysTest, ReportThatCannotBeWrittenSaysWhy) {
  Truncate("skin/Ember/imgmain/button.png");
  UseSkin("Ember");
  fs::create_directory("skin/Ember.check.txt");
  Press(SDLK_F11);
  EXPECT_NE(ShownText().find("Report not written: skin/Ember.check.txt: Is a directory"),
            std::string::npos)
      << ShownText();
  EXPECT_TRUE(fs::is_directory("skin/Ember.check.txt"));
}

TEST_F(DesignerKeysTest, ReportLiesBesideTheSkin) {
  EXPECT_EQ(CSkinReport::ReportPath("Ember"), "skin/Ember.check.txt");
  EXPECT_EQ(CSkinReport::ReportPath("Ember.vqs"), "skin/Ember.check.txt");
  EXPECT_EQ(CSkinReport::ReportPath("Old.VQS"), "skin/Old.check.txt");
  EXPECT_EQ(CSkinReport::ReportPath("Ember/"), "skin/Ember.check.txt");
}

// The check loads the skin with an engine of its own: the studio after F11 is what a plain
// reload leaves, for a folder and for a package.
TEST_F(DesignerKeysTest, ReloadWithTheCheckLeavesTheStudioAsAPlainReload) {
  UseSkin("Ember");
  ASSERT_TRUE(theApp.SkinExport());  // skin/Ember.vqs
  for (const char* skin : {"Ember", "Ember.vqs"}) {
    SCOPED_TRACE(skin);
    UseSkin(skin);
    Press(SDLK_F11);
    ASSERT_TRUE(Studio().overlay.MessageVisible());
    const std::string withCheck = StudioState();
    const SurfacePtr screenWithCheck = Copy(theApp.screen);
    theApp.SkinLoad();
    theApp.currentView->OnRefresh(theApp.screen);
    EXPECT_EQ(StudioState(), withCheck);
    EXPECT_EQ(Differences(theApp.screen, screenWithCheck.get()), 0);
    Press(SDLK_F3);
  }
}

TEST_F(DesignerKeysTest, F8SaysWhatTheExportDid) {
  UseSkin("Ember");
  ASSERT_TRUE(theApp.SkinExport());  // skin/Ember.vqs
  const struct {
    const char* name;
    std::string skin;
    const char* plant;  // a folder made before F8
    std::string line;   // the start of the export's line
    bool picture;       // the refusal picture shown for two seconds
  } cases[] = {
      {"written", "Ember", nullptr, "Package written: skin/Ember.vqs, ", false},
      {"no skin in use", "", nullptr, "Export refused: no skin is in use", true},
      {"package in use", "Ember.vqs", nullptr,
       "Export refused: the skin in use is a package already; only a skin folder in use can be "
       "exported",
       true},
      {"folder at the target", "Ember", "skin/Ember.vqs",
       "Export refused: a folder stands at skin/Ember.vqs", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.plant != nullptr) {
      fs::remove_all(c.plant);
      fs::create_directory(c.plant);
    }
    UseSkin(c.skin);
    const size_t waits = CFakeClock::Waits().size();
    Press(SDLK_F8);
    ASSERT_TRUE(Studio().overlay.MessageVisible());
    const auto shown = Studio().overlay.ShownLines();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[1].rfind(c.line, 0), 0u) << ShownText();
    const std::vector<uint32_t> after(CFakeClock::Waits().begin() + waits,
                                      CFakeClock::Waits().end());
    EXPECT_EQ(std::count(after.begin(), after.end(), 2000u), c.picture ? 1 : 0);
    EXPECT_EQ(Studio().overlay.Message().lasting, c.picture);
    const SDL_Rect panel = Studio().overlay.MessageRect();
    EXPECT_GT(Differences(Window(), theApp.screen, panel), panel.w * panel.h / 2);
    if (!c.picture) {
      std::string size = shown[1].substr(c.line.size());
      size = size.substr(0, size.find(" bytes"));
      size.erase(std::remove(size.begin(), size.end(), ' '), size.end());
      EXPECT_EQ(size, std::to_string(fs::file_size("skin/Ember.vqs")));
    }
    Press(SDLK_F3);
  }
}

TEST_F(DesignerKeysTest, F8OnAFullDiskSaysSoAndKeepsTheOldPackage) {
  // The skin folder and the old package on a small disk that is then filled up.
  fs::rename("skin/Ember", "Ember");
  CSmallDisk disk("skin", "1m");
  if (!disk.mounted()) GTEST_SKIP() << "a tmpfs needs root: " << std::strerror(errno);
  fs::copy("Ember", "skin/Ember", fs::copy_options::recursive);
  const std::string old = "VQS the designer's previous package";
  std::ofstream("skin/Ember.vqs", std::ios::binary) << old;
  Fill("skin/filler");
  UseSkin("Ember");

  Press(SDLK_F8);
  const auto shown = Studio().overlay.ShownLines();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[1],
            "Package not written: skin/Ember.vqs: No space left on device; the old package is "
            "unchanged");
  EXPECT_TRUE(Studio().overlay.Message().lasting);
  EXPECT_EQ(std::count(CFakeClock::Waits().begin(), CFakeClock::Waits().end(), 2000u), 0)
      << "a failed write is no refusal";
  EXPECT_EQ(workdir->Read("skin/Ember.vqs"), old);
  for (const auto& entry : fs::directory_iterator("skin")) {
    const std::string name = entry.path().filename();
    EXPECT_TRUE(name == "Ember" || name == "Ember.vqs" || name == "filler") << name;
  }
}
