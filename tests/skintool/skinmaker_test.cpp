// TOVI Theme Studio
// skintool new: the names it takes, a new skin that checks clean and reads back to exactly what
// the default theme shows, skins made from a folder skin and from a package, refusals that leave
// everything as it was, and guides whose areas lie where the screens draw.
#include "skinmaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "core/mainmenuapp.h"
#include "menus/iconmenu.h"
#include "skin/manifest.h"
#include "skin/picturefile.h"
#include "skin/skincatalog.h"
#include "skin/skinkeys.h"
#include "skin/skinpackage.h"
#include "skinguides.h"
#include "support/apptest.h"
#include "toolrun.h"
#include "workfixture.h"

namespace fs = std::filesystem;

namespace {

// Runs skintool in `workdir`; its status, and its output and errors together in `out`.
int Skintool(const std::string& workdir, const std::string& arguments, std::string* out) {
  out->clear();
  return RunTool(Quote(SKINTOOL_PATH) + " -C " + Quote(workdir) + " " + arguments + " 2>&1", out);
}

// Every file below `dir` with its bytes, to see that a refusal changed nothing.
std::map<std::string, std::string> Contents(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& file : FilesBelow(dir)) files[file] = ReadAll(dir + "/" + file);
  return files;
}

}  // namespace

TEST(SkinMakerNames, OnlyAPlainFolderName) {
  const struct {
    std::string name;
    bool taken;
    const char* why;
  } cases[] = {
      {"Blue", true, ""},
      {"Blue Sky 2", true, ""},
      {std::string(64, 'a'), true, ""},
      {"", false, "a skin needs a name"},
      {std::string(65, 'a'), false, "longer than 64"},
      {"skin/Blue", false, "\"/\""},
      {"../Blue", false, "\"/\""},
      {"..", false, "starts with \".\""},
      {".", false, "starts with \".\""},
      {".hidden", false, "starts with \".\""},
      {"Bl\nue", false, "control character"},
      {"Blue.vqs", false, "ends in .vqs"},
      {".vqs", false, "starts with \".\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(CSkinMaker::PlainName(c.name, &error), c.taken);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

class SkinMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work = scratch.path() + "/work";
    FillWorkdir(work, false);
    std::string out;
    ASSERT_EQ(Skintool(work, "pack Ember", &out), 0) << out;
  }
  std::string Skin(const std::string& name) const { return work + "/skin/" + name; }

  TempDir scratch;
  std::string work;
};

TEST_F(SkinMakerTest, NewSkinIsCompleteAndChecksClean) {
  std::string out;
  ASSERT_EQ(Skintool(work, "new Fresh", &out), 0) << out;
  EXPECT_NE(out.find("skin/Fresh: "), std::string::npos) << out;
  // Every picture a screen loads from a skin, with the default theme's bytes.
  for (const tovitheme::ThemeItem* item = tovitheme::kManifestBegin;
       item != tovitheme::kManifestEnd; ++item) {
    if (item->origin == tovitheme::Origin::Fixed) continue;
    const std::string file = std::string("img") + item->category + "/" + item->name + ".png";
    if (std::string(item->category) + "/" + item->name == "common/title") {
      EXPECT_FALSE(fs::exists(Skin("Fresh") + "/" + file)) << "hidden by every screen's own bar";
      continue;
    }
    EXPECT_TRUE(ReadAll(Skin("Fresh") + "/" + file) == ReadAll(work + "/root/image/" + file))
        << file;
    if (CSkinGuides::HasGuide(*item)) {
      EXPECT_TRUE(fs::exists(Skin("Fresh") + "/guides/" + CSkinGuides::FileOf(*item))) << file;
    }
  }
  for (const char* config : {"skin", "system", "credits"}) {
    EXPECT_EQ(ReadAll(Skin("Fresh") + "/" + config + ".ini"),
              CSkinMaker::CommentedDefaults(config, "Fresh"))
        << config;
  }
  // Clean: not one finding, the guides included.
  ASSERT_EQ(Skintool(work, "check Fresh", &out), 0) << out;
  EXPECT_EQ(out, "");
  // A file the screens never open beside the guides is still reported.
  WriteAll(Skin("Fresh") + "/guides.png", "stray");
  ASSERT_EQ(Skintool(work, "check Fresh", &out), 0) << out;
  EXPECT_NE(out.find("skin/Fresh/guides.png: no screen uses this file"), std::string::npos) << out;
}

// Every key the studio reads is written, in its section, under a comment; the description lines
// as many as the default theme shows.
TEST(SkinMakerIni, EveryKeyTheStudioReadsIsWritten) {
  for (const char* config : {"skin", "system", "credits"}) {
    SCOPED_TRACE(config);
    std::map<std::string, std::string> written;  // "section/key" -> the line before it
    std::string section, previous;
    std::istringstream lines(CSkinMaker::CommentedDefaults(config, "Blue"));
    for (std::string line; std::getline(lines, line); previous = line) {
      if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
        section = line.substr(1, line.size() - 2);
        EXPECT_EQ(written.count(section + "/"), 0u) << "[" << section << "] written twice";
        written[section + "/"] = "";
      } else if (!line.empty() && line[0] != ';') {
        const std::string key = line.substr(0, line.find('='));
        EXPECT_EQ(written.count(section + "/" + key), 0u) << key;
        written[section + "/" + key] = previous;
      }
    }
    for (const SSkinKey& key : KeysOf(config)) {
      const std::string name = key.section + "/" + key.key;
      if (name.rfind("credits/desc", 0) == 0 && name != "credits/desc01") {
        EXPECT_EQ(written.count(name), 0u) << name;  // the default theme has one line
        continue;
      }
      ASSERT_EQ(written.count(name), 1u) << name;
      const std::string& before = written[name];
      // A comment of its own, or the key before it of the same run.
      EXPECT_TRUE(before.rfind("; ", 0) == 0 || before.find('=') != std::string::npos) << name;
    }
  }
}

