// TOVI Theme Studio
// Default theme: the manifest, the pictures drawn from it, the sample skin and the window icon.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/winicon.h"
#include "defaulttheme.h"
#include "draw/surface.h"
#include "platform/inifile.h"
#include "sampleskin.h"
#include "skin/manifest.h"
#include "skin/skincatalog.h"
#include "toolrun.h"

using namespace tovitheme;
namespace fs = std::filesystem;

namespace {

SurfacePtr Load(const std::string& path) { return SurfacePtr(IMG_Load(path.c_str())); }

// Alpha of pixel (x, y) of a 32-bit surface.
Uint8 AlphaAt(SDL_Surface* s, int x, int y) {
  const Uint32 p =
      *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
  return a;
}

const ThemeItem& Item(const char* category, const char* name) {
  const ThemeItem* item = FindItem(category, name);
  if (!item) throw std::runtime_error(std::string("not in the manifest: ") + category + "/" + name);
  return *item;
}

}  // namespace

// The catalogue part of the manifest holds the skin catalogue's 94 picture rows, category by
// category; a missing or misspelt row would leave a screen without its default picture.
TEST(Manifest, HoldsTheCataloguePictures) {
  const std::map<std::string, int> expected = {
      {"battery", 3}, {"common", 13}, {"credits", 2}, {"ebook", 4},  {"explorer", 6},
      {"game", 3},    {"info", 2},    {"lcd", 6},     {"main", 3},   {"movie", 9},
      {"music", 15},  {"photo", 5},   {"setting", 3}, {"system", 3}, {"tmode", 5},
      {"tvout", 6},   {"usb", 3},     {"utility", 3}};
  std::map<std::string, int> found;
  std::map<std::string, int> seen;
  int rows = 0;
  std::string previous;
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it) {
    const std::string key = std::string(it->category) + "/" + it->name;
    EXPECT_EQ(++seen[key], 1) << key << " is listed twice";
    if (it->origin != Origin::SkinList) continue;
    ++found[it->category];
    ++rows;
    // Catalogue order is package order: categories and names ascend.
    EXPECT_LT(previous, key) << "out of catalogue order";
    previous = key;
  }
  EXPECT_EQ(rows, 94);
  EXPECT_EQ(found, expected);
  for (const char* extra : {"skinexport", "skinerror"}) {
    const ThemeItem* item = FindItem("common", extra);
    ASSERT_NE(item, nullptr) << extra;
    EXPECT_EQ(item->origin, Origin::Extra);
  }
}

TEST(Manifest, BackgroundsAreFullScreen) {
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it) {
    const bool background = it->layout.sheet == Sheet::Background;
    const std::string name = it->name;
    if (it->origin == Origin::SkinList && (name == "body" || name == "player" || name == "font")) {
      EXPECT_TRUE(background) << it->category << "/" << name;
    }
    if (background) {
      EXPECT_EQ(it->width, 320) << it->category << "/" << name;
      EXPECT_EQ(it->height, 240) << it->category << "/" << name;
      EXPECT_FALSE(it->alpha) << it->category << "/" << name;
    }
  }
}

