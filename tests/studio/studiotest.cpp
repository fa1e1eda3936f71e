// TOVI Theme Studio
// StudioTest: the application headless with the default theme and the sample skin Ember.
#include "studiotest.h"

#include <filesystem>

namespace fs = std::filesystem;

// Set by SetUp to the running fixture's own studio_, so that static helpers such as ShownText can
// reach it; it owns nothing.
CStudio* StudioAppTest::current_ = nullptr;

void StudioAppTest::SetUp() {
  AppTest::SetUp();
  current_ = &studio_;
  // Attached only now, since AppTest::SetUp builds theApp anew and opens its screen.
  studio_.Attach(theApp);
}

void StudioAppTest::TearDown() {
  // SDL shuts down with the studio attached, which frees what the overlay holds then.
  AppTest::TearDown();
  studio_.Detach();
}

void StudioTest::SetUp() {
  StudioAppTest::SetUp();
  const fs::path built = TOVI_BUILD_DIR;
  fs::copy(built / "root/image", "root/image", fs::copy_options::recursive);
  fs::create_directories("skin");
  fs::copy(built / "skin/Ember", "skin/Ember", fs::copy_options::recursive);
  theApp.config.skinEffect = 0;  // no transition: one switch, one picture
  Studio().overlay.KeepPresented(true);
}

void StudioTest::UseSkin(const std::string& name) {
  theApp.config.skinUse = !name.empty();
  theApp.config.skinName = name;
  // Both settings are in place before the skin loads, and the screen is shown last so that it
  // draws with that skin.
  theApp.SkinLoad();
  theApp.SetView(VIEW_CREDITS);
}

void StudioTest::Press(SDLKey key) {
  PushKey(key, true);
  // The press is handled before the release is queued, so a release can meet a picker that its own
  // press opened or closed.
  Run();
  PushKey(key, false);
  Run();
}

SurfacePtr StudioTest::Copy(SDL_Surface* surface) {
  // Converting to the surface's own format gives an independent copy whose raw pixels Differences
  // can compare.
  SurfacePtr copy(SDL_ConvertSurface(surface, surface->format, SDL_SWSURFACE));
  return copy;
}

Uint16 StudioTest::PixelOf(SDL_Surface* surface, int x, int y) {
  // The pitch counts bytes, so the row is found before the cast to 16-bit pixels: with pitch 640,
  // (2, 1) starts at byte 644.
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const Uint16*>(row)[x];
}

int StudioTest::Differences(SDL_Surface* a, SDL_Surface* b, const SDL_Rect& rect) {
  int count = 0;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    // Each unequal pair adds 1; the rectangle must lie within both surfaces, as no bounds are
    // checked.
    for (int x = rect.x; x < rect.x + rect.w; ++x) count += PixelOf(a, x, y) != PixelOf(b, x, y);
  }
  return count;
}

int StudioTest::Differences(SDL_Surface* a, SDL_Surface* b) {
  return Differences(a, b, {0, 0, kScreenWidth, kScreenHeight});
}

std::string StudioTest::ShownText() {
  std::string text;
  for (const std::string& line : Studio().overlay.ShownLines()) text += line + "\n";
  return text;
}
