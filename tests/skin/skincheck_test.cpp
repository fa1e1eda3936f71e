// TOVI Theme Studio
// Skin check: one broken skin per fault, each reporting that fault and nothing else; the default
// theme and the sample skin, as a folder and as its exported package, check clean, their texts
// fitting and their colours reading.
#include "skin/skincheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "canvas.h"
#include "imagefile.h"
#include "skin/skinengine.h"
#include "skin/skinpackage.h"
#include "skin/textroom.h"
#include "skintest.h"
#include "support/workdir.h"

namespace fs = std::filesystem;

namespace {

using Severity = SSkinFinding::Severity;

// Binary mode keeps bytes as they are, so a package or picture can be read, patched and written
// back unchanged elsewhere. A file that does not open gives an empty string; Edit then fails
// because its text is not found.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream data;
  data << file.rdbuf();
  return data.str();
}

// Replaces the whole file, creating its folders first, so a case can plant a file in a new place.
// The path needs a folder part, since its parent is what gets created. The temporary stream closes
// at the end of its statement, so the data is written out before the next step reads the file.
void WriteFile(const std::string& path, const std::string& data) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << data;
}

// Keeps the first `keep` of every `of` bytes of the file: a copy cut short.
void Truncate(const std::string& path, int keep, int of) {
  // The product comes before the division: keep / of alone would be 0 in integers. With 2 of 3, a
  // file of 1000 bytes is cut to 666.
  fs::resize_file(path, fs::file_size(path) * keep / of);
}

// Replaces the first `from` in the text file by `to`.
void Edit(const std::string& path, const std::string& from, const std::string& to) {
  std::string text = ReadFile(path);
  // Only the first match counts, so a key that several sections may hold is given with its section
  // line, as in "[game]\nlistcolor=".
  const size_t at = text.find(from);
  // A sample skin that no longer holds the text fails here instead of leaving the fault unplanted.
  // A fatal assertion returns from this function only: the calling test is marked failed but runs
  // on. It also needs a void function, which is why these helpers return nothing.
  ASSERT_NE(at, std::string::npos) << from << " in " << path;
  text.replace(at, from.size(), to);
  WriteFile(path, text);
}

// The sample skin as F8 writes it: skin/Ember.vqs.
void ExportEmber() {
  // The export takes the skin folder as it stands at this moment. A case that wants its fault
  // inside the package edits the folder first; a case that wants the package itself damaged
  // exports first.
  SConfig config;
  config.skinUse = true;
  config.skinName = "Ember";
  CSkinEngine engine(config, CSkinEngine::STextReaders());
  engine.Load();
  ASSERT_TRUE(engine.Export());
}

// What a finding must be: its severity, file and item exactly, and a telling part of its reason.
struct SExpected {
  // Severity, file and item are compared for equality, so an empty item means the finding must
  // name none.
  Severity severity;
  std::string file;
  std::string item;
  std::string reason;  // a part of the reason
};

// One planted fault and what the check must say about it. The plant function runs inside the test,
// after the fixture has copied the theme and the skin, so it changes that test's copy. The skin is
// what Run is given: a folder name, a package name with its .vqs, or an empty name for the default
// theme alone.
struct SCase {
  const char* name;
  std::function<void()> plant;
  std::string skin;
  // In the order the check reports them, as the test compares the two lists index by index.
  std::vector<SExpected> expected;
};

