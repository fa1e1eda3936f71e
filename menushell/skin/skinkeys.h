// TOVI Theme Studio
// The keys of a skin's three INI files, each in one table that the readers, the skin check and
// the designer's document all read.
#pragma once

#include <cstdint>

// The configuration files of a skin ("skin.ini", "system.ini", "credits.ini"), in the order a
// load reads them.
extern const char* const skinConfigList[3];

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
