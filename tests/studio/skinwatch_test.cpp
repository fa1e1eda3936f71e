// TOVI Theme Studio
// The live reload: a saved skin file reloads the skin once it has settled, keeping the screen; a
// file still being written, a file beside the skin and a studio without "--watch" reload nothing.
#include "studio/skinwatch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "canvas.h"
#include "imagefile.h"
#include "studio/studio.h"
#include "studiotest.h"
#include "support/apptest.h"
#include "support/probepicture.h"
#include "toolrun.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kOld = 0xF80000;
constexpr uint32_t kNew = 0x0000F8;
const char kBody[] = "skin/Live/imgbattery/body.png";
const std::vector<std::string> kReload = {"exit1", "init1", "draw"};

// The bytes of a 320 x 240 picture of one colour in the format of `extension`.
std::string PictureBytes(const std::string& extension, uint32_t rgb) {
  tovitheme::Canvas canvas(320, 240);
  canvas.Clear(tovitheme::Hex(rgb));
  // In the test's own working folder, outside the skin: tests running side by side must not
  // share the file.
  const std::string path = "skinwatch_picture." + extension;
  if (extension == "png") tovitheme::WritePng(path, canvas, false);
  if (extension == "jpg") tovitheme::WriteJpeg(path, canvas, 90, false);
  if (extension == "bmp") tovitheme::WriteBmp(path, canvas);
  std::string bytes = ReadAll(path);
  std::remove(path.c_str());
  return bytes;
}

class SkinWatchTest : public StudioAppTest {
 protected:
  void SetUp() override {
    StudioAppTest::SetUp();
    workdir->Write("skin/Live/skin.ini", "[credits]\nauthor=Live\n");
    WriteAll(kBody, PictureBytes("png", kOld));
    theApp.config.skinUse = true;
    theApp.config.skinName = "Live";
    theApp.SkinLoad();
  }
  void TearDown() override {
    Studio().skinWatch.Stop();
    StudioAppTest::TearDown();
  }

  // Turns the watch on as "--watch" does; the next loop turn arms it.
  static void Watch() {
    Studio().skinWatch.Start();
    Run();
  }
  // Lets `ms` pass, then runs enough turns for a pushed F11 to be handled.
  static void Pass(uint32_t ms) {
    CFakeClock::Advance(ms);
    Run(4);
  }
  // A picture replaced the way editors save: written beside it, then renamed over it.
  static void Replace(const std::string& path, const std::string& bytes) {
    WriteAll(path + ".part", bytes);
    fs::rename(path + ".part", path);
  }
};

TEST_F(SkinWatchTest, SavedPictureIsOnScreenOnceSettledAndTheScreenStays) {
  const struct {
    const char* how;
    bool rename;
  } cases[] = {{"renamed over", true}, {"rewritten in place", false}};
  uint32_t colour = kOld;
  Watch();
  theApp.SetView(VIEW_BATTERY);
  ASSERT_EQ(Pixel(4, 236), Screen565(kOld));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    colour = colour == kOld ? kNew : kOld;
    if (c.rename) {
      Replace(kBody, PictureBytes("png", colour));
    } else {
      WriteAll(kBody, PictureBytes("png", colour));
    }
    Run();
    Pass(CSkinWatch::kSettleMs - 1);
    EXPECT_NE(Pixel(4, 236), Screen565(colour)) << "reloaded before the files were quiet";
    Pass(1);
    EXPECT_EQ(Pixel(4, 236), Screen565(colour));
    EXPECT_EQ(theApp.currentViewMode, VIEW_BATTERY);
  }
}

TEST_F(SkinWatchTest, HalfWrittenFileIsReadOnceComplete) {
  Watch();
  UseSpy();
  const std::string bytes = PictureBytes("png", kNew);
  {
    std::ofstream out(kBody, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2)).flush();
    Run();
    Pass(1000);  // the writer pauses, the file still open
    EXPECT_TRUE(spy.Take().empty());
    out.write(bytes.data() + bytes.size() / 2,
              static_cast<std::streamsize>(bytes.size() - bytes.size() / 2));
  }
  Run();
  Pass(CSkinWatch::kSettleMs - 1);
  EXPECT_TRUE(spy.Take().empty());
  Pass(1);
  EXPECT_EQ(spy.Take(), kReload);
  Pass(5000);
  EXPECT_TRUE(spy.Take().empty()) << "one save, one reload";
}