// What `write` prints, caught in memory.
std::string Printed(const std::function<void(std::FILE*)>& write) {
  char* text = nullptr;
  size_t size = 0;
  // The stream allocates the buffer and grows it as it is written to; the caller has to free it.
  std::FILE* out = open_memstream(&text, &size);
  if (out == nullptr) return "";
  write(out);
  // Closing comes before the buffer is used: text and size are only certain to be up to date after
  // a flush or a close.
  std::fclose(out);
  // Built from the size, so a zero byte in the output would not cut the string short.
  std::string printed(text, size);
  std::free(text);
  return printed;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SCase.
// Without it, a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const SCase& fault, std::ostream* out) { *out << fault.name; }

// One line per finding, "severity: file: item: reason", with an empty file or item left out
// together with its colon. The test of WriteLines compares its output with this text exactly, so
// the two formats must change together. No findings give an empty string, which is what the clean
// checks compare with.
std::string Describe(const std::vector<SSkinFinding>& findings) {
  std::string text;
  for (const SSkinFinding& f : findings) {
    text += std::string(f.severity == Severity::Error ? "error" : "warning") + ": ";
    if (!f.file.empty()) text += f.file + ": ";
    if (!f.item.empty()) text += f.item + ": ";
    text += f.reason + "\n";
  }
  return text;
}

// GoogleTest builds a new fixture for each test, so every case starts from fresh copies and a
// planted fault does not reach the next one.
class SkinCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The default theme and the sample skin as the build draws them.
    const fs::path built = TOVI_BUILD_DIR;
    // fs::copy creates the last folder of its destination but not the ones above it, so root must
    // already exist here, and skin is created before Ember is copied into it.
    fs::copy(built / "root/image", "root/image", fs::copy_options::recursive);
    fs::create_directories("skin");
    fs::copy(built / "skin/Ember", "skin/Ember", fs::copy_options::recursive);
  }

  // Declared before check_, so it is constructed first and destroyed last. It also exists before
  // SetUp copies anything to the relative paths.
  CWorkdir workdir_;
  CSkinCheck check_;
};

// Ends in a slash, as file names are appended directly. This and kLongName must stay above kCases:
// the table builds its expected paths from them during static initialization, which follows the
// order of definition within a source file.
const std::string kEmber = "skin/Ember/";
// 29 characters at 6 pixels each make 174 pixels, 44 more than the 130 the settings screen has for
// a skin name.
const std::string kLongName = "Ember Autumn Edition v2 final";

// A folder skin of one flat system settings background and the skin.ini given.
void PlainSkin(uint32_t background, const std::string& skinIni) {
  // The full screen size, so the background draws no size finding of its own and the colours are
  // the one thing left to report.
  tovitheme::Canvas body(320, 240);
  // The check may report a slightly different shade, because it looks at the colour in 16 bits: 5
  // for red, 6 for green, 5 for blue. White, 0xFFFFFF, loses its low bits and becomes #F8FCF8,
  // while 0x3060A0 has zeros in those bits and stays #3060A0.
  body.Clear(tovitheme::Hex(background));
  fs::create_directories("skin/Plain/imgsystem");
  ASSERT_TRUE(tovitheme::WritePng("skin/Plain/imgsystem/body.png", body, false));
  WriteFile("skin/Plain/skin.ini", skinIni);
}

