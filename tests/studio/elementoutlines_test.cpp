// TOVI Theme Studio
// Element outlines (F2): the rectangles recorded are where the pictures and texts are drawn.
#include "studio/elementoutlines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "draw/blit.h"
#include "menus/iconmenu.h"
#include "studiotest.h"
#include "support/apptest.h"

namespace fs = std::filesystem;

namespace {

using SOutline = CElementOutlines::SOutline;

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::map<std::string, int> LabelCounts(const std::vector<SOutline>& outlines) {
  std::map<std::string, int> counts;
  for (const SOutline& outline : outlines) ++counts[outline.label];
  return counts;
}

std::vector<SDL_Rect> RectsOf(const std::vector<SOutline>& outlines, const std::string& label) {
  std::vector<SDL_Rect> rects;
  for (const SOutline& outline : outlines) {
    if (outline.label == label) rects.push_back(outline.rect);
  }
  return rects;
}

// `picture` as the screen would show it drawn alone: 16 bits per pixel, 320 x 240.
SurfacePtr AsScreen(SDL_Surface* picture) {
  const CDrawObserver::CQuiet quiet;
  SurfacePtr copy(SDL_CreateRGBSurface(SDL_SWSURFACE, kScreenWidth, kScreenHeight, kScreenDepth,
                                       0xF800, 0x07E0, 0x001F, 0));
  SDL_FillRect(copy.get(), nullptr, 0);
  if (picture != nullptr) SDL_BlitSurface(picture, nullptr, copy.get(), nullptr);
  return copy;
}

Uint16 PixelOf(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const Uint16*>(row)[x];
}

std::vector<uint8_t> Bytes(SDL_Surface* surface) {
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  return std::vector<uint8_t>(pixels, pixels + surface->pitch * surface->h);
}

class ElementOutlinesTest : public StudioAppTest {
 protected:
  void SetUp() override {
    StudioAppTest::SetUp();
    // The default theme as the build draws it.
    fs::copy(fs::path(TOVI_BUILD_DIR) / "root/image", "root/image", fs::copy_options::recursive);
    theApp.config.skinEffect = 0;
    // Error diffusion would spread a difference in the title bar over the pixels after it.
    theApp.config.skinDither = false;
  }

  static void PressF2() {
    PushKey(SDLK_F2, true);
    Run();
    PushKey(SDLK_F2, false);
    Run();
  }

  // Every pixel where the screen differs from `background` lies in an outline that is not the
  // background's, and every such outline holds at least one of them.
  static void ExpectOutlinesCoverTheDifferences(const std::vector<SOutline>& outlines,
                                                const std::string& backgroundLabel,
                                                SDL_Surface* background) {
    std::vector<int> differing(outlines.size(), 0);
    int uncovered = 0, different = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (Pixel(x, y) == PixelOf(background, x, y)) continue;
        ++different;
        bool covered = false;
        for (size_t i = 0; i < outlines.size(); ++i) {
          if (outlines[i].label == backgroundLabel || !Inside(outlines[i].rect, x, y)) continue;
          covered = true;
          ++differing[i];
        }
        if (!covered) ++uncovered;
      }
    }
    EXPECT_GT(different, 0);
    EXPECT_EQ(uncovered, 0) << "pixels drawn outside every outline";
    for (size_t i = 0; i < outlines.size(); ++i) {
      if (outlines[i].label == backgroundLabel) continue;
      const SDL_Rect& r = outlines[i].rect;
      EXPECT_GT(differing[i], 0) << outlines[i].label << " at " << r.x << "," << r.y << " " << r.w
                                 << "x" << r.h << " covers nothing drawn";
    }
  }

  // Where the main menu draws its icons, from the icon sheet's geometry.
  static std::vector<SDL_Rect> IconPlaces() {
    int w, h;
    CIconMenu::CellSize(theApp.mainView.menu.button.get(), theApp.skin.mainAnimation.maxFrames, &w,
                        &h);
    std::vector<SDL_Rect> places;
    for (int i = 0; i < 8; ++i) {
      int x, y;
      CIconMenu::IconPlace(i, w, h, &x, &y);
      places.push_back({Sint16(x), Sint16(y), Uint16(w), Uint16(h)});
    }
    return places;
  }
};

}  // namespace

