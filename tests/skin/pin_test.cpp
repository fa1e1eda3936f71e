// TOVI Theme Studio
// Pins of what a designer sees: every picture the skin engine hands out, every built screen and
// the bytes of an exported package, with the default theme, the sample skin as a folder and the
// same skin as a package. Each is a hash of the pixels or bytes, kept in fixtures/pins.txt.
//
// A change that is meant to alter what a screen shows (a new screen, a redrawn default picture)
// updates the pins with TOVI_UPDATE_PINS=1 after its screenshots have been looked at; any other
// change must leave them as they are.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "draw/surface.h"
#include "skin/manifest.h"
#include "skin/picturefile.h"
#include "skintest.h"

namespace fs = std::filesystem;

namespace {

const std::string kPinFile = std::string(TOVI_TEST_FIXTURES) + "/pins.txt";

class CHash {
 public:
  void Add(const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      value_ ^= static_cast<const uint8_t*>(data)[i];
      value_ *= 0x100000001B3ull;
    }
  }
  void Add(uint32_t word) { Add(&word, sizeof(word)); }
  std::string Text() const {
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(value_));
    return text;
  }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

// Size, pixel format and the bytes of every row; "none" for no picture.
std::string HashPicture(SDL_Surface* picture) {
  if (picture == nullptr) return "none";
  CHash hash;
  const SDL_PixelFormat* format = picture->format;
  for (uint32_t word : {uint32_t(picture->w), uint32_t(picture->h), uint32_t(format->BitsPerPixel),
                        format->Rmask, format->Gmask, format->Bmask, format->Amask}) {
    hash.Add(word);
  }
  if (format->palette != nullptr) {
    hash.Add(format->palette->colors, sizeof(SDL_Color) * format->palette->ncolors);
  }
  const size_t row = static_cast<size_t>(picture->w) * format->BytesPerPixel;
  for (int y = 0; y < picture->h; ++y) {
    hash.Add(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch, row);
  }
  return hash.Text();
}

std::string HashBytes(const std::string& bytes) {
  CHash hash;
  hash.Add(bytes.data(), bytes.size());
  return hash.Text();
}

class PinTest : public SkinTest {
 protected:
  std::string Fixture() const override { return ""; }

  void SetUp() override {
    SkinTest::SetUp();
    // The default theme and the sample skin as the build draws them.
    const fs::path built = TOVI_BUILD_DIR;
    fs::copy(built / "root/image", "root/image", fs::copy_options::recursive);
    fs::copy(built / "root/movie.png", "root/movie.png");
    fs::create_directories("skin");
    fs::copy(built / "skin/Ember", "skin/Ember", fs::copy_options::recursive);
    // Two programs and a folder for the launchers: one with a picture of its own.
    workdir->Write("root/sd/alpha.vqe", "");
    workdir->Write("root/sd/beta.vqe", "");
    workdir->Write("root/sd/tools/gamma.vqe", "");
    fs::copy("root/image/imgutility/icon.png", "root/sd/beta.png");
    theApp.config.skinEffect = 0;
  }

  void Pin(const std::string& key, const std::string& hash) { seen_[key] = hash; }

  void PinPictures(const std::string& skin) {
    for (const tovitheme::ThemeItem* item = tovitheme::kManifestBegin;
         item != tovitheme::kManifestEnd; ++item) {
      if (item->origin == tovitheme::Origin::Fixed) continue;
      const std::string key = skin + " picture " + item->category + "/" + item->name;
      Pin(key, HashPicture(Load(item->category, item->name, nullptr).get()));
      if (std::strcmp(item->name, "body") == 0 || std::strcmp(item->name, "player") == 0 ||
          std::strcmp(item->name, "font") == 0) {
        Pin(key + " flat", HashPicture(Load(item->category, item->name, "").get()));
      }
    }
    for (const SViewRow& view : viewList) {
      if (view.background == nullptr) continue;
      const std::string key = skin + " background " + view.category + "/" + view.background;
      Pin(key, HashPicture(theApp.LoadBackground(view.id).get()));
      // As the screens keep it: in the video surface's format, dithered or not.
      Pin(key + " in screen format",
          HashPicture(theApp.InScreenFormat(theApp.LoadBackground(view.id)).get()));
    }
    // A title with no picture anywhere: the common background with the drawn title.
    Pin(skin + " background nowhere/body", HashPicture(Load("nowhere", "body", "NOWHERE").get()));
  }