const SCase kCases[] = {
    {"truncated_picture",
     [] { Truncate(kEmber + "imgmain/button.png", 1, 2); },
     "Ember",
     {{Severity::Error, kEmber + "imgmain/button.png", "main/button",
       "does not decode (a PNG chunk runs past the end of the file): the screens use "
       "root/image/imgmain/button.png instead, which does not fit this skin: 608 x 168 does not "
       "divide into 8 columns x 5 rows"}}},
    {"skin_ini_of_random_bytes",
     [] {
       // The fixed seed gives the same 512 bytes on each run, as the standard defines this
       // generator's output exactly. A failure can therefore be repeated.
       std::mt19937 random(20);
       std::string bytes(512, '\0');
       for (char& c : bytes) c = static_cast<char>(random());
       WriteFile(kEmber + "skin.ini", bytes);
     },
     "Ember",
     {{Severity::Error, kEmber + "skin.ini", "", "is not a text file"}}},
    {"misspelt_name", [] {}, "Embr", {{Severity::Error, "skin/Embr", "", "did you mean Ember?"}}},
    {"truncated_package",
     [] {
       // The package must be whole before it is cut to two thirds. The Ember folder stays beside
       // it untouched, so the finding can come only from the package.
       ExportEmber();
       Truncate("skin/Ember.vqs", 2, 3);
     },
     "Ember.vqs",
     {{Severity::Error, "skin/Ember.vqs", "", "truncated or damaged"}}},
    {"damaged_package_entry",
     [] {
       ExportEmber();
       std::vector<SPackageEntry> entries;
       // The index is read while the package is still whole, to learn where the entry lies in the
       // file.
       ASSERT_TRUE(CSkinPackage::ReadIndex("skin/Ember.vqs", &entries));
       std::string bytes = ReadFile("skin/Ember.vqs");
       for (const SPackageEntry& entry : entries) {
         if (entry.category == "main" && entry.name == "button") {
           // Eight bytes are overwritten by eight zeros. The length stays the same, so the index
           // and the offsets of the other entries still hold and the damage is confined to this
           // entry.
           bytes.replace(entry.offset, 8, 8, '\0');
         }
       }
       WriteFile("skin/Ember.vqs", bytes);
     },
     "Ember.vqs",
     {{Severity::Error, "skin/Ember.vqs", "main/button", "the entry does not decode"}}},
    {"background_of_10_by_10",
     [] { tovitheme::WritePng(kEmber + "imgcommon/body.png", tovitheme::Canvas(10, 10), false); },
     "Ember",
     {{Severity::Error, kEmber + "imgcommon/body.png", "common/body",
       "10 x 10 is not 320 x 240: the screen cuts a larger picture and leaves black beside a "
       "smaller one; the title bar laid over it is cut to 10 x 10 as well"}}},
    {"sheet_too_small_for_the_frames",
     [] { Edit(kEmber + "skin.ini", "icon01frame=4", "icon01frame=7"); },
     "Ember",
     {{Severity::Error, kEmber + "imgmain/button.png", "main/button",
       "608 x 420 does not divide into 8 columns x 8 rows (7 frames + the normal row)"}}},
    {"frames_without_a_sheet",
     [] { fs::remove(kEmber + "imgmain/button.png"); },
     "Ember",
     {{Severity::Error, kEmber + "skin.ini", "main/button",
       "asks for 4 frames, but the skin has no picture of main/button"}}},
    {"colour_not_parsed",
     [] { Edit(kEmber + "skin.ini", "[game]\nlistcolor=#FFE3B8", "[game]\nlistcolor=#FFE3BZ"); },
     "Ember",
     {{Severity::Error, kEmber + "skin.ini", "game/listcolor", "\"#FFE3BZ\" is not a colour"}}},
    {"number_not_parsed",
     [] { Edit(kEmber + "skin.ini", "icon02frame=4", "icon02frame=four"); },
     "Ember",
     {{Severity::Error, kEmber + "skin.ini", "main/icon02frame",
       "\"four\" is not a number: the icon keeps 1 frame"}}},
    {"delay_out_of_range",
     [] { Edit(kEmber + "skin.ini", "icondelay=120", "icondelay=99999"); },
     "Ember",
     {{Severity::Warning, kEmber + "skin.ini", "main/icondelay",
       "99999 ms is taken as 60000 (0 to 60000)"}}},
    {"key_misspelt",
     [] { Edit(kEmber + "skin.ini", "icondelay=120", "icondelay=120\nicondelya=100"); },
     "Ember",
     {{Severity::Warning, kEmber + "skin.ini", "main/icondelya",
       "no screen reads this key (did you mean icondelay?)"}}},
    {"section_misspelt",
     [] { Edit(kEmber + "skin.ini", "[setting]", "[mian]\nicondelay=100\n[setting]"); },
     "Ember",
     {{Severity::Warning, kEmber + "skin.ini", "mian",
       "no screen reads section [mian] of this file (did you mean [main]?)"}}},
    {"key_in_the_wrong_file",
     [] { Edit(kEmber + "credits.ini", "[skin]", "[skin]\ndefault=Theme"); },
     "Ember",
     {{Severity::Warning, kEmber + "credits.ini", "skin/default",
       "no screen reads this key: it is read from system.ini"}}},
    {"key_set_twice",
     [] { Edit(kEmber + "skin.ini", "icondelay=120", "icondelay=120\nicondelay=200"); },
     "Ember",
     {{Severity::Warning, kEmber + "skin.ini", "main/icondelay",
       "is set again on line 36: only the value on line 35 is read"}}},
    {"description_line_beyond_the_count",
     [] { Edit(kEmber + "skin.ini", "desc05=", "desc06=One line more.\ndesc05="); },
     "Ember",
     {{Severity::Warning, kEmber + "skin.ini", "credits/desc06",
       "is not shown: [credits] line is 5, so the credits show desc01 to desc05"}}},
    {"line_that_does_not_parse",
     [] {
       Edit(kEmber + "system.ini", "autorun=Lancement auto",
            "autorun=Lancement auto\nskin Habillage");
     },
     "Ember",
     {{Severity::Warning, kEmber + "system.ini", "line 13",
       "is neither a [section], a key=value nor a comment"}}},
    {"file_nothing_uses",
     [] { WriteFile(kEmber + "imgmain/notes.txt", "to do"); },
     "Ember",
     {{Severity::Warning, kEmber + "imgmain/notes.txt", "", "no screen uses this file"}}},
    {"picture_name_in_capitals",
     [] { fs::copy(kEmber + "imgsetting/button.png", kEmber + "imgsetting/Button.png"); },
     "Ember",
     {{Severity::Warning, kEmber + "imgsetting/Button.png", "",
       "no screen uses this file: the studio opens imgsetting/button.png, and names are "
       "case-sensitive"}}},
    {"picture_hidden_by_an_earlier_type",
     [] { tovitheme::WriteBmp(kEmber + "imgcommon/body.bmp", tovitheme::Canvas(320, 240)); },
     "Ember",
     {{Severity::Warning, kEmber + "imgcommon/body.bmp", "common/body",
       "is hidden by skin/Ember/imgcommon/body.png, which the studio tries first"}}},
    {"common_title_hidden_by_every_screen",
     [] { fs::copy("root/image/imgcommon/title.png", kEmber + "imgcommon/title.png"); },
     "Ember",
     {{Severity::Warning, kEmber + "imgcommon/title.png", "common/title",
       "is hidden on every screen"}}},
    {"package_entry_no_screen_reads",
     [] {
       // The picture is a sound one from the default theme; only the entry's name, one letter
       // short of button, is wrong.
       WriteFile("skin/Odd.vqs",
                 MakePackage({{"main", "buton", ReadFile("root/image/imgmain/button.png")}}));
     },
     "Odd.vqs",
     {{Severity::Warning, "skin/Odd.vqs", "main/buton", "no screen reads this entry"}}},
    // Texts measured in the glyph font: 6 pixels an ASCII character, 12 a kana or ideograph.
    {"system_label_of_30_characters",
     [] {
       // 30 characters x 6 = 180 pixels against 130 - 15 = 115, so 65 too many.
       Edit(kEmber + "system.ini", "autorun=Lancement auto", "autorun=" + std::string(30, 'A'));
     },
     "Ember",
     {{Severity::Error, kEmber + "system.ini", "system/autorun",
       "is 180 pixels wide, but the system settings screen gives it 115 (x 15 to the value column "
       "at x 130): 65 pixels too wide"}}},
    {"label_in_a_package",
     [] {
       // Edited before the export, so the package carries the long label: 20 x 6 = 120 pixels, 5
       // over. The expected file names both the package and the ini file inside it.
       Edit(kEmber + "system.ini", "autorun=Lancement auto", "autorun=" + std::string(20, 'A'));
       ExportEmber();
     },
     "Ember.vqs",
     {{Severity::Error, "skin/Ember.vqs (system.ini)", "system/autorun",
       "is 120 pixels wide, but the system settings screen gives it 115 (x 15 to the value column "
       "at x 130): 5 pixels too wide"}}},
    {"effect_name_in_kana_past_the_arrow",
     [] { Edit(kEmber + "system.ini", "wipe=Balayage", "wipe=ワイプ効果で画面を切り替える"); },
     "Ember",
     {{Severity::Error, kEmber + "system.ini", "effect/wipe",
       "is 168 pixels wide, but the system settings screen gives it 130 (x 150 to the right arrow "
       "at x 280): 38 pixels too wide"}}},
    {"section_title_drawn_bold",
     [] { Edit(kEmber + "system.ini", "title=SERVEURS", "title=" + std::string(46, 'S')); },
     "Ember",
     {{Severity::Error, kEmber + "system.ini", "server/title",
       "is 277 pixels wide (drawn bold), but the system settings screen gives it 276 (x 30 to the "
       "scroll arrows at x 306): 1 pixel too wide"}}},
    {"skin_folder_name_past_the_arrow",
     [] { fs::copy("skin/Ember", "skin/" + kLongName, fs::copy_options::recursive); },
     kLongName,
     {{Severity::Error, "skin/" + kLongName, "system/skin",
       "\"" + kLongName +
           "\" is 174 pixels wide, but the system settings screen gives it 130 (x 150 to the right "
           "arrow at x 280): 44 pixels too wide"}}},
    // Ember is not to blame, but its screen lists the other skin's name too.
    {"other_skin_name_past_the_arrow",
     [] { fs::copy("skin/Ember", "skin/" + kLongName, fs::copy_options::recursive); },
     "Ember",
     {{Severity::Warning, "skin/" + kLongName, "system/skin", "44 pixels too wide"}}},
    {"credits_heading_too_long",
     [] {
       // Bold adds one pixel to the whole line, not one per character: 53 characters x 6 + 1 =
       // 319, against 320 - 30 = 290. The server title case sits right on that edge, where 46 x 6
       // = 276 would fit and the bold pixel makes it 277.
       Edit(kEmber + "credits.ini", "title=ABOUT THIS SKIN",
            "title=ABOUT THIS SKIN AND THE FRIENDS WHO HELPED TO MAKE IT");
     },
     "Ember",
     {{Severity::Error, kEmber + "credits.ini", "skin/title",
       "is 319 pixels wide (drawn bold), but the credits screen gives it 290 (x 30 to the "
       "screen's edge): 29 pixels too wide"}}},
    // The author's line is the label and the name: the longer part is the one to shorten.
    {"credits_label_too_long",
     [] {
       // The label has 57 characters, and " : TOVI Theme Studio" adds 20: 77 x 6 = 462 pixels
       // against 320 - 15 = 305.
       Edit(kEmber + "credits.ini", "author=Made by",
            "author=Made with care over many long evenings, and then some, by");
     },
     "Ember",
     {{Severity::Error, kEmber + "credits.ini", "skin/author",
       " : TOVI Theme Studio\" is 462 pixels wide, but the credits screen gives it 305 (x 15 to "
       "the screen's edge): 157 pixels too wide"}}},
    {"description_line_too_wide",
     [] {
       // 53 characters x 6 = 318 pixels, 13 more than the 305 from x 15 to the screen's edge.
       Edit(kEmber + "skin.ini", "desc01=Ember: a warm sample skin.",
            "desc01=Ember: a warm sample skin, with every screen in tune.");
     },
     "Ember",
     {{Severity::Error, kEmber + "skin.ini", "credits/desc01", "13 pixels too wide"}}},
    {"description_line_below_the_screen",
     [] {
       // The count has to rise together with the new lines, or desc06 to desc10 would be reported
       // as not shown instead. With 10 lines counted and 9 fitting on the screen, the tenth alone
       // is at fault.
       Edit(kEmber + "skin.ini", "line=5", "line=10");
       Edit(kEmber + "skin.ini",
            "desc05=", "desc06=6\ndesc07=7\ndesc08=8\ndesc09=9\ndesc10=The tenth line.\ndesc05=");
     },
     "Ember",
     {{Severity::Error, kEmber + "skin.ini", "credits/desc10",
       "\"The tenth line.\" falls below the screen: the credits screen shows 9 description lines "
       "whole and does not scroll"}}},
    // Colours against the pixels under their text.
    {"text_colour_of_its_background",
     [] { PlainSkin(0x3060A0, "[system]\ntextcolor=#3060A0\ntextoncolor=white\n"); },
     "Plain",
     {{Severity::Warning, "skin/Plain/skin.ini", "system/textcolor",
       "#3060A0 text on #3060A0 reads at 1.0 : 1 on the system settings screen (the labels, over "
       "skin/Plain/imgsystem/body.png"}}},
    // White dithered to the screen's 16 bits, as the screens show the picture.
    {"default_colour_on_a_white_background",
     [] { PlainSkin(0xFFFFFF, "[system]\ntextoncolor=black\n"); },
     "Plain",
     {{Severity::Warning, "skin/Plain/skin.ini", "system/textcolor",
       "#FFFFFF (the default) text on #F8FCF8 reads at 1.0 : 1"}}},
    {"default_picture_missing_everywhere",
     [] { fs::remove("root/image/imgcommon/loading.png"); },
     "",
     {{Severity::Error, "root/image/imgcommon/loading.png", "common/loading",
       "missing: neither the skin nor the default theme has this picture"}}},
};

