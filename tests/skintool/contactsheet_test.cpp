// TOVI Theme Studio
// The contact sheet of the shots: where each state's picture goes (a screen's states kept side by
// side), that each lies there whole with its caption under it, and the preview's four quarters.
#include "contactsheet.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kPitchX = 160 + CContactSheet::kGap;
constexpr int kPitchY = 120 + CContactSheet::kCaption + CContactSheet::kGap;

// A thumb of one colour that tells it from every other cell's.
tovitheme::Canvas Thumb(int index) {
  tovitheme::Canvas thumb(160, 120);
  thumb.Clear(tovitheme::Hex(0x102030u + 0x0A0503u * static_cast<uint32_t>(index)));
  return thumb;
}

// Cells for screens with the given numbers of states: screen "s<i>", states "state<j>".
std::vector<CContactSheet::SCell> Cells(const std::vector<int>& groups) {
  std::vector<CContactSheet::SCell> cells;
  for (size_t i = 0; i < groups.size(); ++i) {
    for (int j = 0; j < groups[i]; ++j) {
      cells.push_back({"s" + std::to_string(i), "state" + std::to_string(j),
                       Thumb(static_cast<int>(cells.size()))});
    }
  }
  return cells;
}

const uint8_t* At(const tovitheme::Canvas& canvas, int x, int y) {
  return canvas.pixels().data() + (static_cast<size_t>(y) * canvas.width() + x) * 4;
}

bool Same(const uint8_t* a, const uint8_t* b) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// The pixels of (x, y, w, h) that are not the colour of the sheet's corner, its paper.
int InkIn(const tovitheme::Canvas& sheet, int x, int y, int w, int h) {
  int ink = 0;
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column)
      ink += !Same(At(sheet, column, row), At(sheet, 0, 0));
  }
  return ink;
}

}  // namespace

TEST(ContactSheet, KeepsTheStatesOfAScreenSideBySide) {
  struct SCase {
    std::vector<int> groups;                     // states per screen
    std::vector<std::pair<int, int>> positions;  // (column, row) of each cell
  };
  const SCase cases[] = {
      {{1, 1, 1, 1, 1, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}}},
      {{2, 3}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {{3, 3}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {{4, 1, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}}},
      {{4, 2}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}}},
      // More states than a row holds: rows of their own, the next screen going on after them.
      {{7, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}}},
      {{2, 7}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 2}, {1, 2}}},
  };
  for (const SCase& c : cases) {
    const std::vector<CContactSheet::SCell> cells = Cells(c.groups);
    int width = 0, height = 0;
    const std::vector<CContactSheet::SPlace> places = CContactSheet::Layout(cells, &width, &height);
    ASSERT_EQ(places.size(), c.positions.size());
    int rows = 0;
    for (size_t i = 0; i < places.size(); ++i) {
      SCOPED_TRACE(cells[i].screen + "-" + cells[i].state);
      EXPECT_EQ(places[i].x, CContactSheet::kGap + c.positions[i].first * kPitchX);
      EXPECT_EQ(places[i].y, CContactSheet::kGap + c.positions[i].second * kPitchY);
      EXPECT_EQ(places[i].caption, cells[i].screen + "-" + cells[i].state);
      rows = std::max(rows, c.positions[i].second + 1);
    }
    EXPECT_EQ(width, CContactSheet::kGap + CContactSheet::kColumns * kPitchX);
    EXPECT_EQ(height, CContactSheet::kGap + rows * kPitchY);
  }
}

TEST(ContactSheet, PutsEveryPictureWholeWithItsCaptionUnderIt) {
  std::vector<CContactSheet::SCell> cells = Cells({2, 1, 3});
  // A name much wider than a cell is set smaller, not across the next caption.
  cells[1].state = "a state whose name runs on far beyond the width of a picture on the sheet";
  tovitheme::Canvas sheet(1, 1);
  ASSERT_TRUE(CContactSheet(TOVI_FONT_DIR).Sheet(cells, &sheet));
  int width = 0, height = 0;
  const std::vector<CContactSheet::SPlace> places = CContactSheet::Layout(cells, &width, &height);
  ASSERT_EQ(sheet.width(), width);
  ASSERT_EQ(sheet.height(), height);
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(places[i].caption);
    const int x = places[i].x, y = places[i].y;
    int different = 0;
    for (int row = 0; row < 120; ++row) {
      for (int column = 0; column < 160; ++column) {
        different += !Same(At(sheet, x + column, y + row), At(cells[i].thumb, column, row));
      }
    }
    EXPECT_EQ(different, 0);
    EXPECT_GT(InkIn(sheet, x, y + 120, 160, CContactSheet::kCaption), 20);
    // Nothing of the caption in the gap to the next cell.
    EXPECT_EQ(InkIn(sheet, x + 160, y + 120, CContactSheet::kGap, CContactSheet::kCaption), 0);
  }
  tovitheme::Canvas none(1, 1);
  EXPECT_FALSE(CContactSheet(TOVI_FONT_DIR).Sheet({}, &none));
  EXPECT_FALSE(CContactSheet("/nonexistent").Sheet(cells, &none));
}

TEST(ContactSheet, PreviewHasFourNamedStatesInItsQuarters) {
  const std::vector<CContactSheet::SCell> cells = Cells({1, 1, 1, 1, 1});
  const std::vector<std::string> names = {"s3-state0", "s0-state0", "s4-state0", "s1-state0"};
  tovitheme::Canvas preview(1, 1);
  ASSERT_TRUE(CContactSheet::Preview(cells, names, &preview));
  ASSERT_EQ(preview.width(), 320);
  ASSERT_EQ(preview.height(), 240);
  const int cell[] = {3, 0, 4, 1};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const int x = quarter % 2 * 160, y = quarter / 2 * 120;
    EXPECT_TRUE(Same(At(preview, x, y), At(cells[cell[quarter]].thumb, 0, 0))) << quarter;
    EXPECT_TRUE(Same(At(preview, x + 159, y + 119), At(cells[cell[quarter]].thumb, 0, 0)))
        << quarter;
  }
  EXPECT_FALSE(CContactSheet::Preview(cells, {"s0-state0", "s9-state0"}, &preview));
}