TEST_F(SkinMakerTest, FromAFolderSkinAndFromAPackage) {
  std::string out;
  ASSERT_EQ(Skintool(work, "new Copy --from Ember", &out), 0) << out;
  ASSERT_EQ(Skintool(work, "new Unpacked --from skin/Ember.vqs", &out), 0) << out;
  // The folder skin's own files, byte for byte.
  for (const auto& [file, bytes] : Contents(Skin("Ember"))) {
    EXPECT_TRUE(ReadAll(Skin("Copy") + "/" + file) == bytes) << file;
  }
  // The package's entries, byte for byte, each under the name its picture type gives.
  std::vector<SPackageEntry> entries;
  ASSERT_TRUE(CSkinPackage::ReadIndex(Skin("Ember.vqs"), &entries));
  const std::map<std::string, std::string> unpacked = Contents(Skin("Unpacked"));
  for (const SPackageEntry& entry : entries) {
    std::vector<uint8_t> data;
    ASSERT_TRUE(CSkinPackage::ReadData(Skin("Ember.vqs"), static_cast<int32_t>(entry.offset),
                                       static_cast<int32_t>(entry.size), &data));
    const std::string stem = entry.category == "config"
                                 ? entry.name + "."
                                 : "img" + entry.category + "/" + entry.name + ".";
    bool found = false;
    for (const auto& [file, bytes] : unpacked) {
      if (file.compare(0, stem.size(), stem) == 0 &&
          file.find('/', stem.size()) == std::string::npos) {
        EXPECT_TRUE(bytes == std::string(data.begin(), data.end())) << file;
        found = true;
      }
    }
    EXPECT_TRUE(found) << stem;
  }
  // The screens' fallbacks made pictures of their own: Ember's common background stands in for
  // the backgrounds it has none of.
  ASSERT_EQ(Skintool(work, "check Copy", &out), 0) << out;
  ASSERT_EQ(Skintool(work, "check Unpacked", &out), 0) << out;
  ASSERT_EQ(Skintool(work, "check Ember", &out), 0) << out;
}

TEST_F(SkinMakerTest, RefusalsLeaveEverythingAsItWas) {
  WriteAll(Skin("Taken"), "a file, not a skin");
  WriteAll(Skin("Broken.vqs"), ReadAll(Skin("Ember.vqs")).substr(0, 40));
  const std::map<std::string, std::string> before = Contents(work);
  const struct {
    const char* arguments;
    const char* said;
  } cases[] = {
      {"new Ember", "skin/Ember exists already; nothing was changed"},
      {"new Taken", "skin/Taken exists already"},
      {"new Ember.vqs", "ends in .vqs"},
      {"new skin/Blue", "no plain folder name"},
      {"new ..", "no plain folder name"},
      {"new Blue --from Nope",
       "--from: no skin \"Nope\" (looked in skin/Nope, skin/Nope.vqs and Nope)"},
      {"new Blue --from Broken.vqs", "skin/Broken.vqs: not a whole skin package"},
      {"new Blue --from skin/Ember", ""},  // made, for the next case
      {"new Blue", "skin/Blue exists already"},
  };
  for (const auto& c : cases) {
    std::string out;
    const int status = Skintool(work, c.arguments, &out);
    EXPECT_EQ(status, c.said[0] == '\0' ? 0 : 1) << c.arguments << "\n" << out;
    EXPECT_NE(out.find(c.said), std::string::npos) << c.arguments << "\n" << out;
  }
  std::map<std::string, std::string> after = Contents(work);
  for (auto it = after.begin(); it != after.end();) {
    it = it->first.rfind("skin/Blue/", 0) == 0 ? after.erase(it) : std::next(it);
  }
  EXPECT_EQ(after, before);  // nothing left half made, nothing overwritten
}

// The new skin read by the application shows what the default theme shows.
class SkinMakerReadBackTest : public AppTest {};

