// TOVI Theme Studio
// Where the screens draw what a skin writes and colours: the room each translated text has before
// the next element or the screen's edge, and the area each text colour is drawn over. Read by the
// skin check and the designer's document, so a screen's layout is written down once more only here.
#pragma once

#include <cstdint>
#include <string>

#include "draw/surface.h"

// The places a skin's text is drawn at.
enum class TextRoom {
  SystemLabel,     // a row's label on the system settings screen
  SystemTitle,     // a section title there, drawn twice one pixel apart
  SystemChoice,    // the value of an effect, skin or character set row, between its arrows
  CreditsHeading,  // the credits screen's heading, drawn twice one pixel apart
  CreditsLine,     // the author, modifier and description lines of the credits screen
};

struct STextRoomRow {
  TextRoom room;
  const char* screen;  // as a designer names it
  int x;               // where the text starts
  int right;           // the first column it must not reach
  int bold;            // extra columns of a text drawn again one pixel to the right
  const char* limit;   // what lies at `right`, for the finding
  const char* what;    // the texts drawn there, for the designer's document
};
// Every room, one row each, in the order of TextRoom.
constexpr int kTextRoomCount = 5;
extern const STextRoomRow textRoomList[kTextRoomCount];
const STextRoomRow& RoomOf(TextRoom room);

// How wide the screens draw the UTF-8 `text` in the glyph font, counting a room's bold column.
int TextWidth(const std::string& text, const STextRoomRow& room);

// The credits screen's description lines: the first at kCreditsFirstLineY (one line lower under a
// modifier), one every kCreditsLinePitch pixels; a line whose 12 rows do not all lie on the screen
// is not seen.
constexpr int kCreditsFirstLineY = 105;
constexpr int kCreditsLinePitch = 15;
constexpr int kGlyphHeight = 12;
// How many description lines the credits screen shows whole.
int CreditsLinesShown(bool modifier);

// An area a text colour is drawn over: slot (category, name) of colorList on the screen whose
// picture (pictureCategory, pictureName) lies under the text. Rectangles are in screen pixels.
struct STextArea {
  const char* category;
  const char* name;
  const char* screen;
  const char* pictureCategory;
  const char* pictureName;
  SDL_Rect area;
  const char* what;  // the text drawn there
};
// Ended by a row with a null category. A slot may have several rows; its pixels are taken
// together.
extern const STextArea textAreaList[];

// The least contrast of text with what it is drawn over, as the WCAG ratio.
constexpr double kLeastContrast = 3.0;
// The WCAG contrast ratio of two colours 0xRRGGBB: 1 (the same) to 21 (black and white).
double ContrastRatio(int32_t a, int32_t b);
// The colour as a designer writes it: "#RRGGBB".
std::string ColorText(int32_t color);
