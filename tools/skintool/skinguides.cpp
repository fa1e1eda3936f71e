// TOVI Theme Studio
// CSkinGuides: sheet pictures with their cells and overlaid areas.
#include "skinguides.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "draw/blit.h"
#include "pngout.h"
#include "skin/skinengine.h"
#include "skin/skinfiles.h"
#include "textdraw.h"

using tovitheme::Layout;
using tovitheme::Sheet;
using tovitheme::ThemeItem;

namespace {

const tovitheme::Rgba kPaper = tovitheme::Hex(0x1C2024);
const tovitheme::Rgba kInk = tovitheme::Hex(0xE8ECF0);
const tovitheme::Rgba kGrid = tovitheme::Hex(0x00E5FF);
const tovitheme::Rgba kArea = tovitheme::Hex(0xFF9F1C);
const tovitheme::Rgba kCheckLight = tovitheme::Hex(0x9A9A9A);
const tovitheme::Rgba kCheckDark = tovitheme::Hex(0x6A6A6A);
constexpr int kMargin = 12;
constexpr int kHeader = 26;
constexpr float kTextPx = 12.0f;
constexpr float kLabelPx = 10.0f;
constexpr int kLineHeight = 16;

// Gives at least one part, the empty text for empty input, so callers may take front(). `by` must
// not be empty: the search would find it at `start` again and again and the loop would not end.
std::vector<std::string> Split(const std::string& text, const char* by) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(by, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + std::strlen(by);
  }
}

// The names a layout's description gives its cells: the first clause of it ("icons: play, stop;
// row 0 normal" gives play, stop), without its lead word; the prefix says whether they are
// columns or rows.
std::vector<std::string> NamesOf(const Layout& layout, std::string* lead) {
  std::string clause = Split(layout.cells, ";").front();
  const size_t colon = clause.find(": ");
  // The lead is taken only if the first space is the one after the colon. In "row 0: a, b" a space
  // comes earlier, so the clause keeps its text and `lead` stays empty.
  if (colon != std::string::npos && clause.find(' ') > colon) {
    *lead = clause.substr(0, colon);
    clause = clause.substr(colon + 2);
  }
  // A clause without a comma is taken as a description and not as a name, so a lone name yields
  // none.
  if (clause.find(',') == std::string::npos) return {};
  return Split(clause, ", ");
}

// Labels of the cells of a cols x rows grid, in reading order.
std::vector<std::string> CellLabels(const Layout& layout, int cols, int rows) {
  std::string lead;
  const std::vector<std::string> names = NamesOf(layout, &lead);
  const int n = static_cast<int>(names.size());
  std::vector<std::string> labels;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      std::string label;
      // The order of the cases decides. In a grid of 4 x 2, eight names go to the cells in reading
      // order; four name the columns, and the second row gets "play 1" for "play". In a square
      // grid names equal in number to a side go to the columns, unless the lead is "rows".
      if (n == cols * rows && lead != "columns" && lead != "rows") {
        label = names[static_cast<size_t>(r * cols + c)];
      } else if (n == cols && lead != "rows") {
        label = names[static_cast<size_t>(c)] + (r > 0 ? " " + std::to_string(r) : "");
      } else if (n == rows && lead != "columns") {
        // Here the column number is added from 0 on: two columns of a row "play" become "play 0"
        // and "play 1".
        label = names[static_cast<size_t>(r)] + (cols > 1 ? " " + std::to_string(c) : "");
      } else if (cols == 1 || rows == 1) {
        label = std::to_string(cols == 1 ? r : c);
      } else {
        // Column first, then row: the third cell of the second row is "2,1".
        label = std::to_string(c) + "," + std::to_string(r);
      }
      labels.push_back(label);
    }
  }
  return labels;
}