// A skin checker reads a designer's picture against the layouts; these pictures each break one.
TEST(Manifest, CheckPictureFindsBrokenLayouts) {
  struct Case {
    const char* category;
    const char* name;
    int w, h, frames;
    bool fits;
  };
  const Case cases[] = {
      {"main", "button", 608, 168, 1, true},     {"main", "button", 608, 420, 4, true},
      {"main", "button", 608, 168, 4, false},  // 168 rows do not split into 5
      {"main", "button", 800, 168, 1, false},  // 100-pixel cells overflow the 80 x 90 fields
      {"setting", "button", 610, 168, 1, false}, {"common", "body", 320, 240, 1, true},
      {"common", "body", 640, 480, 1, false},    {"common", "icon", 54, 108, 1, true},
      {"common", "icon", 55, 108, 1, false},     {"common", "checked", 60, 30, 1, true},
      {"common", "checked", 50, 30, 1, false},  // the screen cuts fixed 30 x 15 frames
      {"music", "smallfont", 114, 9, 1, true},   {"music", "smallfont", 114, 8, 1, false},
      {"music", "smallfont", 100, 9, 1, false},  // the kbps mark ends at 114
      {"music", "vol", 80, 16, 1, false},        {"movie", "menu", 300, 64, 1, false},
      {"tmode", "buttonup", 320, 240, 1, true},  {"tmode", "buttonup", 200, 150, 1, false},
      {"usb", "connected", 400, 100, 1, false},
  };
  for (const Case& c : cases) {
    const auto problems = CheckPicture(Item(c.category, c.name), c.w, c.h, c.frames);
    EXPECT_EQ(problems.empty(), c.fits) << c.category << "/" << c.name << " " << c.w << " x " << c.h
                                        << (problems.empty() ? "" : ": " + problems[0]);
  }
}

// The pictures drawn at build time: one per manifest entry, at the stated size, with the stated
// transparency, fitting its own layout.
TEST(ThemePictures, EveryEntryAtItsSize) {
  ASSERT_EQ(SDL_Init(0), 0);
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it) {
    const std::string path = kBuilt + "/" + DefaultPath(*it);
    SCOPED_TRACE(path);
    SurfacePtr s = Load(path);
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_EQ(s->w, it->width);
    EXPECT_EQ(s->h, it->height);
    if (std::strcmp(it->category, "winicon") != 0) {
      EXPECT_EQ(s->format->Amask != 0, it->alpha);
    }
    const auto problems = CheckPicture(*it, s->w, s->h);
    EXPECT_TRUE(problems.empty()) << problems[0];
  }
}

// Title bars are laid over every screen; the first content any screen draws is at y 41 (the music
// player's indicators), so a bar must end above it.
TEST(ThemePictures, TitleBarsLeaveTheContentAlone) {
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it) {
    if (it->layout.sheet != Sheet::TitleBar) continue;
    SurfacePtr s = Load(kBuilt + "/" + DefaultPath(*it));
    ASSERT_TRUE(s);
    EXPECT_LE(s->h, 41) << it->category << "/" << it->name;
  }
}

// Digits of a strip sit in their cells and share one baseline, so numbers line up on screen.
TEST(ThemePictures, DigitStripsLineUp) {
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it) {
    if (it->layout.sheet != Sheet::Strip) continue;
    SCOPED_TRACE(std::string(it->category) + "/" + it->name);
    SurfacePtr s = Load(kBuilt + "/" + DefaultPath(*it));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->format->BytesPerPixel, 4);
    const int cw = it->layout.cellW;
    int baseline = -1;
    for (int d = 0; d < 10; ++d) {
      int top = -1, bottom = -1;
      for (int y = 0; y < s->h; ++y)
        for (int x = d * cw; x < (d + 1) * cw; ++x)
          if (AlphaAt(s.get(), x, y) > 96) {
            if (top < 0) top = y;
            bottom = y;
          }
      ASSERT_GE(top, 0) << "digit " << d << " has no ink in its cell";
      if (baseline < 0) baseline = bottom;
      EXPECT_NEAR(bottom, baseline, 1) << "digit " << d;
    }
  }
}

