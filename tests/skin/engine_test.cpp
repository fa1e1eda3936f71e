// TOVI Theme Studio
// The skin engine on its own, as a tool uses it: no application object, no window, its own
// settings; a package it exports reads back the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mainmenuapp.h"
#include "platform/inifile.h"
#include "skin/skinengine.h"
#include "support/workdir.h"

namespace {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest()
      : workdir_(std::string(TOVI_TEST_FIXTURES) + "/theme"),
        engine_(config_, {[this] { systemTexts_.push_back(INI_ReadText("effect", "wipe", "")); },
                          [this] { creditsTexts_.push_back(INI_ReadText("skin", "title", "")); }}) {
  }

  void Use(const std::string& skin) {
    config_.skinUse = !skin.empty();
    config_.skinName = skin;
    engine_.Load();
  }

  CWorkdir workdir_;
  SConfig config_;
  CSkinEngine engine_;
  std::vector<std::string> systemTexts_;
  std::vector<std::string> creditsTexts_;
};

}  // namespace

TEST_F(EngineTest, ReadsAFolderSkinWithoutTheApplication) {
  const std::string appAuthor = theApp.skin.creditsAuthor;
  Use("Blue");
  EXPECT_EQ(engine_.creditsAuthor, "Kim Designer");
  EXPECT_EQ(engine_.colors["system"]["texton"], 0xFF0000);
  EXPECT_EQ(engine_.mainAnimation.frames[2], 4);
  EXPECT_TRUE(engine_.Item("common", "body").HasOwnData());
  // Each text reader runs once with no file open (the defaults), once with the skin's file open.
  EXPECT_EQ(systemTexts_, (std::vector<std::string>{"", "Sweep"}));
  EXPECT_EQ(creditsTexts_, (std::vector<std::string>{"", "SKIN INFO"}));
  // The GIF comes before the PNG of the same item.
  const SurfacePtr status = engine_.LoadPicture("battery", "status");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->format->BitsPerPixel, 8);
  const SurfacePtr body =
      engine_.LoadPicture("battery", "body", CSkinEngine::Finish::Titled, "BATTERY");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->w, 320);
  EXPECT_EQ(body->format->BytesPerPixel, 3);
  EXPECT_EQ(theApp.skin.creditsAuthor, appAuthor);  // the application's skin is untouched
}

TEST_F(EngineTest, ExportedPackageLoadsBackTheSameSkin) {
  Use("Blue");
  ASSERT_TRUE(engine_.Export());
  Use("Blue.vqs");
  ASSERT_TRUE(config_.skinUse);
  EXPECT_EQ(engine_.creditsAuthor, "Kim Designer");
  EXPECT_EQ(engine_.creditsDescription, (std::vector<std::string>{"Blue skin", "for tests"}));
  EXPECT_GT(engine_.Item("battery", "status").offset, 40);
  EXPECT_NE(engine_.LoadPicture("battery", "status"), nullptr);
  // A package cannot be exported again; a broken one takes the skin out of use.
  EXPECT_FALSE(engine_.Export());
  workdir_.Write("skin/Broken.vqs", "VQS");
  Use("Broken.vqs");
  EXPECT_FALSE(config_.skinUse);
  EXPECT_EQ(engine_.creditsAuthor, "Lumbrook Holdings");
}