// Adds the parameter to the shared fixture in a class of its own, so the plain TEST_F tests can go
// on using SkinCheckTest without one.
class SkinCheckFaultTest : public SkinCheckTest, public ::testing::WithParamInterface<SCase> {};

TEST_P(SkinCheckFaultTest, ReportsThePlantedFaultAlone) {
  const SCase& fault = GetParam();
  // Must come before Run, which looks at the files as they are then. A failed assertion in a
  // helper does not stop the test here; it goes on to the check and is reported as failed in the
  // end.
  fault.plant();
  check_.Run(fault.skin);
  const std::vector<SSkinFinding>& found = check_.Findings();
  // Equal counts are what proves that nothing besides the planted fault is reported. The assertion
  // is fatal because the loop below indexes the expected list by the position of each finding.
  ASSERT_EQ(found.size(), fault.expected.size()) << Describe(found);
  bool error = false;
  for (size_t i = 0; i < found.size(); ++i) {
    const SExpected& expected = fault.expected[i];
    EXPECT_EQ(found[i].severity, expected.severity) << Describe(found);
    EXPECT_EQ(found[i].file, expected.file);
    EXPECT_EQ(found[i].item, expected.item);
    // A part is enough for the reason, so a case can leave out wording that is not its point.
    EXPECT_NE(found[i].reason.find(expected.reason), std::string::npos)
        << "reason: " << found[i].reason << "\nexpected in it: " << expected.reason;
    // HasErrors must be true as soon as one expected finding is an error, and false when there are
    // only warnings.
    error = error || expected.severity == Severity::Error;
  }
  EXPECT_EQ(check_.HasErrors(), error);
}

