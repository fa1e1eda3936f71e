// TOVI Theme Studio
// The skin catalogue tables, colour parsing and the colour and item lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "core/mainmenuapp.h"

// Checks the colour parser, the two catalogue tables and the lookups on a loaded skin, through
// CMainMenuApp::ParseColor and the global theApp. The parser meets chosen spellings first and then
// the full keyword list, the tables are walked up to the row whose category is null, and the
// lookups are asked for names the skin does not hold. The parser and table tests change nothing,
// while the lookup test leaves its new slots behind in theApp.skin.
TEST(ColorTest, ParsesNamesAndHexForms) {
  const struct {
    const char* text;
    int32_t color;
  } cases[] = {
      {"White", 0xFFFFFF},
      {"WHITE", 0xFFFFFF},
      {"white smoke", 0xFFFFFF},
      {"whitesmoke", 0xF5F5F5},
      {"Redish", 0xFF0000},
      {"tanned", 0xD2B48C},
      {"#1a2B3c", 0x1A2B3C},
      {"1a2B3c", 0x1A2B3C},
      {"#1a2b3", -1},
      {"#1a2b3c4", -1},
      {"", -1},
      {"lightgray", -1},
      {"grey", -1},
      {"12345", -1},
      {"ornagered", 0xFF4500},
      {"OrnageRed", 0xFF4500},
      {"#000000", 0x000000},
      {"ffffff", 0xFFFFFF},
      {"#FF00FG", -1},
      {"green", 0x008000},
      {"greenyellow", 0xADFF2F},
      {"lightgoldenrodyellowish", 0xFAFAD2},
      {"#ff0000 ", -1},
      {" red", -1},
  };
  // A keyword only has to begin the text, in either case, and the longest fitting one wins:
  // "whitesmoke" gives F5F5F5, while "white smoke" fits no further than white and gives FFFFFF.
  // Hex takes exactly six digits, with or without the #, so the five of "#1a2b3" give -1, as does
  // a space after the sixth. A space before a keyword is not skipped.
  for (const auto& c : cases) {
    EXPECT_EQ(CMainMenuApp::ParseColor(c.text), c.color) << '"' << c.text << '"';
  }
}

