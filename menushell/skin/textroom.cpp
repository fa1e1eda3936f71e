// TOVI Theme Studio
// The rooms of a skin's texts and the areas under its text colours, as the screens lay them out.
#include "skin/textroom.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/FontDisplay.h"
#include "text/codeconv.h"

const STextRoomRow textRoomList[kTextRoomCount] = {
    {TextRoom::SystemLabel, "system settings", 15, 130, 0, "the value column at x 130",
     "a row's label (system.ini)"},
    // The scroll arrows stand at x 318 less the width of an arrow (12 in the default sheet).
    {TextRoom::SystemTitle, "system settings", 30, 306, 1, "the scroll arrows at x 306",
     "a section title (system.ini `title`)"},
    {TextRoom::SystemChoice, "system settings", 150, 280, 0, "the right arrow at x 280",
     "an `effect` label, `[skin] default`, the name of a skin folder or package"},
    {TextRoom::CreditsHeading, "credits", 30, kScreenWidth, 1, "the screen's edge",
     "the heading (credits.ini `[skin] title`)"},
    {TextRoom::CreditsLine, "credits", 15, kScreenWidth, 0, "the screen's edge",
     "the author and modifier lines (label, \" : \", name), each description line"},
};

const STextRoomRow& RoomOf(TextRoom room) {
  for (const STextRoomRow& row : textRoomList) {
    if (row.room == room) return row;
  }
  return textRoomList[0];
}

int TextWidth(const std::string& text, const STextRoomRow& room) {
  // The screens print these texts as UTF-8 through the same conversion.
  uint16_t* units = OnUTF8ToUnicode(text.c_str(), 0);
  if (units == nullptr) return 0;
  const int width = TextWidth(units);
  std::free(units);
  return width > 0 ? width + room.bold : 0;
}

int CreditsLinesShown(bool modifier) {
  const int first = kCreditsFirstLineY + (modifier ? kCreditsLinePitch : 0);
  return (kScreenHeight - kGlyphHeight - first) / kCreditsLinePitch + 1;
}

// The areas follow the screens: the system rows from y 55 every 23 pixels, eight of them; the
// small list's eight rows of 21 pixels from (38, 67), the large list's four of 40 from (58, 75),
// the explorer's eight from (50, 67); the music player's three lines at x 23 from y 115.
const STextArea textAreaList[] = {
    {"credits",
     "text",
     "credits",
     "credits",
     "body",
     {15, 60, 270, 72},
     "the heading, author and first lines"},
    {"ebook", "list", "e-book browser", "ebook", "body", {38, 67, 272, 159}, "the list rows"},
    {"explorer", "list", "file explorer", "explorer", "body", {50, 67, 260, 159}, "the list rows"},
    {"game", "list", "game launcher", "game", "body", {58, 75, 252, 132}, "the list rows"},
    {"info", "text", "information", "info", "body", {15, 60, 200, 52}, "the version lines"},
    {"info", "text", "information", "info", "body", {15, 130, 290, 87}, "the notice lines"},
    {"movie", "list", "movie browser", "movie", "body", {38, 67, 272, 159}, "the list rows"},
    {"music", "album", "music player", "music", "player", {23, 115, 200, 40}, "the song lines"},
    {"music", "list", "music browser", "music", "body", {38, 67, 272, 159}, "the list rows"},
    {"music", "name", "music player", "music", "player", {23, 115, 200, 40}, "the song lines"},
    {"music", "title", "music player", "music", "player", {23, 115, 200, 40}, "the song lines"},
    {"photo", "list", "photo browser", "photo", "body", {38, 67, 272, 159}, "the list rows"},
    {"system", "text", "system settings", "system", "body", {15, 55, 115, 173}, "the labels"},
    {"system",
     "texton",
     "system settings",
     "system",
     "body",
     {15, 55, 115, 173},
     "the selected row's label"},
    {"utility", "list", "utility launcher", "utility", "body", {58, 75, 252, 132}, "the list rows"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, {0, 0, 0, 0}, nullptr},
};

namespace {

// WCAG relative luminance of one sRGB channel, 0 to 255. A table, since the check measures every
// pixel of every text area against its colour.
double Linear(int channel) {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      t[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table[static_cast<size_t>(channel & 0xFF)];
}

double Luminance(int32_t color) {
  return 0.2126 * Linear((color >> 16) & 0xFF) + 0.7152 * Linear((color >> 8) & 0xFF) +
         0.0722 * Linear(color & 0xFF);
}

}  // namespace

double ContrastRatio(int32_t a, int32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

std::string ColorText(int32_t color) {
  char text[8];
  std::snprintf(text, sizeof(text), "#%06X", static_cast<unsigned>(color) & 0xFFFFFFu);
  return text;
}
