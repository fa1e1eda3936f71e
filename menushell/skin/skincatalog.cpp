// TOVI Theme Studio
// The skin catalogue, the colour slots with their defaults, and colour parsing.
#include "skin/skincatalog.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

// Holds the fixed tables that name a skin's items and text colours, and turns colour text into
// numbers and back. The two catalogue tables are plain arrays ended by a marker row, so a walk
// needs no separate count but does need that row to stay last. ParseColor tries the private list
// of colour names first and hexadecimal digits second. ColorName goes the other way and asks
// ParseColor to confirm each name it finds, so a name it returns reads back as the same colour.
// Both depend on the order of the name list.
const SSkinListRow skinList[] = {
    {"config", "credits"},     {"config", "skin"},
    {"config", "system"},      {"battery", "body"},
    {"battery", "status"},     {"battery", "title"},
    {"common", "arrow"},       {"common", "bfolder"},
    {"common", "body"},        {"common", "checked"},
    {"common", "formatting"},  {"common", "icon"},
    {"common", "loading"},     {"common", "notsupported"},
    {"common", "resume"},      {"common", "selectbar"},
    {"common", "storage"},     {"common", "title"},
    {"common", "update"},      {"credits", "body"},
    {"credits", "title"},      {"ebook", "body"},
    {"ebook", "button"},       {"ebook", "font"},
    {"ebook", "title"},        {"explorer", "body"},
    {"explorer", "delete"},    {"explorer", "option"},
    {"explorer", "overwrite"}, {"explorer", "title"},
    {"explorer", "working"},   {"game", "body"},
    {"game", "icon"},          {"game", "title"},
    {"info", "body"},          {"info", "title"},
    {"lcd", "body"},           {"lcd", "button"},
    {"lcd", "gauge"},          {"lcd", "image"},
    {"lcd", "mark"},           {"lcd", "title"},
    {"main", "body"},          {"main", "button"},
    {"main", "title"},         {"movie", "body"},
    {"movie", "button"},       {"movie", "largefont"},
    {"movie", "menu"},         {"movie", "option"},
    {"movie", "progressbar"},  {"movie", "smallfont"},
    {"movie", "title"},        {"movie", "vol"},
    {"music", "body"},         {"music", "button"},
    {"music", "equalizer"},    {"music", "largefont"},
    {"music", "lyricframe"},   {"music", "menuframe"},
    {"music", "player"},       {"music", "playertitle"},
    {"music", "progress"},     {"music", "progressbar"},
    {"music", "smallfont"},    {"music", "status"},
    {"music", "statusframe"},  {"music", "title"},
    {"music", "vol"},          {"photo", "body"},
    {"photo", "button"},       {"photo", "loading"},
    {"photo", "menu"},         {"photo", "title"},
    {"setting", "body"},       {"setting", "button"},
    {"setting", "title"},      {"system", "body"},
    {"system", "button"},      {"system", "title"},
    {"tmode", "body"},         {"tmode", "buttondown"},
    {"tmode", "buttonframe"},  {"tmode", "buttonup"},
    {"tmode", "title"},        {"tvout", "arrow"},
    {"tvout", "body"},         {"tvout", "box"},
    {"tvout", "button"},       {"tvout", "text"},
    {"tvout", "title"},        {"usb", "body"},
    {"usb", "connected"},      {"usb", "title"},
    {"utility", "body"},       {"utility", "icon"},
    {"utility", "title"},      {nullptr, nullptr},
};

// Each colour is a plain 0xRRGGBB number, so 0 is a real value (the black of system/texton) and
// cannot mean "no colour"; the closing row carries -1 for that reason. Its null category is what
// ends a walk, so new slots go above it.
const SColorListRow colorList[] = {
    {"credits", "text", 0xFFFFFF, "credits screen text"},
    {"ebook", "list", 0xFFFFFF, "e-book browser and font selection rows"},
    {"explorer", "list", 0xFFFFFF, "file explorer rows"},
    {"game", "list", 0xFFFFFF, "game launcher rows"},
    {"info", "text", 0xFFFFFF, "information screen text"},
    {"movie", "list", 0xFFFFFF, "movie browser rows"},
    {"movie", "name", 0xFFFFFF, "file name on the movie player"},
    {"music", "album", 0xFFFFFF, "album line on the music player"},
    {"music", "list", 0xFFFFFF, "music browser rows"},
    {"music", "name", 0xFFFFFF, "file name on the music player"},
    {"music", "text", 0xFFFFFF, "(read, not drawn by any screen)"},
    {"music", "title", 0xFFFFFF, "title line on the music player"},
    {"photo", "list", 0xFFFFFF, "photo browser rows"},
    {"photo", "text", 0xFFFFFF, "file name and mode on the photo menu"},
    {"system", "text", 0xFFFFFF, "system settings labels and values"},
    {"system", "texton", 0x000000, "the selected row of the system settings"},
    {"utility", "list", 0xFFFFFF, "utility launcher rows"},
    {nullptr, nullptr, -1, nullptr},
};

