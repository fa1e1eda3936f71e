// TOVI Theme Studio
// EBookTest: the e-book screens through the event loop.
#include "ebooktest.h"

#include <filesystem>

#include "platform/config.h"
#include "support/fakeclock.h"
#include "text/FontDisplay.h"

namespace {

// Drives the e-book screens with simulated keys and checks them pixel by pixel against pictures
// drawn in the same glyph font. A test opens a book with Read, sends Keys, paints the expected
// screen on a Canvas with Put, Fill and StatusLine, and wants zero Differences. Smudge and Smudged
// share the colour below to detect a redraw. SetUp switches transitions off; WatchTransitions
// switches them on and installs a wait hook that TearDown removes.
const uint8_t kSmudge[3] = {8, 252, 248};

}  // namespace

void EBookTest::SetUp() {
  AppTest::SetUp();
  theApp.config.skinEffect = EFFECT_NONE;
}

void EBookTest::TearDown() {
  // The hook from WatchTransitions captures this fixture, so it must go before the fixture does,
  // and before the base teardown could wait through it.
  CFakeClock::onWait = nullptr;
  AppTest::TearDown();
}

// Each line holds its own zero-based index, so 3 lines read 0, 1, 2 and the text on screen tells
// the position; zero lines give an empty string.
std::string NumberedBook(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += (i > 0 ? "\n" : "") + std::to_string(i);
  return text;
}

void EBookTest::Read(const std::string& path, int lines) {
  workdir->Write(path, NumberedBook(lines));
  ASSERT_TRUE(Engine().TextLoad(path.c_str()));
  theApp.SetView(VIEW_EBOOKTEXT);
  ASSERT_EQ(theApp.currentView, &theApp.ebookTextView);
}

std::vector<std::string> EBookTest::NamesIn(const CBrowser& browser) {
  std::vector<std::string> names;
  for (int i = 0; i < browser.listing.count; ++i) names.push_back(browser.listing.entries[i].name);
  return names;
}

void EBookTest::Keys(const std::string& keys) {
  for (const char k : keys) {
    // C and c hold and let go of Mark, for what Mark does while it is held.
    if (k == 'C' || k == 'c') {
      // Run handles the event before the next key is sent, so in "CDc" the D arrives with Mark
      // down.
      PushKey(SDLK_c, k == 'C');
      Run();
      continue;
    }
    PressKeys(std::string(1, k), {{'A', SDLK_a},
                                  {'B', SDLK_s},
                                  {'Z', SDLK_ESCAPE},
                                  {'W', SDLK_w},
                                  {'F', SDLK_f},
                                  {'E', SDLK_RETURN},
                                  {'R', SDLK_F11}});
  }
}

SurfacePtr EBookTest::Canvas(const uint8_t* rgb) {
  SDL_PixelFormat* format = theApp.screen->format;
  // With the screen's own masks, equal colours give equal 16-bit values, which Differences
  // compares raw.
  SurfacePtr canvas(SDL_CreateRGBSurface(SDL_SWSURFACE, kScreenWidth, kScreenHeight, 16,
                                         format->Rmask, format->Gmask, format->Bmask, 0));
  SDL_FillRect(canvas.get(), nullptr, SDL_MapRGB(canvas->format, rgb[0], rgb[1], rgb[2]));
  return canvas;
}

void EBookTest::Put(SDL_Surface* surface, int x, int y, const std::u16string& text,
                    const uint8_t* rgb) {
  std::vector<uint16_t> units(text.begin(), text.end());
  units.push_back(0);
  DrawText(surface, x, y, units.data(), -1, rgb[0], rgb[1], rgb[2]);
}

// Widens each byte without decoding, so only ASCII comes out right; other text needs the UTF-16
// overload.
void EBookTest::Put(SDL_Surface* surface, int x, int y, const std::string& text,
                    const uint8_t* rgb) {
  Put(surface, x, y, std::u16string(text.begin(), text.end()), rgb);
}

