// TOVI Theme Studio
// DeviceTest: the device screens headless, with pictures a test paints and the sounds they request.
#include "devicetest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "draw/surface.h"

namespace {

// Gives the device screen tests their inputs and reads the results back. Pictures, settings and
// the skin are written under relative paths, so they land in the current working directory, where
// the program is expected to look for them. Checks compare raw 16-bit pixels of the screen with
// colours that Screen converts. The shared state is theApp: HearSounds lends this static array to
// its sound buffers, and both TearDown and RestartHere withdraw it before the base class goes on.
Uint8 samples[4] = {};

}  // namespace

void DeviceTest::TearDown() {
  theApp.audioOpen = false;
  for (auto& buffer : theApp.wavBuffer) buffer = nullptr;
  const unsigned char none[24] = {};
  CMainMenuApp::WriteSerial(none);
  AppTest::TearDown();
}

void DeviceTest::WritePicture(const char* category, const char* name, int w, int h,
                              const std::function<uint32_t(int x, int y)>& colour) {
  const std::string folder = std::string("root/image/img") + category;
  std::filesystem::create_directories(folder);
  // 24 bits with red in the high byte and no alpha, so 0x20C040 is stored as 0x20, 0xC0, 0x40
  // without rounding.
  SurfacePtr picture(
      SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0));
  ASSERT_NE(picture, nullptr);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      SDL_Rect pixel = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
      const uint32_t rgb = colour(x, y);
      SDL_FillRect(picture.get(), &pixel,
                   SDL_MapRGB(picture->format, static_cast<Uint8>(rgb >> 16),
                              static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb)));
    }
  }
  // The picture loader goes by the content, so a BMP serves under the default ".png" name.
  ASSERT_EQ(SDL_SaveBMP(picture.get(), (folder + "/" + name + ".png").c_str()), 0);
}

void DeviceTest::WriteSolid(const char* category, const char* name, int w, int h, uint32_t rgb) {
  WritePicture(category, name, w, h, [rgb](int, int) { return rgb; });
}

void DeviceTest::WriteSettings(const std::string& text) {
  std::filesystem::create_directories("root");
  std::ofstream("root/common.ini", std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string DeviceTest::ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void DeviceTest::UseDevSkin() {
  std::filesystem::create_directories("skin/Dev");
  // The temporary stream closes at the end of the statement, so skin.ini is complete on disk
  // before SkinLoad runs.
  std::ofstream("skin/Dev/skin.ini") << "[skin]\n";
  theApp.config.skinUse = true;
  theApp.config.skinName = "Dev";
  theApp.SkinLoad();
}

void DeviceTest::RestartHere() {
  theApp.audioOpen = false;  // the shutdown would free the borrowed sound buffers
  for (auto& buffer : theApp.wavBuffer) buffer = nullptr;
  AppTest::RestartHere();
}

// On a 5-6-5 screen the low bits are dropped: 0xF8C000 becomes 31, 48, 0, which is 0xFE00.
Uint16 DeviceTest::Screen(uint32_t rgb) {
  return static_cast<Uint16>(SDL_MapRGB(theApp.screen->format, static_cast<Uint8>(rgb >> 16),
                                        static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb)));
}

// Draws the text with the program's own OnPrintMessage on a blank surface of the screen's size and
// masks, then compares the band pixel by pixel. This proves text, place and colours, but not the
// glyph shapes. The band must lie inside the screen, since the expected rows are read without a
// bounds check.
bool DeviceTest::BandShows(int x, int y, int w, const char* text, uint32_t textRgb,
                           uint32_t backRgb) {
  SDL_PixelFormat* format = theApp.screen->format;
  SurfacePtr expected(SDL_CreateRGBSurface(SDL_SWSURFACE, kScreenWidth, kScreenHeight, 16,
                                           format->Rmask, format->Gmask, format->Bmask, 0));
  SDL_FillRect(expected.get(), nullptr, Screen(backRgb));
  theApp.OnPrintMessage(expected.get(), x, y, text, static_cast<uint8_t>(textRgb >> 16),
                        static_cast<uint8_t>(textRgb >> 8), static_cast<uint8_t>(textRgb));
  for (int row = y; row < y + 12; ++row) {
    // The pitch counts bytes and may include padding, so the row offset is added before the cast
    // to 16-bit pixels.
    const auto* line = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(expected->pixels) +
                                                       row * expected->pitch);
    for (int column = x; column < x + w; ++column) {
      if (line[column] != Pixel(column, row)) return false;
    }
  }
  return true;
}

// A solid w x h area gives w * h, so 10 x 10 gives 100.
int DeviceTest::CountPixels(int x, int y, int w, int h, Uint16 value) {
  int count = 0;
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) count += Pixel(column, row) == value ? 1 : 0;
  }
  return count;
}

// Calls must not be nested, as GoogleTest allows one stdout capture at a time.
std::string DeviceTest::Output(const std::function<void()>& body) {
  std::string text;
  KeepOutput([&] {
    testing::internal::CaptureStdout();
    body();
    std::fflush(stdout);
    text = testing::internal::GetCapturedStdout();
  });
  return text;
}

void DeviceTest::HearSounds() {
  theApp.audioOpen = true;
  for (auto& buffer : theApp.wavBuffer) buffer = samples;
  theApp.pendingSound = 999;
}