namespace {

// The pictures of a skin as a screen finds them: the skin's own file, else for a background the
// skin's common one, else the default theme's ("" is the default theme).
SurfacePtr Effective(const std::string& skin, const char* category, const char* name) {
  if (!skin.empty()) {
    const std::string own = kBuilt + "/skin/" + skin + "/img" + category + "/" + name + ".png";
    if (fs::exists(own)) return Load(own);
    if (Item(category, name).layout.sheet == Sheet::Background)
      return Load(kBuilt + "/skin/" + skin + "/imgcommon/body.png");
  }
  return Load(kBuilt + "/" + DefaultPath(Item(category, name)));
}

struct SRgba {
  int r, g, b, a;
};

SRgba PixelAt(SDL_Surface* s, int x, int y) {
  const Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  Uint32 value = 0;
  std::memcpy(&value, p, s->format->BytesPerPixel);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// The largest step of any channel between neighbouring pixels of the area, across (dx 1) or
// down (dy 1): a panel's border or a rule is a step of 60 or more; the backdrops' gradients and
// glows change by a few levels a pixel, the sample skin's embers by up to a dozen.
int LargestStep(SDL_Surface* s, int x0, int y0, int x1, int y1, int dx, int dy) {
  int largest = 0;
  for (int y = y0; y + dy < y1; ++y) {
    for (int x = x0; x + dx < x1; ++x) {
      const SRgba p = PixelAt(s, x, y), q = PixelAt(s, x + dx, y + dy);
      largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  }
  return largest;
}

constexpr int kSmooth = 24;

// Relative luminance of 0xRRGGBB, as the contrast of text on its background is measured.
double Luminance(uint32_t rgb) {
  double sum = 0;
  const double weight[3] = {0.2126, 0.7152, 0.0722};
  for (int i = 0; i < 3; ++i) {
    const double c = ((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
    sum += weight[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}

// WCAG contrast ratio of two relative luminances.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

}  // namespace

// The list screens draw their scroll arrows at x 306 to 318 (the arrow picture's quarter is 12
// wide), the lists at y 67 and 214, the system settings at y 55 and 216: no panel border may run
// under them, in the default theme or the sample skin.
TEST(ThemeLayout, ScrollArrowsLieOffThePanelBorders) {
  ASSERT_EQ(SDL_Init(0), 0);
  struct {
    const char* category;
    const char* name;
    int upY, downY;
  } const screens[] = {
      {"game", "body", 67, 214},     {"utility", "body", 67, 214}, {"photo", "body", 67, 214},
      {"music", "body", 67, 214},    {"movie", "body", 67, 214},   {"ebook", "body", 67, 214},
      {"explorer", "body", 67, 214}, {"ebook", "font", 67, 214},   {"system", "body", 55, 216},
  };
  for (const std::string skin : {"", "Ember"}) {
    for (const auto& screen : screens) {
      SCOPED_TRACE(skin + " " + screen.category + "/" + screen.name);
      SurfacePtr body = Effective(skin, screen.category, screen.name);
      ASSERT_TRUE(body);
      for (int y : {screen.upY, screen.downY}) {
        SCOPED_TRACE(y);
        EXPECT_LE(LargestStep(body.get(), 305, y - 1, 319, y + 13, 1, 0), kSmooth);
      }
    }
  }
}

// The music player lays its status frame at (320 - its width, 0) over its background: the
// frame's body must end above the song panel, so no panel edge runs under it.
TEST(ThemeLayout, MusicStatusFrameClearsTheSongPanel) {
  ASSERT_EQ(SDL_Init(0), 0);
  for (const std::string skin : {"", "Ember"}) {
    SCOPED_TRACE(skin);
    SurfacePtr frame = Effective(skin, "music", "statusframe");
    SurfacePtr player = Effective(skin, "music", "player");
    ASSERT_TRUE(frame && player);
    const int left = 320 - frame->w;
    int top = -1, bottom = -1, x0 = frame->w, x1 = -1;
    for (int y = 0; y < frame->h; ++y) {
      for (int x = 0; x < frame->w; ++x) {
        if (PixelAt(frame.get(), x, y).a < 128) continue;
        if (top < 0) top = y;
        bottom = y;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
      }
    }
    ASSERT_GE(top, 0) << "the frame has no body";
    EXPECT_LE(
        LargestStep(player.get(), left + x0, top, std::min(320, left + x1 + 1), bottom + 2, 0, 1),
        kSmooth);
  }
}

// The credits screen draws its heading at y 60 and the author line at y 75, 12 pixels high:
// a rule of the background runs between them, not through either.
TEST(ThemeLayout, CreditsRuleClearsTheTexts) {
  ASSERT_EQ(SDL_Init(0), 0);
  for (const std::string skin : {"", "Ember"}) {
    SCOPED_TRACE(skin);
    SurfacePtr body = Effective(skin, "credits", "body");
    ASSERT_TRUE(body);
    for (int y : {60, 75}) {
      SCOPED_TRACE(y);
      EXPECT_LE(LargestStep(body.get(), 15, y, 200, y + 12, 0, 1), kSmooth);
    }
  }
}

// Every title bar with text says it in capitals, as the main menu does: a screen in other
// casing beside its neighbours reads as a slip.
TEST(ThemeLayout, TitleBarsShareOneCasing) {
  int titled = 0;
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it) {
    if (it->layout.sheet != Sheet::TitleBar) continue;
    const std::string key = std::string(it->category) + "/" + it->name;
    const char* text = TitleText(it->category, it->name);
    if (key == "common/title") {
      EXPECT_EQ(text, nullptr) << "the common bar is drawn without text";
      continue;
    }
    ASSERT_NE(text, nullptr) << key;
    for (const char* c = text; *c != '\0'; ++c)
      EXPECT_FALSE(std::islower(static_cast<unsigned char>(*c))) << key << ": " << text;
    ++titled;
  }
  EXPECT_EQ(titled, 18);
}

// The stream line of the music player puts the 4-wide mark of the small digits between "kbps"
// and the sample rate: ink there reads as a stray sign before the number ("·44 kHz").
TEST(ThemeLayout, MusicStreamLineHasNoStrayMark) {
  ASSERT_EQ(SDL_Init(0), 0);
  SurfacePtr strip = Load(kBuilt + "/" + DefaultPath(Item("music", "smallfont")));
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->format->BytesPerPixel, 4);
  int ink = 0;
  for (int y = 0; y < strip->h; ++y)
    for (int x = 63; x < 67; ++x) ink += AlphaAt(strip.get(), x, y) > 0;
  EXPECT_EQ(ink, 0);
}

// The test page's VOLUME caption sits under the small keys (y 203 to 214), centred under VOL-
// and VOL+ (x 20 to 109), clear of the console's outline below it.
TEST(ThemeLayout, TestModeVolumeCaptionClearsTheFrame) {
  ASSERT_EQ(SDL_Init(0), 0);
  SurfacePtr frame = Load(kBuilt + "/" + DefaultPath(Item("tmode", "buttonframe")));
  ASSERT_TRUE(frame);
  // Caption ink is opaque; the console's fill and outline are translucent.
  int inkLeft = 320, inkRight = -1, inkBottom = -1, outline = -1;
  for (int y = 217; y < 240; ++y) {
    for (int x = 20; x < 110; ++x) {
      const int alpha = PixelAt(frame.get(), x, y).a;
      if (alpha >= 200) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
        inkBottom = y;
      }
      if (x == 64 && alpha > 0) outline = y;
    }
  }
  ASSERT_GE(inkRight, 0) << "no caption";
  EXPECT_NEAR((inkLeft + inkRight + 1) / 2.0, (20 + 109) / 2.0, 1.0);
  EXPECT_GE(outline - inkBottom, 4)
      << "caption ends at y " << inkBottom << ", the outline at y " << outline;
}

// The system settings screen marks its selected row only by drawing the label (and a value text)
// in the "texton" colour instead of "text"; the default theme keeps the colour table's defaults
// (white and black), so under every line's texts both must read, or the selection vanishes.
TEST(ThemeLayout, SystemRowsReadInBothTextColours) {
  ASSERT_EQ(SDL_Init(0), 0);
  SurfacePtr body = Effective("", "system", "body");
  ASSERT_TRUE(body);
  int32_t text = -1, selected = -1;
  for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
    if (std::strcmp(row->category, "system") != 0) continue;
    if (std::strcmp(row->name, "text") == 0) text = row->color;
    if (std::strcmp(row->name, "texton") == 0) selected = row->color;
  }
  ASSERT_TRUE(text >= 0 && selected >= 0);
  // Labels from x 15, value texts from x 150 to the right arrow; 12 rows of glyphs from each
  // line's y. The value column's divider at x 124 carries no text.
  struct {
    int x0, x1;
  } const areas[] = {{15, 120}, {150, 280}};
  for (int line = 0; line < 8; ++line) {
    const int y = 55 + 23 * line;
    for (const auto& area : areas) {
      double worst[2] = {100, 100};
      for (int py = y; py < y + 12; ++py) {
        for (int px = area.x0; px < area.x1; ++px) {
          const SRgba p = PixelAt(body.get(), px, py);
          const double under = Luminance((p.r << 16) | (p.g << 8) | p.b);
          worst[0] = std::min(worst[0], Contrast(Luminance(text), under));
          worst[1] = std::min(worst[1], Contrast(Luminance(selected), under));
        }
      }
      SCOPED_TRACE("line " + std::to_string(line) + " from x " + std::to_string(area.x0));
      EXPECT_GE(worst[0], 4.0) << "text";
      EXPECT_GE(worst[1], 4.0) << "texton";
    }
  }
}

// Two runs of the generator write the same bytes, and the same bytes the build holds.
TEST(ThemeGenerator, RepeatsItselfByteForByte) {
  TempDir a, b;
  ASSERT_EQ(RunTool(std::string(THEMEGEN_PATH) + " --out " + Quote(a.path())), 0);
  ASSERT_EQ(RunTool(std::string(THEMEGEN_PATH) + " --out " + Quote(b.path())), 0);
  const auto files = FilesBelow(a.path());
  ASSERT_EQ(files, FilesBelow(b.path()));
  EXPECT_GE(files.size(), static_cast<size_t>(kManifestEnd - kManifestBegin));
  for (const std::string& f : files) {
    const std::string bytes = ReadAll(a.path() + "/" + f);
    EXPECT_EQ(bytes, ReadAll(b.path() + "/" + f)) << f;
    EXPECT_EQ(bytes, ReadAll(kBuilt + "/" + f)) << f << " differs from the build's";
  }
}

// The program embeds the icon the generator draws; a stale copy would show the old icon.
TEST(ThemeGenerator, ProgramEmbedsTheDrawnIcon) {
  const std::string drawn = ReadAll(kBuilt + "/winicon.gif");
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(winicon), size_winicon), drawn);
  EXPECT_EQ(drawn.compare(0, 6, "GIF89a"), 0);
  SurfacePtr icon(IMG_Load_RW(SDL_RWFromConstMem(winicon, size_winicon), 1));
  ASSERT_TRUE(icon) << IMG_GetError();
  EXPECT_EQ(icon->w, 16);
  EXPECT_EQ(icon->h, 16);
}