  void PinScreens(const std::string& skin) {
    for (ViewMode id : {VIEW_MAIN, VIEW_SETTING, VIEW_CREDITS, VIEW_UTILITY, VIEW_GAME}) {
      theApp.SetView(id);
      Pin(skin + " screen " + std::to_string(id), HashPicture(theApp.screen));
    }
    // The game launcher inside the SD card, then inside a folder.
    theApp.currentView->OnJoystickDown(theApp.screen, BTN_B);
    Pin(skin + " screen game sd", HashPicture(theApp.screen));
    theApp.currentView->OnJoystickDown(theApp.screen, BTN_DOWN);
    theApp.currentView->OnJoystickDown(theApp.screen, BTN_DOWN);
    Pin(skin + " screen game sd cursor 2", HashPicture(theApp.screen));
    // Main menu: the cursor moved and the selected icon's animation stepped.
    theApp.SetView(VIEW_MAIN);
    theApp.currentView->OnJoystickDown(theApp.screen, BTN_RIGHT);
    theApp.currentView->OnTimerProc(theApp.screen);
    theApp.currentView->OnTimerProc(theApp.screen);
    Pin(skin + " screen main right", HashPicture(theApp.screen));
    // The system settings at the top of the list, and scrolled to its end.
    theApp.systemView.cursor = 1;
    theApp.systemView.top = 0;
    theApp.SetView(VIEW_SYSTEM);
    Pin(skin + " screen system", HashPicture(theApp.screen));
    theApp.systemView.values["menuext"] = 1;
    for (int i = 0; i < 24; ++i) theApp.currentView->OnJoystickDown(theApp.screen, BTN_DOWN);
    Pin(skin + " screen system end", HashPicture(theApp.screen));
    // The explorer: the storage roots, two marks in the SD card, the delete question and the
    // "working" picture while it runs; then out past the roots, so every skin starts there.
    const auto press = [](uint8_t button) {
      theApp.currentView->OnJoystickDown(theApp.screen, button);
    };
    theApp.SetView(VIEW_EXPLORER);
    Pin(skin + " screen explorer", HashPicture(theApp.screen));
    for (uint8_t button : {BTN_B, BTN_MARK, BTN_DOWN, BTN_MARK}) press(button);
    Pin(skin + " screen explorer marked", HashPicture(theApp.screen));
    press(BTN_A);
    Pin(skin + " screen explorer delete", HashPicture(theApp.screen));
    CFakeClock::onWait = [&](uint32_t) {
      Pin(skin + " screen explorer working", HashPicture(theApp.screen));
    };
    press(BTN_B);
    CFakeClock::onWait = nullptr;
    Pin(skin + " screen explorer deleted", HashPicture(theApp.screen));
    press(BTN_LEFT);
    press(BTN_LEFT);
    // The device screens as they open, and the test mode's button page.
    for (ViewMode id : {VIEW_TVOUT, VIEW_LCD, VIEW_BATTERY, VIEW_USB, VIEW_INFOMATION, VIEW_UPDATE,
                        VIEW_TESTMODE}) {
      theApp.SetView(id);
      Pin(skin + " screen " + std::to_string(id), HashPicture(theApp.screen));
    }
    theApp.currentView->OnJoystickDown(theApp.screen, BTN_L);
    theApp.currentView->OnJoystickDown(theApp.screen, BTN_R);
    Pin(skin + " screen test mode buttons", HashPicture(theApp.screen));
    // The e-book reading screen with its status line, which shows the skin's button picture.
    // The book lies outside the storage roots, so that no listing above sees it.
    workdir->Write("root/pin.txt", "The lighthouse on Gull Point\n\ta tab\n");
    ASSERT_TRUE(theApp.ebookReader.TextLoad("root/pin.txt"));
    theApp.SetView(VIEW_EBOOKTEXT);
    press(BTN_OPTION);
    Pin(skin + " screen ebook text", HashPicture(theApp.screen));
    // The bookmark screen with every slot free, then with the book stored in the first.
    press(BTN_B);
    Pin(skin + " screen ebook mark", HashPicture(theApp.screen));
    press(BTN_A);
    press(BTN_B);
    Pin(skin + " screen ebook mark stored", HashPicture(theApp.screen));
    press(BTN_BACK);
    // The display settings, the font selection from their font row, and the e-book browser.
    press(BTN_A);
    Pin(skin + " screen ebook setting", HashPicture(theApp.screen));
    for (uint8_t button : {BTN_DOWN, BTN_DOWN, BTN_A}) press(button);
    Pin(skin + " screen ebook font", HashPicture(theApp.screen));
    for (uint8_t button : {BTN_A, BTN_UP, BTN_UP, BTN_BACK, BTN_OPTION}) press(button);
    theApp.SetView(VIEW_EBOOK);
    Pin(skin + " screen ebook browser", HashPicture(theApp.screen));
    // The media screens with the fixed player status: each browser, each player as it opens and
    // with its menu or overlay shown (then hidden again, as the next skin finds it).
    theApp.musicPlayer.play("root/sd/Demo Song.mp3");
    theApp.moviePlayer.play("root/sd/Demo Film.avi");
    for (ViewMode id : {VIEW_MUSIC, VIEW_MUSICPLAY, VIEW_MOVIE, VIEW_MOVIEPLAY}) {
      theApp.SetView(id);
      Pin(skin + " screen " + std::to_string(id), HashPicture(theApp.screen));
      press(BTN_OPTION);
      Pin(skin + " screen " + std::to_string(id) + " option", HashPicture(theApp.screen));
      if (id != VIEW_MOVIE) press(BTN_OPTION);
    }
    theApp.currentView->Exitialize(false);
    theApp.currentView = nullptr;
  }