TEST_F(SkinWatchTest, PictureLeftHalfWrittenReloadsWithoutHarm) {
  // A writer that keeps the file open does not hold the reload back for ever; what the loaders
  // then read is cut short, and they fall back.
  Watch();
  theApp.SetView(VIEW_BATTERY);
  for (const char* extension : {"png", "jpg", "bmp"}) {
    SCOPED_TRACE(extension);
    theApp.skin.creditsAuthor = "before the reload";
    for (const auto& entry : fs::directory_iterator("skin/Live/imgbattery")) fs::remove(entry);
    const std::string path = std::string("skin/Live/imgbattery/body.") + extension;
    const std::string bytes = PictureBytes(extension, kNew);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 3)).flush();
    Run();
    Pass(CSkinWatch::kOpenWriteMs - 1);
    EXPECT_EQ(theApp.skin.creditsAuthor, "before the reload");
    Pass(1);
    EXPECT_EQ(theApp.skin.creditsAuthor, "Live");
    EXPECT_EQ(theApp.currentViewMode, VIEW_BATTERY);
    EXPECT_NE(Pixel(4, 236), Screen565(kNew));
  }
}

TEST_F(SkinWatchTest, FilesBesideTheSkinAndOtherSkinsChangeNothing) {
  Watch();
  UseSpy();
  workdir->Write("skin/Live.vqs", "the package F8 writes");
  workdir->Write("skin/Live.check.txt", "the check report");
  workdir->Write("skin/Other/imgbattery/body.png", "another skin");
  workdir->Write("root/common.ini", "[skin]\nuse=1\nname=Live\n");
  std::ifstream(kBody).get();  // the reload reads files: reading is no change
  Run();
  Pass(CSkinWatch::kOpenWriteMs);
  EXPECT_TRUE(spy.Take().empty());
}

TEST_F(SkinWatchTest, NewSubfoldersAreWatchedToo) {
  Watch();
  UseSpy();
  fs::create_directories("skin/Live/imgmusic");
  Run();
  Pass(CSkinWatch::kSettleMs);
  EXPECT_EQ(spy.Take(), kReload);
  WriteAll("skin/Live/imgmusic/player.png", PictureBytes("bmp", kNew));
  Run();
  Pass(CSkinWatch::kSettleMs);
  EXPECT_EQ(spy.Take(), kReload);
}

TEST_F(SkinWatchTest, FollowsTheSkinInUse) {
  Watch();
  UseSpy();
  // Another folder skin chosen (the settings screen, or F11 after an edit of the settings).
  workdir->Write("skin/Other/skin.ini", "[credits]\nauthor=Other\n");
  theApp.config.skinName = "Other";
  theApp.SkinLoad();
  Run();
  Replace(kBody, PictureBytes("png", kNew));
  Run();
  Pass(CSkinWatch::kSettleMs);
  EXPECT_TRUE(spy.Take().empty()) << "the skin no longer in use";
  workdir->Write("skin/Other/skin.ini", "[credits]\nauthor=Other, again\n");
  Run();
  Pass(CSkinWatch::kSettleMs);
  EXPECT_EQ(spy.Take(), kReload);
  EXPECT_EQ(theApp.skin.creditsAuthor, "Other, again");

  // A package: the file itself counts, replaced whole as an export replaces it; the folder it
  // was made from is not in use.
  ASSERT_TRUE(theApp.skin.Export("skin/Other.vqs"));
  theApp.config.skinName = "Other.vqs";
  theApp.SkinLoad();
  ASSERT_TRUE(theApp.config.skinUse);
  Run();
  workdir->Write("skin/Other/skin.ini", "[credits]\nauthor=Packed\n");
  Run();
  Pass(CSkinWatch::kSettleMs);
  EXPECT_TRUE(spy.Take().empty()) << "the folder the package was made from";
  theApp.config.skinName = "Other";  // an export is made from the folder
  ASSERT_TRUE(theApp.skin.Export("skin/Other.vqs"));
  theApp.config.skinName = "Other.vqs";
  Run();
  Pass(CSkinWatch::kSettleMs);
  EXPECT_EQ(spy.Take(), kReload);
  EXPECT_EQ(theApp.skin.creditsAuthor, "Packed");

  // The default theme is generated, not the designer's: nothing to watch.
  theApp.config.skinUse = false;
  Run();
  Replace(kBody, PictureBytes("png", kOld));
  Run();
  Pass(CSkinWatch::kSettleMs);
  EXPECT_TRUE(spy.Take().empty());
}

TEST_F(SkinWatchTest, NothingIsWatchedWithoutTheOption) {
  UseSpy();
  Run();
  Replace(kBody, PictureBytes("png", kNew));
  Run();
  Pass(CSkinWatch::kOpenWriteMs);
  EXPECT_TRUE(spy.Take().empty());
  EXPECT_FALSE(Studio().skinWatch.enabled());
}

}  // namespace