TEST_F(ElementOutlinesTest, MainMenuOutlinesAreWhatTheScreenDraws) {
  theApp.SetView(VIEW_MAIN);
  PressF2();
  ASSERT_TRUE(Studio().outlines.on());
  const std::vector<SOutline> outlines = Studio().outlines.Outlines();

  // The titled background, its title bar and the eight icons of the sheet, the selected one too.
  EXPECT_EQ(LabelCounts(outlines),
            (std::map<std::string, int>{{"main/body", 1}, {"main/title", 1}, {"main/button", 8}}));
  ASSERT_EQ(RectsOf(outlines, "main/body").size(), 1u);
  EXPECT_TRUE(Same(RectsOf(outlines, "main/body")[0], {0, 0, 320, 240}));
  const SurfacePtr bar(theApp.LoadImage("main", "title", nullptr));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(RectsOf(outlines, "main/title").size(), 1u);
  EXPECT_TRUE(Same(RectsOf(outlines, "main/title")[0], {0, 0, Uint16(bar->w), Uint16(bar->h)}));
  const std::vector<SDL_Rect> icons = RectsOf(outlines, "main/button");
  for (const SDL_Rect& place : IconPlaces()) {
    int found = 0;
    for (const SDL_Rect& icon : icons) found += Same(icon, place) ? 1 : 0;
    EXPECT_EQ(found, 1) << "icon at " << place.x << "," << place.y;
  }

  // By pixels: against the background without its title bar, everything else the screen shows
  // lies in the outlines of the title bar and the icons.
  const SurfacePtr plain(theApp.LoadImage("main", "body", ""));
  const SurfacePtr background = AsScreen(plain.get());
  ExpectOutlinesCoverTheDifferences(outlines, "main/body", background.get());
}

TEST_F(ElementOutlinesTest, MovingTheCursorRepaintsJustItsIcons) {
  theApp.SetView(VIEW_MAIN);
  PressF2();
  const std::vector<SOutline> before = Studio().outlines.Outlines();
  PressKeys("X");  // right: icon 1 selected
  ASSERT_EQ(theApp.mainView.menu.cursor, 1);
  const std::vector<SOutline> after = Studio().outlines.Outlines();

  // No outline lost or doubled by the partial repaint ...
  EXPECT_EQ(LabelCounts(after), LabelCounts(before));
  for (size_t i = 0; i < after.size(); ++i) {
    for (size_t j = i + 1; j < after.size(); ++j) {
      EXPECT_FALSE(after[i].label == after[j].label && Same(after[i].rect, after[j].rect))
          << after[i].label << " twice";
    }
  }
  // ... and the newest are the two icons it painted: the one left, then the one selected.
  const std::vector<SDL_Rect> places = IconPlaces();
  ASSERT_GE(after.size(), 2u);
  EXPECT_TRUE(Same(after[after.size() - 2].rect, places[0]));
  EXPECT_TRUE(Same(after.back().rect, places[1]));
  EXPECT_EQ(after.back().label, "main/button");

  const SurfacePtr plain(theApp.LoadImage("main", "body", ""));
  const SurfacePtr background = AsScreen(plain.get());
  ExpectOutlinesCoverTheDifferences(after, "main/body", background.get());
}

TEST_F(ElementOutlinesTest, ListCursorAndTextFollowTheList) {
  for (const char* name : {"alpha.vqe", "beta.vqe", "gamma.vqe"})
    workdir->Write(std::string("root/sd/") + name, "");
  theApp.SetView(VIEW_MAIN);
  PressF2();
  theApp.SetView(VIEW_GAME);
  PressKeys("s");  // into the SD card
  const std::vector<SOutline> first = Studio().outlines.Outlines();
  const std::vector<SDL_Rect> barBefore = RectsOf(first, "common/selectbar");
  ASSERT_EQ(barBefore.size(), 1u);
  PressKeys("D");
  const std::vector<SOutline> second = Studio().outlines.Outlines();
  const std::vector<SDL_Rect> barAfter = RectsOf(second, "common/selectbar");
  ASSERT_EQ(barAfter.size(), 1u);
  EXPECT_EQ(barAfter[0].x, barBefore[0].x);
  EXPECT_GT(barAfter[0].y, barBefore[0].y);
  EXPECT_EQ(LabelCounts(second)["game/body"], 1);

  // One line of text per file name, each over pixels of the list colour.
  const std::vector<SDL_Rect> texts = RectsOf(second, CElementOutlines::kText);
  ASSERT_EQ(texts.size(), 3u);
  int red, green, blue;
  theApp.FontColor("game", "list", &red, &green, &blue);
  const Uint16 ink =
      Uint16(SDL_MapRGB(theApp.screen->format, Uint8(red), Uint8(green), Uint8(blue)));
  for (const SDL_Rect& text : texts) {
    int inked = 0;
    for (int y = text.y; y < text.y + text.h; ++y) {
      for (int x = text.x; x < text.x + text.w; ++x) inked += Pixel(x, y) == ink ? 1 : 0;
    }
    EXPECT_GT(inked, 0) << "text at " << text.x << "," << text.y;
  }
}