  static SurfacePtr Load(const char* category, const char* name, const char* title) {
    return SurfacePtr(theApp.LoadImage(category, name, title));
  }

  // Compares every pin with the file, or rewrites the file when asked to.
  void Check() {
    if (std::getenv("TOVI_UPDATE_PINS") != nullptr) {
      std::ofstream out(kPinFile);
      for (const auto& [key, hash] : seen_) out << key << ' ' << hash << '\n';
      return;
    }
    std::map<std::string, std::string> kept;
    std::ifstream in(kPinFile);
    for (std::string line; std::getline(in, line);) {
      const size_t space = line.rfind(' ');
      if (space != std::string::npos) kept[line.substr(0, space)] = line.substr(space + 1);
    }
    EXPECT_EQ(kept.size(), seen_.size());
    for (const auto& [key, hash] : seen_) EXPECT_EQ(kept[key], hash) << key;
  }

 private:
  std::map<std::string, std::string> seen_;
};

}  // namespace

TEST_F(PinTest, PicturesScreensAndPackages) {
  UseSkin("");
  PinPictures("default");
  PinScreens("default");

  theApp.config.skinDither = false;
  PinPictures("undithered");
  theApp.config.skinDither = true;

  UseSkin("Ember");
  PinPictures("folder");
  PinScreens("folder");

  theApp.config.skinDither = false;
  PinPictures("folder undithered");
  theApp.config.skinDither = true;

  ASSERT_TRUE(theApp.SkinExport());
  Pin("package Ember.vqs", HashBytes(workdir->Read("skin/Ember.vqs")));

  UseSkin("Ember.vqs");
  ASSERT_TRUE(theApp.config.skinUse);
  PinPictures("package");
  PinScreens("package");

  // Every choice of what to pack, and a background flattened that differs in its last row only.
  WriteMixedSkin("Mixed");
  const SurfacePtr body(LoadPictureFile("root/image/imgcommon/body.png"));
  ASSERT_NE(body, nullptr);
  workdir->Write("skin/Mixed/imgcommon/body.png", LastRowChanged(body.get()));
  UseSkin("Mixed");
  ASSERT_TRUE(theApp.SkinExport());
  const std::string mixed = workdir->Read("skin/Mixed.vqs");
  // Packed: skin.ini, the battery status and the background; every other picture is left out.
  ASSERT_GE(mixed.size(), 12u);
  EXPECT_EQ(mixed[8], 3);
  Pin("package Mixed.vqs", HashBytes(mixed));

  Check();
}