// Every keyword with its value from the CSS colour module, typed here independently of the
// program's table and in the other order.
TEST(ColorTest, EveryKeywordHasItsStandardValue) {
  // The pieces join into one string, so each piece but the last must end in a space; without it a
  // value would run into the next name and every later pair would be read out of step.
  const char* standard =
      "aliceblue F0F8FF antiquewhite FAEBD7 aqua 00FFFF aquamarine 7FFFD4 azure F0FFFF "
      "beige F5F5DC bisque FFE4C4 black 000000 blanchedalmond FFEBCD blue 0000FF "
      "blueviolet 8A2BE2 brown A52A2A burlywood DEB887 cadetblue 5F9EA0 chartreuse 7FFF00 "
      "chocolate D2691E coral FF7F50 cornflowerblue 6495ED cornsilk FFF8DC crimson DC143C "
      "cyan 00FFFF darkblue 00008B darkcyan 008B8B darkgoldenrod B8860B darkgray A9A9A9 "
      "darkgreen 006400 darkkhaki BDB76B darkmagenta 8B008B darkolivegreen 556B2F "
      "darkorange FF8C00 darkorchid 9932CC darkred 8B0000 darksalmon E9967A "
      "darkseagreen 8FBC8F darkslateblue 483D8B darkslategray 2F4F4F darkturquoise 00CED1 "
      "darkviolet 9400D3 deeppink FF1493 deepskyblue 00BFFF dimgray 696969 dodgerblue 1E90FF "
      "firebrick B22222 floralwhite FFFAF0 forestgreen 228B22 fuchsia FF00FF gainsboro DCDCDC "
      "ghostwhite F8F8FF gold FFD700 goldenrod DAA520 gray 808080 green 008000 "
      "greenyellow ADFF2F honeydew F0FFF0 hotpink FF69B4 indianred CD5C5C indigo 4B0082 "
      "ivory FFFFF0 khaki F0E68C lavender E6E6FA lavenderblush FFF0F5 lawngreen 7CFC00 "
      "lemonchiffon FFFACD lightblue ADD8E6 lightcoral F08080 lightcyan E0FFFF "
      "lightgoldenrodyellow FAFAD2 lightgreen 90EE90 lightgrey D3D3D3 lightpink FFB6C1 "
      "lightsalmon FFA07A lightseagreen 20B2AA lightskyblue 87CEFA lightslategray 778899 "
      "lightsteelblue B0C4DE lightyellow FFFFE0 lime 00FF00 limegreen 32CD32 linen FAF0E6 "
      "magenta FF00FF maroon 800000 mediumaquamarine 66CDAA mediumblue 0000CD "
      "mediumorchid BA55D3 mediumpurple 9370DB mediumseagreen 3CB371 mediumslateblue 7B68EE "
      "mediumspringgreen 00FA9A mediumturquoise 48D1CC mediumvioletred C71585 "
      "midnightblue 191970 mintcream F5FFFA mistyrose FFE4E1 moccasin FFE4B5 "
      "navajowhite FFDEAD navy 000080 oldlace FDF5E6 olive 808000 olivedrab 6B8E23 "
      "orange FFA500 orangered FF4500 orchid DA70D6 palegoldenrod EEE8AA palegreen 98FB98 "
      "paleturquoise AFEEEE palevioletred DB7093 papayawhip FFEFD5 peachpuff FFDAB9 "
      "peru CD853F pink FFC0CB plum DDA0DD powderblue B0E0E6 purple 800080 red FF0000 "
      "rosybrown BC8F8F royalblue 4169E1 saddlebrown 8B4513 salmon FA8072 sandybrown F4A460 "
      "seagreen 2E8B57 seashell FFF5EE sienna A0522D silver C0C0C0 skyblue 87CEEB "
      "slateblue 6A5ACD slategray 708090 snow FFFAFA springgreen 00FF7F steelblue 4682B4 "
      "tan D2B48C teal 008080 thistle D8BFD8 tomato FF6347 turquoise 40E0D0 violet EE82EE "
      "wheat F5DEB3 white FFFFFF whitesmoke F5F5F5 yellow FFFF00 yellowgreen 9ACD32";
  std::istringstream in(standard);
  std::string name, hex;
  int names = 0;
  while (in >> name >> hex) {
    // Both sides are plain 0xRRGGBB numbers: "F0F8FF" read in base 16 is 15792383. A keyword that
    // lost to a shorter one at its start, such as goldenrod to gold, would show here as the wrong
    // value.
    EXPECT_EQ(CMainMenuApp::ParseColor(name.c_str()), std::stoi(hex, nullptr, 16)) << name;
    ++names;
  }
  EXPECT_EQ(names, 140);  // the keyword list itself, so a line lost above shows
}

TEST(ColorTest, TablesHoldTheirRowsInOrder) {
  std::set<std::string> keys;
  int rows = 0;
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row, ++rows) {
    // The set refuses a key it already holds, so a category and name pair listed twice fails here;
    // the same name under two categories is fine.
    EXPECT_TRUE(keys.insert(std::string(row->category) + "/" + row->name).second);
  }
  EXPECT_EQ(rows, 97);
  EXPECT_STREQ(skinList[0].name, "credits");
  EXPECT_STREQ(skinList[96].category, "utility");
  int colors = 0;
  for (const SColorListRow* row = colorList; row->category != nullptr; ++row) ++colors;
  EXPECT_EQ(colors, 17);
}

TEST(ColorTest, LookupsInsertMissingSlots) {
  // Starting from 1 shows that the lookup writes all three parts: if it left them alone, the sum
  // below would be 3 and not 0.
  int r = 1, g = 1, b = 1;
  // The slot is removed first, so the count of 1 afterwards can only come from FontColor inserting
  // it.
  theApp.skin.colors["music"].erase("nothing");
  theApp.FontColor("music", "nothing", &r, &g, &b);
  EXPECT_EQ(r + g + b, 0);
  EXPECT_EQ(theApp.skin.colors["music"].count("nothing"), 1u);
  // Red sits in the high byte, so 0x123456 must split into 0x12, 0x34 and 0x56; three different
  // bytes also reveal a swapped order.
  theApp.skin.colors["test"]["rgb"] = 0x123456;
  theApp.FontColor("test", "rgb", &r, &g, &b);
  EXPECT_EQ(r, 0x12);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x56);
  EXPECT_EQ(theApp.SkinItem("nowhere", "nothing").offset, 0);
  EXPECT_EQ(theApp.skin.items["nowhere"].count("nothing"), 1u);
}