// Shared edges count as inside, so a box is inside itself.
bool Inside(const CSkinGuides::SBox& inner, const CSkinGuides::SBox& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The lines lie within the w x h box, so frames of neighbouring cells do not overlap.
void Frame(tovitheme::Canvas& canvas, int x, int y, int w, int h, const tovitheme::Rgba& colour,
           int thickness) {
  canvas.FillRect(x, y, w, thickness, colour);
  canvas.FillRect(x, y + h - thickness, w, thickness, colour);
  canvas.FillRect(x, y, thickness, h, colour);
  canvas.FillRect(x + w - thickness, y, thickness, h, colour);
}

// `text` on a dark plate at (x, y), cut short to `room` pixels.
void Label(tovitheme::TextDraw& text, tovitheme::Canvas& canvas, int x, int y, int room,
           const std::string& label, const tovitheme::Rgba& colour) {
  std::string shown = label;
  // The 4 pixels are the plate's margin, 2 on either side of the text. At least one character is
  // kept, even where `room` is too small for it.
  while (shown.size() > 1 && text.Width(tovitheme::Face::Sans, kLabelPx, shown) > room - 4) {
    shown.pop_back();
  }
  const int width = static_cast<int>(text.Width(tovitheme::Face::Sans, kLabelPx, shown)) + 4;
  // The plate is 13 pixels high, hence the text's centre at 6.5, and is clipped at the right and
  // bottom edges of the canvas.
  for (int py = y; py < y + 13 && py < canvas.height(); ++py) {
    for (int px = x; px < x + width && px < canvas.width(); ++px) {
      canvas.Blend(px, py, tovitheme::WithAlpha(kPaper, 0.8f));
    }
  }
  text.DrawLeft(canvas, tovitheme::Face::Sans, kLabelPx, x + 2, y + 6.5f, shown, colour);
}

// `line` broken into lines of at most `room` pixels at spaces.
std::vector<std::string> Wrap(tovitheme::TextDraw& text, const std::string& line, float room) {
  std::vector<std::string> lines;
  std::string current;
  for (const std::string& word : Split(line, " ")) {
    const std::string tried = current.empty() ? word : current + " " + word;
    // A line is broken only if it already has a word, so a word wider than `room` stands whole on
    // a line of its own.
    if (!current.empty() && text.Width(tovitheme::Face::Sans, kTextPx, tried) > room) {
      lines.push_back(current);
      current = word;
    } else {
      current = tried;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

}  // namespace

bool CSkinGuides::HasGuide(const ThemeItem& item) {
  if (item.origin != tovitheme::Origin::SkinList) return false;
  switch (item.layout.sheet) {
    case Sheet::Grid:
    case Sheet::MenuSheet:
    case Sheet::Strip:
      return true;
    case Sheet::Background:
      // A background has no cells, so without a title bar on it this function gives it no guide.
      return TitleBarOf(item) != nullptr;
    default:
      // The remaining layouts have no cells in Plan, so only overlaid areas make a guide
      // worthwhile. The frame count of 1 has no effect here, as Plan uses it for MenuSheet alone.
      return !Plan(item, item.width, item.height, 1).areas.empty();
  }
}

std::string CSkinGuides::FileOf(const ThemeItem& item) {
  // The guides share one folder; the category in front keeps items of the same name in two
  // categories apart.
  return std::string(item.category) + "-" + item.name + ".png";
}

CSkinGuides::SPlan CSkinGuides::Plan(const ThemeItem& item, int w, int h, int frames) {
  SPlan plan;
  const Layout& l = item.layout;
  // Layouts that set no cell size leave these at 0, which skips the cells at the end.
  int cols = 0, rows = 0, cellW = 0, cellH = 0;
  switch (l.sheet) {
    case Sheet::Grid:
      cols = l.cols;
      rows = l.rows;
      // A size given by the layout wins over dividing the picture. Division rounds down: 100
      // pixels in 3 columns give cells of 33, and the last pixel belongs to no cell.
      cellW = l.cellW > 0 ? l.cellW : w / cols;
      cellH = l.cellH > 0 ? l.cellH : h / rows;
      break;
    case Sheet::MenuSheet:
      cols = 8;
      // One row more than there are frames: 4 frames in a picture 200 high give 5 rows of 40. A
      // count of 0 or less is taken as 1, so there are at least two rows.
      rows = std::max(frames, 1) + 1;
      cellW = w / cols;
      cellH = h / rows;
      break;
    case Sheet::Strip:
      cols = l.cols;
      rows = 1;
      cellW = l.cellW;
      cellH = l.cellH;
      // A mark gives only a position and width across the strip; its area takes the full height of
      // the cell.
      for (int k = 0; k < l.markCount; ++k) {
        plan.areas.push_back({l.marks[k].x, 0, l.marks[k].width, l.cellH, l.marks[k].meaning});
      }
      break;
    default:
      break;
  }
  if (const ThemeItem* bar = TitleBarOf(item)) {
    // Cut to the picture, which may be smaller than the title bar.
    plan.areas.push_back({0, 0, std::min(bar->width, w), std::min(bar->height, h),
                          std::string("title bar: ") + bar->category + "/" + bar->name});
  }
  for (const tovitheme::Overlay& o : tovitheme::kOverlays) {
    if (std::strcmp(o.category, item.category) != 0 || std::strcmp(o.name, item.name) != 0) {
      continue;
    }
    // One overlay entry stands for a run of equal areas. With count 3, first 1, y 10 and dy 20
    // they lie at 10, 30 and 50, numbered 1, 2 and 3.
    for (int i = 0; i < o.count; ++i) {
      char label[64];
      // The entry's text is itself the format, given one int, so it may hold no conversion but one
      // for an int. Labels are cut at 63 characters.
      std::snprintf(label, sizeof(label), o.what, o.first + i);
      plan.areas.push_back({o.x + o.dx * i, o.y + o.dy * i, o.w, o.h, label});
    }
  }
  if (cellW > 0 && cellH > 0) {
    const std::vector<std::string> labels = CellLabels(l, cols, rows);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        SBox cell{c * cellW, r * cellH, cellW, cellH, labels[static_cast<size_t>(r * cols + c)]};
        // Cells an area covers whole are read as that area (the music menu's caption strips).
        const bool covered = std::any_of(plan.areas.begin(), plan.areas.end(), [&](const SBox& a) {
          // The area must also be wider than the cell: one of just a cell's width leaves the cell
          // in the plan, even if it covers it.
          return a.w > cellW && Inside(cell, a);
        });
        if (!covered) plan.cells.push_back(cell);
      }
    }
  }
  return plan;
}

bool CSkinGuides::Draw(const std::string& skin, const std::string& folder, int* count,
                       std::string* error) const {
  *count = 0;
  tovitheme::TextDraw text(fontDir_);
  if (!text.ok()) {
    *error = "the fonts the guides are labelled with cannot be opened in " + fontDir_;
    return false;
  }
  // The frame counts of the icon menus as a load reads the skin's skin.ini.
  SConfig config;
  config.skinUse = true;
  config.skinName = skin;
  // The engine is loaded only for its frame counts; the pictures are read one by one below.
  CSkinEngine engine(config, CSkinEngine::STextReaders());
  engine.Load();
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    if (!HasGuide(*item)) continue;
    const SurfacePtr picture = LoadSkinPicture(skin, item->category, item->name);
    // A picture that cannot be had is passed over without an error, so `count` may be lower than
    // the number of items with guides.
    if (picture == nullptr) continue;
    const int w = picture->w, h = picture->h;
    // Items outside "main" all get the settings count, which matters only for those laid out as a
    // MenuSheet.
    const int frames = std::strcmp(item->category, "main") == 0 ? engine.mainAnimation.maxFrames
                                                                : engine.settingAnimation.maxFrames;
    const SPlan plan = Plan(*item, w, h, frames);
    // Large enough that the smallest cell holds its label, small enough to look at whole.
    int least = std::min(w, h);
    for (const SBox& box : plan.cells) least = std::min({least, box.w, box.h});
    // The first quotient is rounded up so that the smallest side reaches 40 pixels. For a 320 x
    // 240 picture with a least side of 12 it gives 51 / 12 = 4, the second 640 / 320 = 2, so the
    // larger, 4, is taken.
    int scale = std::max((40 + least - 1) / std::max(least, 1), 640 / std::max(w, h));
    // The longer side is held to about 1600: 1600 / 320 = 5 leaves the 4 as it is. For a picture
    // longer than 1600 the quotient is 0, which the clamp raises to 1.
    scale = std::clamp(std::min(scale, 1600 / std::max(w, h)), 1, 8);

    const int pictureW = w * scale, pictureH = h * scale;
    // A small picture still gets 480 pixels of width, for the title and the wrapped notes.
    const int width = std::max(pictureW + 2 * kMargin, 480);
    std::vector<std::string> notes = {tovitheme::DescribeLayout(*item),
                                      std::string("Used by: ") + item->usedBy};
    std::vector<std::string> lines;
    for (const std::string& note : notes) {
      for (const std::string& line : Wrap(text, note, static_cast<float>(width - 2 * kMargin)))
        lines.push_back(line);
    }
    // These sums must match the drawing below: 3 lines under a picture shown 100 high need 26 +
    // 100 + 12 + 48 + 12 = 198.
    const int height =
        kHeader + pictureH + kMargin + static_cast<int>(lines.size()) * kLineHeight + kMargin;
    tovitheme::Canvas guide(width, height);
    guide.Clear(kPaper);
    char title[160];
    std::snprintf(title, sizeof(title), "img%s/%s: %d x %d, shown %d x", item->category, item->name,
                  w, h, scale);
    text.DrawLeft(guide, tovitheme::Face::SansBold, kTextPx, kMargin, kHeader / 2.0f, title, kInk);

    // The picture over a checkerboard, so its transparent parts show, each pixel a square.
    tovitheme::Canvas at1(w, h);
    for (int y = 0; y < h; ++y) {
      // The squares are 4 pixels of the picture wide and grow with the scale, so at scale 4 they
      // are 16 wide.
      for (int x = 0; x < w; ++x) at1.Set(x, y, ((x / 4 + y / 4) % 2) ? kCheckDark : kCheckLight);
    }
    // The surface lies over the pixels of `at1`, so the blit lands there and `at1` must outlive
    // it.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceFrom(at1.pixels().data(), w, h, 32, w * 4, 0x000000FF,
                                                 0x0000FF00, 0x00FF0000, 0xFF000000);
    if (rgba == nullptr) {
      *error = "no memory for the guide of img" + std::string(item->category) + "/" + item->name;
      return false;
    }
    BlitSurface(picture.get(), nullptr, rgba, nullptr);
    FreeSurface(rgba);
    const int left = kMargin, top = kHeader;
    // The whole division repeats each pixel scale x scale times, without smoothing.
    for (int y = 0; y < pictureH; ++y) {
      for (int x = 0; x < pictureW; ++x)
        guide.Set(left + x, top + y, at1.Get(x / scale, y / scale));
    }

    for (const SBox& cell : plan.cells) {
      Frame(guide, left + cell.x * scale, top + cell.y * scale, cell.w * scale, cell.h * scale,
            tovitheme::WithAlpha(kGrid, 0.9f), 1);
    }
    for (const SBox& area : plan.areas) {
      const int ax = left + area.x * scale, ay = top + area.y * scale;
      for (int y = ay; y < ay + area.h * scale && y < top + pictureH; ++y) {
        for (int x = ax; x < ax + area.w * scale && x < left + pictureW; ++x) {
          guide.Blend(x, y, tovitheme::WithAlpha(kArea, 0.14f));
        }
      }
      Frame(guide, ax, ay, area.w * scale, area.h * scale, kArea, 2);
    }
    // Labels are drawn after the frames and tints, so that no area's tint lies over a cell's
    // label.
    for (const SBox& cell : plan.cells) {
      Label(text, guide, left + cell.x * scale + 2, top + cell.y * scale + 2, cell.w * scale - 2,
            cell.label, kGrid);
    }
    for (const SBox& area : plan.areas) {
      // A strip too thin for a label inside is labelled below it, or above it at the bottom.
      int y = top + area.y * scale + 3;
      // A label starting 3 pixels down needs 13 more, which a thinner strip cannot hold. Above the
      // strip, 15 is the plate's height and a gap of 2.
      if (area.h * scale < 17) {
        y = top + (area.y + area.h) * scale + 2;
        if (y + 13 > top + pictureH) y = top + area.y * scale - 15;
      }
      // A narrow area still gets 60 pixels of room, so its label may run past its sides.
      Label(text, guide, left + area.x * scale + 3, y, std::max(area.w * scale - 4, 60), area.label,
            kArea);
    }
    int y = kHeader + pictureH + kMargin;
    for (const std::string& line : lines) {
      text.DrawLeft(guide, tovitheme::Face::Sans, kTextPx, kMargin, y + kLineHeight / 2.0f, line,
                    kInk);
      y += kLineHeight;
    }
    const std::string path = folder + "/" + FileOf(*item);
    // An existing file is not replaced but ends the run. Guides written before it stay, and
    // `count` tells how many.
    if (!SavePng(path, guide, false)) {
      *error = ShownPath(path) + ": cannot be written";
      return false;
    }
    ++*count;
  }
  return true;
}