namespace {

// One keyword with its colour. The table of these has no closing row because it is walked with a
// range-based for, which knows its length.
struct SNamedColor {
  // Lower case in the table; ParseColor compares without regard to case, while ColorName hands
  // this spelling out as it stands.
  const char* name;
  // 0xRRGGBB, never negative, so it cannot be mistaken for ParseColor's -1.
  int32_t color;
};

// The CSS3/SVG colour keywords in descending order, so that of two names where one begins the
// other the longer is tried first; "ornagered" is an old misspelling skins still use.
const SNamedColor namedColorList[] = {
    {"yellowgreen", 0x9ACD32},
    {"yellow", 0xFFFF00},
    {"whitesmoke", 0xF5F5F5},
    {"white", 0xFFFFFF},
    {"wheat", 0xF5DEB3},
    {"violet", 0xEE82EE},
    {"turquoise", 0x40E0D0},
    {"tomato", 0xFF6347},
    {"thistle", 0xD8BFD8},
    {"teal", 0x008080},
    {"tan", 0xD2B48C},
    {"steelblue", 0x4682B4},
    {"springgreen", 0x00FF7F},
    {"snow", 0xFFFAFA},
    {"slategray", 0x708090},
    {"slateblue", 0x6A5ACD},
    {"skyblue", 0x87CEEB},
    {"silver", 0xC0C0C0},
    {"sienna", 0xA0522D},
    {"seashell", 0xFFF5EE},
    {"seagreen", 0x2E8B57},
    {"sandybrown", 0xF4A460},
    {"salmon", 0xFA8072},
    {"saddlebrown", 0x8B4513},
    {"royalblue", 0x4169E1},
    {"rosybrown", 0xBC8F8F},
    {"red", 0xFF0000},
    {"purple", 0x800080},
    {"powderblue", 0xB0E0E6},
    {"plum", 0xDDA0DD},
    {"pink", 0xFFC0CB},
    {"peru", 0xCD853F},
    {"peachpuff", 0xFFDAB9},
    {"papayawhip", 0xFFEFD5},
    {"palevioletred", 0xDB7093},
    {"paleturquoise", 0xAFEEEE},
    {"palegreen", 0x98FB98},
    {"palegoldenrod", 0xEEE8AA},
    {"ornagered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"orangered", 0xFF4500},
    {"orange", 0xFFA500},
    {"olivedrab", 0x6B8E23},
    {"olive", 0x808000},
    {"oldlace", 0xFDF5E6},
    {"navy", 0x000080},
    {"navajowhite", 0xFFDEAD},
    {"moccasin", 0xFFE4B5},
    {"mistyrose", 0xFFE4E1},
    {"mintcream", 0xF5FFFA},
    {"midnightblue", 0x191970},
    {"mediumvioletred", 0xC71585},
    {"mediumturquoise", 0x48D1CC},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumslateblue", 0x7B68EE},
    {"mediumseagreen", 0x3CB371},
    {"mediumpurple", 0x9370DB},
    {"mediumorchid", 0xBA55D3},
    {"mediumblue", 0x0000CD},
    {"mediumaquamarine", 0x66CDAA},
    {"maroon", 0x800000},
    {"magenta", 0xFF00FF},
    {"linen", 0xFAF0E6},
    {"limegreen", 0x32CD32},
    {"lime", 0x00FF00},
    {"lightyellow", 0xFFFFE0},
    {"lightsteelblue", 0xB0C4DE},
    {"lightslategray", 0x778899},
    {"lightskyblue", 0x87CEFA},
    {"lightseagreen", 0x20B2AA},
    {"lightsalmon", 0xFFA07A},
    {"lightpink", 0xFFB6C1},
    {"lightgrey", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightcyan", 0xE0FFFF},
    {"lightcoral", 0xF08080},
    {"lightblue", 0xADD8E6},
    {"lemonchiffon", 0xFFFACD},
    {"lawngreen", 0x7CFC00},
    {"lavenderblush", 0xFFF0F5},
    {"lavender", 0xE6E6FA},
    {"khaki", 0xF0E68C},
    {"ivory", 0xFFFFF0},
    {"indigo", 0x4B0082},
    {"indianred", 0xCD5C5C},
    {"hotpink", 0xFF69B4},
    {"honeydew", 0xF0FFF0},
    {"greenyellow", 0xADFF2F},
    {"green", 0x008000},
    {"gray", 0x808080},
    {"goldenrod", 0xDAA520},
    {"gold", 0xFFD700},
    {"ghostwhite", 0xF8F8FF},
    {"gainsboro", 0xDCDCDC},
    {"fuchsia", 0xFF00FF},
    {"forestgreen", 0x228B22},
    {"floralwhite", 0xFFFAF0},
    {"firebrick", 0xB22222},
    {"dodgerblue", 0x1E90FF},
    {"dimgray", 0x696969},
    {"deepskyblue", 0x00BFFF},
    {"deeppink", 0xFF1493},
    {"darkviolet", 0x9400D3},
    {"darkturquoise", 0x00CED1},
    {"darkslategray", 0x2F4F4F},
    {"darkslateblue", 0x483D8B},
    {"darkseagreen", 0x8FBC8F},
    {"darksalmon", 0xE9967A},
    {"darkred", 0x8B0000},
    {"darkorchid", 0x9932CC},
    {"darkorange", 0xFF8C00},
    {"darkolivegreen", 0x556B2F},
    {"darkmagenta", 0x8B008B},
    {"darkkhaki", 0xBDB76B},
    {"darkgreen", 0x006400},
    {"darkgray", 0xA9A9A9},
    {"darkgoldenrod", 0xB8860B},
    {"darkcyan", 0x008B8B},
    {"darkblue", 0x00008B},
    {"cyan", 0x00FFFF},
    {"crimson", 0xDC143C},
    {"cornsilk", 0xFFF8DC},
    {"cornflowerblue", 0x6495ED},
    {"coral", 0xFF7F50},
    {"chocolate", 0xD2691E},
    {"chartreuse", 0x7FFF00},
    {"cadetblue", 0x5F9EA0},
    {"burlywood", 0xDEB887},
    {"brown", 0xA52A2A},
    {"blueviolet", 0x8A2BE2},
    {"blue", 0x0000FF},
    {"blanchedalmond", 0xFFEBCD},
    {"black", 0x000000},
    {"bisque", 0xFFE4C4},
    {"beige", 0xF5F5DC},
    {"azure", 0xF0FFFF},
    {"aquamarine", 0x7FFFD4},
    {"aqua", 0x00FFFF},
    {"antiquewhite", 0xFAEBD7},
    {"aliceblue", 0xF0F8FF},
};

// The value of one hexadecimal digit in either case, or -1 for any other character, the
// terminating null included: '7' gives 7, 'b' and 'B' give 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Names are tried before digits. The text must not be null; an empty one matches no name, has
// neither accepted length and gives -1.
int32_t ParseColor(const char* text) {
  for (const SNamedColor& named : namedColorList) {
    // Only the length of the table's name is compared, so whatever follows it in the text is
    // ignored: "Red wine" gives 0xFF0000. That is why the table order matters: were "yellow"
    // listed before "yellowgreen", the text "yellowgreen" would stop at 0xFFFF00 and never reach
    // 0x9ACD32.
    if (strncasecmp(text, named.name, std::strlen(named.name)) == 0) return named.color;
  }
  const size_t length = std::strlen(text);
  const char* digits = nullptr;
  // The lengths are exact, so digits with anything around them are refused: "FFE3B8 " with a
  // trailing space has 7 characters but no "#" in front, and gives -1. Short forms such as "#FFF"
  // are refused too.
  if (length == 7 && text[0] == '#') {
    digits = text + 1;
  } else if (length == 6) {
    digits = text;
  } else {
    return -1;
  }
  int32_t color = 0;
  for (int i = 0; i < 6; ++i) {
    const int value = HexDigit(digits[i]);
    // One bad digit refuses the whole text; the part read so far is never returned.
    if (value < 0) return -1;
    // Each digit moves the earlier ones up by four bits: "#FFE3B8" grows through 0xF, 0xFF, 0xFFE
    // and so on to 0xFFE3B8. Six digits fill 24 bits, so the result stays positive and -1 remains
    // free to mean failure.
    color = color << 4 | value;
  }
  return color;
}

std::string ColorName(int32_t color) {
  for (const SNamedColor& named : namedColorList) {
    // Where two names share a colour, the earlier row wins: 0x00FFFF gives "cyan", since "aqua"
    // stands further down. The call to ParseColor passes over a name that an earlier entry would
    // capture as its prefix, which would happen if a row were added out of order; without it the
    // returned name could read back as another colour.
    if (named.color == color && ParseColor(named.name) == color) return named.name;
  }
  // Exactly enough for "#", six digits and the closing null. The mask below keeps the number to
  // six digits, so the text is never cut.
  char text[8];
  std::snprintf(text, sizeof(text), "#%06X", static_cast<unsigned>(color) & 0xFFFFFF);
  return text;
}
