// TOVI Theme Studio
// The keys of a skin's three INI files, each in one table that the readers, the skin check and
// the designer's document all read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The configuration files of a skin ("skin.ini", "system.ini", "credits.ini"), in the order a
// load reads them.
extern const char* const skinConfigList[3];

// ---- skin.ini: the credits, the icon animations and the text colours ----

// What a key of skin.ini sets.
enum class SkinIniValue {
  Author,       // [credits]: who made the skin
  Modifier,     // who changed it
  Lines,        // how many description lines the credits show
  Description,  // the description lines
  IconFrames,   // [main], [setting]: frames of an icon's animation
  IconLoops,    // rounds it plays
  IconDelay,    // milliseconds per frame of the menu
};

// What a skin.ini may ask for; a number outside its range takes the nearest bound. A sheet has a
// row per frame and the menu's timer runs at the delay, so neither may be absurd; description keys
// have two digits.
constexpr int kMaxDescriptionLines = 99;
constexpr int kMaxIconFrames = 99;
constexpr int kMaxIconDelay = 60000;  // ms; 0 stops the animation

// A key of skin.ini, or a numbered run of keys: "%02d" in `key` stands for each number from 1 to
// `count` ("desc01" to "desc99"). The text colours come besides, from colorList: [category]
// "<name>color".
struct SSkinIniKey {
  const char* section;
  const char* key;
  int count;  // 1 for a single key
  SkinIniValue value;
  int fallback;  // a number without its key
  int least;     // the range a number is brought into; least > most for any number
  int most;
  const char* meaning;  // for the designer's document
};
// Ended by a row with a null section.
extern const SSkinIniKey skinIniList[];

// The name of the `number`-th key of `row` (1 to count).
std::string KeyName(const SSkinIniKey& row, int number);
// The row of skinIniList that [section] key is (names match in any case), with the key's number
// in its run; null when none is.
const SSkinIniKey* FindSkinIniKey(const std::string& section, const std::string& key,
                                  int* number = nullptr);
// The row of colorList that [section] key sets (names match in any case); null when none.
const struct SColorListRow* FindColorKey(const std::string& section, const std::string& key);

// ---- Every file ----

// A key of a skin's configuration file with the text it stands for: a label's English default,
// what a skin.ini key does.
struct SSkinKey {
  std::string section;
  std::string key;
  std::string text;
};
// Every key the screens read from the configuration file `config` ("skin", "system", "credits"),
// numbered runs spelled out, in the order of the tables: for system.ini each row of menuList,
// then each effect's name in [effect], then [skin] default; for credits.ini creditsList; for
// skin.ini skinIniList, then the colour keys.
std::vector<SSkinKey> KeysOf(const std::string& config);

// ---- system.ini: the labels of the system settings screen, one per row ----

// What a row of the settings list holds, and so how its value is drawn and changed.
enum MenuItemType : int {
  ITEM_END = -1,      // ends menuList
  ITEM_TITLE = 0,     // section title: drawn bold, never selected
  ITEM_SWITCH = 1,    // 0 off, 1 on
  ITEM_SERVICE = 2,   // 0 off, 1 on, 2 active; only active is saved as on
  ITEM_ADDRESS = 3,   // 32-bit address edited one byte at a time
  ITEM_ACTION = 5,    // 0 no, 1 yes
  ITEM_STEPS = 6,     // 0..3 shown as OFF, 1, 2, 3 (no row uses it)
  ITEM_SOUND = 7,     // 0..3 from soundLevelList (no row uses it)
  ITEM_EFFECT = 8,    // index into effectList
  ITEM_SKIN = 9,      // 0 the built-in skin, n the n-th entry of the skin listing
  ITEM_CHARSET = 10,  // index into charsetList
  ITEM_MENUEXT = 11,  // a switch that hides the rows after it while off
};

// One row of the settings list: a section title or a setting.
struct SMenuItem {
  const char* section;
  const char* key;    // also the setting's key in the working copy
  const char* label;  // English label; the skin's system.ini may translate it
  int type;           // a MenuItemType
  uint32_t value;     // default
};
extern const SMenuItem menuList[];

// ---- credits.ini: the labels of the credits screen ----

// A label of the credits screen: [section] key of credits.ini, and its English default.
struct SCreditsLabel {
  const char* section;
  const char* key;
  const char* label;  // the English default
};
// Every translatable label, ended by a row of nulls.
extern const SCreditsLabel creditsList[];