INSTANTIATE_TEST_SUITE_P(Faults, SkinCheckFaultTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SCase>& info) {
                           // The case's name becomes the end of the test's name, as in
                           // .../key_misspelt. GoogleTest accepts only letters, digits and
                           // underscores here and wants each name to be unique, which binds the
                           // names in kCases.
                           return std::string(info.param.name);
                         });

TEST_F(SkinCheckTest, DefaultThemeAndSampleSkinCheckClean) {
  check_.Run("");
  // Compared as text rather than by count, so that a failure prints the findings themselves.
  EXPECT_EQ(Describe(check_.Findings()), "");
  for (const SSkinItemSource& source : check_.Sources()) {
    // With no skin named, there is nothing but the default theme for an item to come from.
    EXPECT_EQ(source.source, SSkinItemSource::Source::Default) << source.item;
  }

  check_.Run("Ember");
  EXPECT_EQ(Describe(check_.Findings()), "");
  // The folder and the package now lie side by side; the .vqs in the name is what selects the
  // package. It must check as clean as the folder it was made from.
  ExportEmber();
  check_.Run("Ember.vqs");
  EXPECT_EQ(Describe(check_.Findings()), "");
}

TEST_F(SkinCheckTest, SourcesFollowTheFallbacks) {
  check_.Run("Ember");
  std::map<std::string, SSkinItemSource> sources;
  // Keyed by item for the lookups below. An item the check did not list would be created empty by
  // the lookup, so its file comparison fails rather than the test crashing.
  for (const SSkinItemSource& source : check_.Sources()) sources[source.item] = source;
  EXPECT_EQ(sources["main/button"].file, kEmber + "imgmain/button.png");
  // The skin's common background stands in for every background it lacks.
  EXPECT_EQ(sources["battery/body"].source, SSkinItemSource::Source::Skin);
  EXPECT_EQ(sources["battery/body"].file, kEmber + "imgcommon/body.png");
  EXPECT_EQ(sources["main/title"].source, SSkinItemSource::Source::Skin);
  EXPECT_EQ(sources["main/title"].file, kEmber + "imgmain/title.png");
  // The test picture is left to the default theme.
  EXPECT_EQ(sources["lcd/image"].source, SSkinItemSource::Source::Default);
  EXPECT_EQ(sources["lcd/image"].file, "root/image/imglcd/image.png");
}