TEST_F(ElementOutlinesTest, OffRecordsNothing) {
  theApp.SetView(VIEW_MAIN);
  PressKeys("X");
  EXPECT_FALSE(Studio().outlines.on());
  EXPECT_TRUE(Studio().outlines.Outlines().empty());
  EXPECT_TRUE(Studio().outlines.OutlinesOf(theApp.screen).empty());

  PressF2();
  EXPECT_FALSE(Studio().outlines.Outlines().empty());
  PressF2();
  EXPECT_FALSE(Studio().outlines.on());
  PressKeys("X");
  theApp.SetView(VIEW_SETTING);
  EXPECT_TRUE(Studio().outlines.Outlines().empty());
  EXPECT_TRUE(Studio().outlines.OutlinesOf(theApp.screen).empty());
}

TEST_F(ElementOutlinesTest, OutlinesNeverReachTheScreenSurface) {
  theApp.SetView(VIEW_MAIN);
  const std::vector<uint8_t> clean = Bytes(theApp.screen);
  // Turning them on draws the screen again and shows it with the outlines over it.
  PressF2();
  EXPECT_EQ(Bytes(theApp.screen), clean);

  const SurfacePtr frame = AsScreen(theApp.screen);
  Studio().outlines.Draw(frame.get());
  EXPECT_EQ(Bytes(theApp.screen), clean);
  // Drawing them recorded nothing, also on the frame drawn into.
  EXPECT_TRUE(Studio().outlines.OutlinesOf(frame.get()).empty());
  // The frame has them: the corners of the first icon in the outline colour.
  const SDL_Rect icon = IconPlaces()[0];
  const Uint16 magenta = Uint16(SDL_MapRGB(frame->format, 255, 0, 255));
  EXPECT_EQ(PixelOf(frame.get(), icon.x + icon.w - 1, icon.y + icon.h - 1), magenta);
  EXPECT_EQ(PixelOf(frame.get(), icon.x + icon.w - 1, icon.y + 20), magenta);
}

TEST_F(ElementOutlinesTest, AFreedSurfaceLeavesNoLabelBehind) {
  theApp.SetView(VIEW_MAIN);
  PressF2();
  const SurfacePtr target(
      SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 16, 0xF800, 0x07E0, 0x001F, 0));
  SDL_Surface* labelled = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0xF800, 0x07E0, 0x001F, 0);
  NotePicture(labelled, "common", "arrow");
  BlitSurface(labelled, nullptr, target.get(), nullptr);
  ASSERT_EQ(Studio().outlines.OutlinesOf(target.get()).size(), 1u);
  EXPECT_EQ(Studio().outlines.OutlinesOf(target.get())[0].label, "common/arrow");
  SDL_Surface* const address = labelled;
  FreeSurface(labelled);

  // The allocator hands the same address out again for a surface of the same size, usually at
  // once; the new surface is a picture of no skin item.
  std::vector<SDL_Surface*> made;
  SDL_Surface* again = nullptr;
  for (int i = 0; i < 16 && again == nullptr; ++i) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0xF800, 0x07E0, 0x001F, 0);
    made.push_back(surface);
    if (surface == address) again = surface;
  }
  if (again != nullptr) {
    SDL_Rect at = {8, 8, 0, 0};
    BlitSurface(again, nullptr, target.get(), &at);
    const std::vector<SOutline> outlines = Studio().outlines.OutlinesOf(target.get());
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[1].label, CElementOutlines::kPicture);
  }
  for (SDL_Surface* surface : made) FreeSurface(surface);
  if (again == nullptr) GTEST_SKIP() << "the allocator did not reuse the address";
}