// The desktop's icons are the window icon, each of its pixels a square of the size asked for;
// a size its 16 pixels do not divide into is refused, with nothing written.
TEST(ThemeGenerator, DesktopIconsAreTheWindowIconEnlarged) {
  SurfacePtr small(IMG_Load_RW(SDL_RWFromConstMem(winicon, size_winicon), 1));
  ASSERT_TRUE(small) << IMG_GetError();
  TempDir dir;
  const auto rgba = [](SDL_Surface* s, int x, int y) {
    Uint32 pixel = 0;
    std::memcpy(&pixel,
                static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    if (s->format->BytesPerPixel == 1) pixel &= 0xff;
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    const bool clear =
        ((s->flags & SDL_SRCCOLORKEY) != 0 && pixel == s->format->colorkey) || a == 0;
    return clear ? 0u : (Uint32(r) << 24 | Uint32(g) << 16 | Uint32(b) << 8 | 0xffu);
  };
  for (const int size : {16, 48, 256}) {
    SCOPED_TRACE(size);
    const std::string png = dir.path() + "/" + std::to_string(size) + "/icon.png";
    ASSERT_EQ(RunTool(std::string(THEMEGEN_PATH) + " --winicon-png " + std::to_string(size) + " " +
                      Quote(png)),
              0);
    SurfacePtr big(IMG_Load(png.c_str()));
    ASSERT_TRUE(big) << IMG_GetError();
    ASSERT_EQ(big->w, size);
    ASSERT_EQ(big->h, size);
    int differing = 0, shown = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const Uint32 want = rgba(small.get(), x * 16 / size, y * 16 / size);
        differing += rgba(big.get(), x, y) != want;
        shown += want != 0;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(shown, 0);
  }
  for (const char* size : {"20", "0", "-16", "x"}) {
    SCOPED_TRACE(size);
    const std::string png = dir.path() + "/refused.png";
    EXPECT_EQ(RunTool(std::string(THEMEGEN_PATH) + " --winicon-png " + size + " " + Quote(png) +
                      " 2>/dev/null"),
              1);
    EXPECT_FALSE(std::filesystem::exists(png));
  }
}

// The sample skin's sheets must match the frame counts its skin.ini declares, or the icons
// would be cut through the middle.
TEST(SampleSkin, SheetsMatchItsFrameCounts) {
  const std::string skin = kBuilt + "/skin/Ember";
  for (const char* category : {"main", "setting"}) {
    SCOPED_TRACE(category);
    INI_Open((skin + "/skin.ini").c_str());
    int frames = 1;
    char key[16];
    for (int i = 1; i <= 8; ++i) {
      std::snprintf(key, sizeof key, "icon%02dframe", i);
      frames = std::max(frames, INI_ReadInt(category, key, 1));
    }
    INI_Close();
    EXPECT_GT(frames, 1) << "the sample skin is meant to animate its icons";
    EXPECT_EQ(frames, std::strcmp(category, "main") == 0 ? kEmberMainFrames : kEmberSettingFrames);
    SurfacePtr sheet = Load(skin + "/img" + category + "/button.png");
    ASSERT_TRUE(sheet);
    const auto problems = CheckPicture(Item(category, "button"), sheet->w, sheet->h, frames);
    EXPECT_TRUE(problems.empty()) << problems[0];
  }
  SurfacePtr body = Load(skin + "/imgcommon/body.png");
  ASSERT_TRUE(body);
  EXPECT_TRUE(CheckPicture(Item("common", "body"), body->w, body->h).empty());
  for (const char* ini : {"skin.ini", "system.ini", "credits.ini"})
    EXPECT_FALSE(ReadAll(skin + "/" + ini).empty()) << ini;
}

// The sample skin is the designer's model of a finished skin: no screen may show a default blue
// title bar, storage pill or launcher icon on its dusk background.
TEST(SampleSkin, DrawsEveryTitleBarPillAndIcon) {
  const std::string skin = kBuilt + "/skin/Ember";
  int drawn = 0;
  for (const ThemeItem* it = kManifestBegin; it != kManifestEnd; ++it) {
    const std::string key = std::string(it->category) + "/" + it->name;
    const bool wanted = (it->layout.sheet == Sheet::TitleBar && key != "common/title") ||
                        key == "common/storage" || key == "common/icon" || key == "game/icon" ||
                        key == "utility/icon" || key == "ebook/font";
    if (!wanted) continue;
    SCOPED_TRACE(key);
    SurfacePtr own = Load(skin + "/img" + it->category + "/" + it->name + ".png");
    ASSERT_TRUE(own);
    const auto problems = CheckPicture(*it, own->w, own->h);
    EXPECT_TRUE(problems.empty()) << problems[0];
    ++drawn;
  }
  EXPECT_EQ(drawn, 23);  // 18 title bars, and the five parts named above
}

// Every text colour the sample skin sets for text drawn on its background reads there: at least
// the 4.5 : 1 of legible body text against the brightest pixel of the lists' area.
TEST(SampleSkin, TextColoursReadOnItsBackground) {
  const std::string skin = kBuilt + "/skin/Ember";
  SurfacePtr body = Load(skin + "/imgcommon/body.png");
  ASSERT_TRUE(body);
  ASSERT_EQ(body->format->BytesPerPixel, 3);
  double brightest = 0;
  for (int y = 55; y < 235; ++y) {
    for (int x = 15; x < 305; ++x) {
      const Uint8* p = static_cast<Uint8*>(body->pixels) + y * body->pitch + x * 3;
      Uint8 r, g, b;
      SDL_GetRGB(p[0] | (p[1] << 8) | (p[2] << 16), body->format, &r, &g, &b);
      brightest = std::max(brightest, Luminance((r << 16) | (g << 8) | b));
    }
  }
  INI_Open((skin + "/skin.ini").c_str());
  int checked = 0;
  for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
    // The photo's texts lie on its menu panel, not on the background.
    if (std::strcmp(row->category, "photo") == 0 && std::strcmp(row->name, "text") == 0) continue;
    const std::string key = std::string(row->name) + "color";
    const std::string text = INI_ReadText(row->category, key.c_str(), "");
    if (text.empty()) continue;
    SCOPED_TRACE(std::string(row->category) + "/" + key + "=" + text);
    const int32_t color = ParseColor(text.c_str());
    ASSERT_GE(color, 0);
    EXPECT_GE(Contrast(Luminance(color), brightest), 4.5);
    ++checked;
  }
  INI_Close();
  EXPECT_GE(checked, 10);
}