TEST_F(SkinCheckTest, LinesAndJsonCarryEveryFinding) {
  // The two faults differ in shape: this one is a warning without an item, the next an error with
  // one. Both forms of a line and of a JSON object are thus covered.
  WriteFile(kEmber + "imgmain/notes.txt", "to do");
  Edit(kEmber + "skin.ini", "icon02frame=4", "icon02frame=four");
  check_.Run("Ember");
  ASSERT_EQ(check_.Findings().size(), 2u);

  EXPECT_EQ(Printed([&](std::FILE* out) { check_.WriteLines(out); }), Describe(check_.Findings()));
  const nlohmann::json parsed =
      nlohmann::json::parse(Printed([&](std::FILE* out) { check_.WriteJson(out); }));
  ASSERT_TRUE(parsed.is_array());
  ASSERT_EQ(parsed.size(), check_.Findings().size());
  for (size_t i = 0; i < parsed.size(); ++i) {
    const SSkinFinding& f = check_.Findings()[i];
    EXPECT_EQ(parsed[i]["severity"], f.severity == Severity::Error ? "error" : "warning");
    EXPECT_EQ(parsed[i]["file"], f.file);
    // parsed is const, so a lookup cannot add a missing key: each object has to carry all four
    // keys, with an empty item written as "" and not left out.
    EXPECT_EQ(parsed[i]["item"], f.item);
    EXPECT_EQ(parsed[i]["reason"], f.reason);
  }
}

