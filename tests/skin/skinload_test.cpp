// TOVI Theme Studio
// SkinLoad and SkinReload: defaults, folder skins, their INI files, package changes on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <fstream>

#include "skintest.h"

// Checks what loading a skin leaves in theApp: credits, colors, labels, animations and the offset
// of a picture item. Each test puts a skin in use through UseSkin, which sets the skin's name and
// flag and runs SkinLoad, then reads the results from the shared application object. The flag
// config.skinUse is also an output, because a load that fails clears it. The reload test relies on
// that to tell whether SkinReload ran a load.
class SkinLoadTest : public SkinTest {};

TEST_F(SkinLoadTest, NoSkinGivesTheBuiltInDefaults) {
  // These three values differ from the defaults, so the checks below pass only if the load resets
  // what an earlier skin left behind.
  theApp.skin.creditsAuthor = "x";
  theApp.skin.colors["system"]["texton"] = 0x123456;
  theApp.SkinItem("common", "body").offset = 77;
  UseSkin("");
  EXPECT_EQ(theApp.skin.creditsAuthor, "Lumbrook Holdings");
  EXPECT_EQ(theApp.skin.creditsModifier, "");
  EXPECT_EQ(theApp.skin.creditsDescription, std::vector<std::string>{"TOVI Default Skin"});
  EXPECT_EQ(theApp.skin.colors["system"]["texton"], 0x000000);
  EXPECT_EQ(theApp.skin.colors["music"]["list"], 0xFFFFFF);
  EXPECT_EQ(theApp.SkinItem("common", "body").offset, 0);
  EXPECT_EQ(theApp.skin.mainAnimation.maxFrames, 1);
  for (int frames : theApp.skin.settingAnimation.frames) EXPECT_EQ(frames, 1);
  EXPECT_EQ(theApp.creditsView.Label("skin", "title"), "SKIN CREDITS");
  EXPECT_EQ(theApp.systemView.labels["system"]["volumelimit"], "Volume Limit");
  EXPECT_EQ(theApp.systemView.labels["effect"]["wipe"], "Wipe");
  EXPECT_EQ(theApp.systemView.labels["skin"]["default"], "Default");
}

TEST_F(SkinLoadTest, FolderSkinReadsItsThreeFiles) {
  UseSkin("Blue");
  EXPECT_TRUE(theApp.config.skinUse);
  EXPECT_EQ(theApp.skin.creditsAuthor, "Kim Designer");
  EXPECT_EQ(theApp.skin.creditsModifier, "Lee Editor");
  EXPECT_EQ(theApp.skin.creditsDescription, (std::vector<std::string>{"Blue skin", "for tests"}));
  EXPECT_EQ(theApp.skin.mainAnimation.maxFrames, 4);
  EXPECT_EQ(theApp.skin.mainAnimation.frames[2], 4);
  EXPECT_EQ(theApp.skin.mainAnimation.frames[0], 1);
  EXPECT_EQ(theApp.skin.mainAnimation.loops[2], 2);
  EXPECT_EQ(theApp.skin.mainAnimation.delay, 300);
  EXPECT_EQ(theApp.skin.settingAnimation.maxFrames, 1);
  EXPECT_EQ(theApp.skin.colors["system"]["texton"], 0xFF0000);
  EXPECT_EQ(theApp.skin.colors["system"]["text"], 0xFFFFFF);  // "nonsense" keeps the default
  EXPECT_EQ(theApp.skin.colors["music"]["list"], 0xFF6347);
  EXPECT_EQ(theApp.creditsView.Label("skin", "title"), "SKIN INFO");
  EXPECT_EQ(theApp.creditsView.Label("skin", "author"), "Author");
  EXPECT_EQ(theApp.systemView.labels["system"]["volumelimit"], "Volume Cap");
  EXPECT_EQ(theApp.systemView.labels["system"]["effect"], "Effect");
  EXPECT_EQ(theApp.systemView.labels["effect"]["wipe"], "Sweep");
  EXPECT_EQ(theApp.SkinItem("common", "body").offset, 1);  // the skin has its own background
}

TEST_F(SkinLoadTest, FolderWithoutSkinIniHasNoAuthorOrLines) {
  ::mkdir("skin/Bare", 0755);
  UseSkin("Bare");
  EXPECT_TRUE(theApp.config.skinUse);
  // Empty, not the built-in author: a folder that exists counts as a skin in use even without its
  // INI files.
  EXPECT_EQ(theApp.skin.creditsAuthor, "");
  EXPECT_TRUE(theApp.skin.creditsDescription.empty());
  EXPECT_EQ(theApp.SkinItem("common", "body").offset, 0);
}

TEST_F(SkinLoadTest, HugeLineCountIsBounded) {
  // The count promises two billion lines but only desc01 exists, so a loop or allocation that
  // followed the count would show here.
  workdir->Write("skin/Many/skin.ini", "[credits]\nline=2000000000\ndesc01=first\n");
  UseSkin("Many");
  ASSERT_FALSE(theApp.skin.creditsDescription.empty());
  EXPECT_EQ(theApp.skin.creditsDescription.front(), "first");
  EXPECT_LE(theApp.skin.creditsDescription.size(), 99u);
}

TEST_F(SkinLoadTest, MissingSkinIsRefused) {
  UseSkin("Nowhere.vqs");
  EXPECT_FALSE(theApp.config.skinUse);
  // The load fell back to the built-in defaults.
  EXPECT_EQ(theApp.skin.creditsAuthor, "Lumbrook Holdings");
}

TEST_F(SkinLoadTest, ReloadFollowsAChangedPackageOnly) {
  // A folder skin is never reloaded by SkinReload.
  UseSkin("Blue");
  // A load would put "Kim Designer" back, so this marker survives only if none ran.
  theApp.skin.creditsAuthor = "changed in memory";
  theApp.SkinReload();
  EXPECT_EQ(theApp.skin.creditsAuthor, "changed in memory");

  // Not a valid package, but enough to see whether a load ran: each load clears the flag.
  workdir->Write("skin/P.vqs", "not a package");
  UseSkin("P.vqs");
  EXPECT_FALSE(theApp.config.skinUse);
  // Set by hand after the failed load, so that another load shows as a cleared flag.
  theApp.config.skinUse = true;
  theApp.SkinReload();  // unchanged on disk: no load
  EXPECT_TRUE(theApp.config.skinUse);
  // The size grows from 13 to 25 bytes, so the change shows even if both writes get the same
  // timestamp.
  workdir->Write("skin/P.vqs", "a longer file than before");
  theApp.SkinReload();
  EXPECT_FALSE(theApp.config.skinUse);
  theApp.config.skinUse = true;
  utimbuf times = {1000, 1000};
  ASSERT_EQ(utime("skin/P.vqs", &times), 0);  // same size, other time
  theApp.SkinReload();
  EXPECT_FALSE(theApp.config.skinUse);
}