void EBookTest::Fill(SDL_Surface* surface, int x, int y, int w, int h, uint8_t red, uint8_t green,
                     uint8_t blue) {
  SDL_Rect rect = {static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                   static_cast<Uint16>(h)};
  SDL_FillRect(surface, &rect, SDL_MapRGB(surface->format, red, green, blue));
}

void EBookTest::StatusLine(SDL_Surface* surface, const std::string& position, const char* left,
                           const char* right, SDL_Surface* button) {
  static const uint8_t black[3] = {0, 0, 0};
  Fill(surface, 0, 214, 320, 26, 230, 230, 230);
  // Characters are 6 pixels wide: "0/20 Lines" has 10, so it starts at 320 - 60 - 4 = 256.
  Put(surface, 320 - 6 * static_cast<int>(position.size()) - 4, 221, position, black);
  Put(surface, 6, 221, left, black);
  Put(surface, 96, 221, right, black);
  if (button == nullptr) return;
  const Uint16 half = static_cast<Uint16>(button->w / 2);
  SDL_Rect part = {0, 0, half, static_cast<Uint16>(button->h)};
  SDL_Rect at = {6, 215, 0, 0};
  // Blitted after the labels: a 20-pixel half at x 6 ends at 26 and lies over the A of " A  Save",
  // whose fifth character starts at 30.
  SDL_BlitSurface(button, &part, surface, &at);
  part.x = static_cast<Sint16>(half);
  // SDL writes the clipped rectangle back into the destination, so it is set in full again.
  at = {96, 215, 0, 0};
  SDL_BlitSurface(button, &part, surface, &at);
}

SurfacePtr EBookTest::WriteButtonPicture() {
  const std::filesystem::path folder = "root/image/imgebook";
  std::filesystem::create_directories(folder);
  SurfacePtr picture(SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 20, 24, 0xFF0000, 0xFF00, 0xFF, 0));
  SDL_Rect half = {20, 0, 20, 20};
  SDL_FillRect(picture.get(), nullptr, 0xF80000);
  SDL_FillRect(picture.get(), &half, 0x00FC00);
  if (SDL_SaveBMP(picture.get(), (folder / "button.png").c_str()) != 0) return nullptr;
  return SurfacePtr(theApp.LoadImage("ebook", "button", nullptr));
}

int EBookTest::Differences(SDL_Surface* expected, int x, int y, int w, int h) {
  int count = 0;
  for (int row = y; row < y + h; ++row) {
    // The pitch counts bytes and may include padding, so the row offset is added before the cast.
    const auto* line = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(expected->pixels) +
                                                       row * expected->pitch);
    for (int column = x; column < x + w; ++column) count += line[column] != Pixel(column, row);
  }
  return count;
}

int EBookTest::Count(int x, int y, int w, int h, const uint8_t* rgb) {
  const Uint16 value =
      static_cast<Uint16>(SDL_MapRGB(theApp.screen->format, rgb[0], rgb[1], rgb[2]));
  int count = 0;
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) count += Pixel(column, row) == value;
  }
  return count;
}

void EBookTest::Smudge() {
  SDL_FillRect(theApp.screen, nullptr,
               SDL_MapRGB(theApp.screen->format, kSmudge[0], kSmudge[1], kSmudge[2]));
}

// One pixel of another colour among the 76800 is enough for false.
bool EBookTest::Smudged() { return Count(0, 0, 320, 240, kSmudge) == 320 * 240; }

void EBookTest::WatchTransitions() {
  theApp.config.skinEffect = EFFECT_WIPE;
  reversed.clear();
  // The wipe waits 10 ms nine times; the first of each nine notes the direction.
  CFakeClock::onWait = [this, steps = 0](uint32_t ms) mutable {
    // Waits of other lengths leave steps alone. Two wipes run steps 0 to 17, where 0 and 9 add one
    // entry each.
    if (ms == 10 && steps++ % 9 == 0) reversed.push_back(theApp.swapReverse);
  };
}
