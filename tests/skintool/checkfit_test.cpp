// TOVI Theme Studio
// skintool check on texts that do not fit and colours that do not read: the default theme and the
// sample skin pass, a skin folder whose name runs under the arrow fails, and the JSON says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "toolrun.h"
#include "workfixture.h"

namespace fs = std::filesystem;

namespace {

const std::string kLongName = "Ember Autumn Edition v2 final";

// The output of this run alone.
int Check(const std::string& workdir, const std::string& arguments, std::string* out) {
  out->clear();
  return RunTool(Quote(SKINTOOL_PATH) + " -C " + Quote(workdir) + " check " + arguments + " 2>&1",
                 out);
}

TEST(SkintoolCheckFit, TextsAndColoursOfEachSkin) {
  TempDir scratch;
  const std::string work = scratch.path() + "/work";
  FillWorkdir(work, false);
  std::string out;
  EXPECT_EQ(Check(work, "-", &out), 0) << out;
  EXPECT_EQ(out, "");
  EXPECT_EQ(Check(work, "Ember", &out), 0) << out;
  EXPECT_EQ(out, "");

  fs::copy(work + "/skin/Ember", work + "/skin/" + kLongName, fs::copy_options::recursive);
  // The long name is its own skin's error, and only a warning beside Ember's name.
  EXPECT_EQ(Check(work, Quote(kLongName), &out), 1) << out;
  EXPECT_EQ(out, "error: skin/" + kLongName + ": system/skin: \"" + kLongName +
                     "\" is 174 pixels wide, but the system settings screen gives it 130 (x 150 "
                     "to the right arrow at x 280): 44 pixels too wide; shorten it\n");
  EXPECT_EQ(Check(work, "Ember", &out), 0) << out;
  EXPECT_NE(out.find("warning: skin/" + kLongName + ": system/skin: "), std::string::npos) << out;

  // A colour lost on its background: a warning, so the check still passes.
  std::string ini = ReadAll(work + "/skin/Ember/skin.ini");
  const size_t at = ini.find("textoncolor=#FFB347");
  ASSERT_NE(at, std::string::npos);
  ini.replace(at, 19, "textoncolor=#381018");
  WriteAll(work + "/skin/Ember/skin.ini", ini);
  EXPECT_EQ(Check(work, "Ember --json", &out), 0) << out;
  const nlohmann::json found = nlohmann::json::parse(out, nullptr, false);
  ASSERT_TRUE(found.is_array()) << out;
  bool contrast = false;
  for (const auto& finding : found) {
    if (finding["item"] != "system/textoncolor") continue;
    contrast = true;
    EXPECT_EQ(finding["severity"], "warning");
    EXPECT_EQ(finding["file"], "skin/Ember/skin.ini");
    const std::string reason = finding["reason"];
    EXPECT_EQ(reason.rfind("#381018 text on #", 0), 0u) << reason;
    EXPECT_NE(reason.find("on the system settings screen"), std::string::npos) << reason;
  }
  EXPECT_TRUE(contrast) << out;
}

}  // namespace