TEST_F(SkinMakerReadBackTest, NewSkinLoadsAsTheDefaultTheme) {
  FillWorkdir(".", false);
  std::string out;
  ASSERT_EQ(Skintool(workdir->path(), "new Fresh", &out), 0) << out;
  theApp.config.skinUse = false;
  theApp.SkinLoad();
  const std::string author = theApp.skin.creditsAuthor, modifier = theApp.skin.creditsModifier;
  const std::vector<std::string> description = theApp.skin.creditsDescription;
  const SkinColorTable colours = theApp.skin.colors;
  const auto labels = theApp.systemView.labels;
  std::map<std::string, std::string> credits;
  for (const SCreditsLabel* row = creditsList; row->section != nullptr; ++row) {
    credits[std::string(row->section) + "/" + row->key] =
        theApp.creditsView.Label(row->section, row->key);
  }
  theApp.config.skinUse = true;
  theApp.config.skinName = "Fresh";
  theApp.SkinLoad();
  ASSERT_TRUE(theApp.config.skinUse);
  EXPECT_EQ(theApp.skin.creditsAuthor, author);
  EXPECT_EQ(theApp.skin.creditsModifier, modifier);
  EXPECT_EQ(theApp.skin.creditsDescription, description);
  EXPECT_EQ(theApp.skin.colors, colours);
  EXPECT_EQ(theApp.systemView.labels, labels);
  for (const auto& [key, text] : credits) {
    const size_t slash = key.find('/');
    EXPECT_EQ(theApp.creditsView.Label(key.substr(0, slash).c_str(), key.substr(slash + 1).c_str()),
              text)
        << key;
  }
  for (const SMenuAnimation* menu : {&theApp.skin.mainAnimation, &theApp.skin.settingAnimation}) {
    EXPECT_EQ(menu->maxFrames, 1);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(menu->frames[i], 1);
      EXPECT_EQ(menu->loops[i], 0);
    }
    EXPECT_EQ(menu->delay, 300);
  }
}

TEST(SkinGuides, AreasLieWhereTheScreensDraw) {
  using tovitheme::FindItem;
  // A background's title bar, and the menus' icon fields where the menus centre their icons.
  const CSkinGuides::SPlan main = CSkinGuides::Plan(*FindItem("main", "body"), 320, 240, 1);
  ASSERT_EQ(main.areas.size(), 9u);
  EXPECT_EQ(main.areas[0].label, "title bar: main/title");
  EXPECT_EQ(main.areas[0].h, 36);
  for (int i = 0; i < 8; ++i) {
    const CSkinGuides::SBox& field = main.areas[static_cast<size_t>(i + 1)];
    int x = 0, y = 0;
    CIconMenu::IconPlace(i, field.w, field.h, &x, &y);
    EXPECT_EQ(field.x, x) << field.label;
    EXPECT_EQ(field.y, y) << field.label;
    EXPECT_EQ(field.label, "icon " + std::to_string(i + 1));
  }
  EXPECT_TRUE(main.cells.empty());
  EXPECT_EQ(CSkinGuides::Plan(*FindItem("music", "player"), 320, 240, 1).areas.at(0).label,
            "title bar: music/playertitle");
  EXPECT_TRUE(CSkinGuides::Plan(*FindItem("common", "body"), 320, 240, 1).areas.empty());

  // An icon sheet's rows follow the frame count; the cells are named after their icons.
  const CSkinGuides::SPlan sheet = CSkinGuides::Plan(*FindItem("main", "button"), 608, 336, 3);
  ASSERT_EQ(sheet.cells.size(), 32u);
  EXPECT_EQ(sheet.cells[0].label, "movie");
  EXPECT_EQ(sheet.cells[7].label, "setting");
  EXPECT_EQ(sheet.cells[31].y, 252);
  EXPECT_EQ(sheet.cells[31].h, 84);

  // The music menu: two rows of icon cells, then ten caption strips across the sheet.
  const CSkinGuides::SPlan music = CSkinGuides::Plan(*FindItem("music", "button"), 180, 216, 1);
  EXPECT_EQ(music.cells.size(), 20u);
  ASSERT_EQ(music.areas.size(), 10u);
  EXPECT_EQ(music.areas[9].y, 36 + 18 * 9);
  EXPECT_EQ(music.areas[9].w, 180);

  // A digit strip: ten cells, then its marks; a stacked grid named by its rows.
  const CSkinGuides::SPlan digits = CSkinGuides::Plan(*FindItem("movie", "largefont"), 104, 14, 1);
  ASSERT_EQ(digits.cells.size(), 10u);
  EXPECT_EQ(digits.cells[9].x, 90);
  ASSERT_EQ(digits.areas.size(), 1u);
  EXPECT_EQ(digits.areas[0].x, 100);
  const CSkinGuides::SPlan battery = CSkinGuides::Plan(*FindItem("battery", "status"), 120, 180, 1);
  ASSERT_EQ(battery.cells.size(), 3u);
  EXPECT_EQ(battery.cells[2].label, "low");
  EXPECT_EQ(battery.cells[2].y, 120);
}