// The item table with the states that show each picture (`items`) or the state table with the
// pictures each state shows (`states`), as skintool prints it in a working directory with the
// default pictures and the demo storage; empty when skintool failed (its message then goes to the
// test's output).
std::string TableOfSkintool(const std::string& command) {
  const TempDir scratch;
  const fs::path work = scratch.path();
  fs::create_directories(work / "root");
  fs::copy(kSource + "/tools/workspace/root/common.ini", work / "root/common.ini");
  fs::copy(kBuilt + "/root/image", work / "root/image", fs::copy_options::recursive);
  fs::copy(kBuilt + "/root/movie.png", work / "root/movie.png");
  fs::copy(DEMO_FIXTURE, work / "root", fs::copy_options::recursive);
  std::string table;
  const int status =
      RunTool(Quote(SKINTOOL_PATH) + " -C " + Quote(work.string()) + " " + command, &table);
  return status == 0 ? table : "";
}

// docs/skins.md carries the manifest's table, the table of states and the INI key tables; each
// must say what the program's own table says. The item and state tables come from running every
// state of the screens, so they change with the table of states.
TEST(ThemeDocs, TablesMatchTheProgramsTables) {
  const std::string doc = ReadAll(kSource + "/docs/skins.md");
  for (const char* name :
       {"item", "state", "skin.ini", "colors", "system.ini", "credits.ini", "rooms", "areas"}) {
    SCOPED_TRACE(name);
    const std::string command = std::string(name) == "item"    ? "items"
                                : std::string(name) == "state" ? "states"
                                                               : "";
    const bool measured = !command.empty();
    std::string table;
    if (measured) {
      table = TableOfSkintool(command);
      ASSERT_FALSE(table.empty()) << "skintool " << command << " failed";
    } else {
      ASSERT_EQ(RunTool(std::string(THEMEGEN_PATH) + " --markdown " + name, &table), 0);
    }
    const std::string begin = std::string("<!-- ") + name + " table: begin -->\n";
    const std::string end = std::string("<!-- ") + name + " table: end -->";
    const size_t from = doc.find(begin), to = doc.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(doc.substr(from + begin.size(), to - from - begin.size()), table)
        << "regenerate it: "
        << (measured ? "build/bin/skintool -C workspace " + command
                     : "themegen --markdown " + std::string(name))
        << ", pasted between the two markers";
  }
}