// The WCAG figures of well-known pairs, either way round.
TEST(ContrastRatio, MatchesTheWcagFigures) {
  struct SPair {
    int32_t a, b;
    double ratio;
  };
  // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white on black gives
  // 1.05 / 0.05 = 21, and a colour on itself gives 1. The greys 0x777777 and 0x767676 lie on
  // either side of 4.5, the WCAG AA minimum for normal text, so a small error in the luminance
  // curve would show there.
  const SPair pairs[] = {{0x000000, 0xFFFFFF, 21.0}, {0x777777, 0xFFFFFF, 4.48},
                         {0xFF0000, 0xFFFFFF, 4.00}, {0x0000FF, 0xFFFFFF, 8.59},
                         {0x3060A0, 0x3060A0, 1.00}, {0x767676, 0xFFFFFF, 4.54}};
  for (const SPair& pair : pairs) {
    SCOPED_TRACE(ColorText(pair.a) + " on " + ColorText(pair.b));
    EXPECT_NEAR(ContrastRatio(pair.a, pair.b), pair.ratio, 0.01);
    // Swapping the two colours must not matter, since the lighter one goes on top whichever comes
    // first.
    EXPECT_NEAR(ContrastRatio(pair.b, pair.a), pair.ratio, 0.01);
  }
}

// Names and values from a skin's own bytes need not be UTF-8; the JSON stays valid.
TEST_F(SkinCheckTest, JsonOfBytesThatAreNoUtf8) {
  // The bytes FF and FE occur nowhere in valid UTF-8. As the value is not a colour, it yields a
  // finding whose text can quote it, which is how such bytes get into the output.
  Edit(kEmber + "skin.ini", "[game]\nlistcolor=#FFE3B8", "[game]\nlistcolor=\xFF\xFE");
  check_.Run("Ember");
  ASSERT_EQ(check_.Findings().size(), 1u);
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value that can
  // be tested. The parser also rejects strings that are not UTF-8, so passing the raw bytes
  // through would fail here.
  const nlohmann::json parsed = nlohmann::json::parse(
      Printed([&](std::FILE* out) { check_.WriteJson(out); }), nullptr, false);
  EXPECT_FALSE(parsed.is_discarded());
}

}  // namespace
