// TOVI Theme Studio
// The keys of a skin's three INI files.
#include "skin/skinkeys.h"

#include <strings.h>

#include <cstdio>

#include "platform/config.h"
#include "skin/skincatalog.h"

// Holds the tables of configuration keys and turns their rows into key names, lookups and full
// lists. KeyName spells out numbered keys for both FindSkinIniKey and KeysOf, so a name that is
// listed is also found. Colour keys come from colorList and get their "color" ending in
// FindColorKey and KeysOf alike, so a change to that ending has to be made in both.
const char* const skinConfigList[3] = {"skin", "system", "credits"};

// The three numbers after the value kind are fallback, least and most. "0, 1, 0" has least above
// most and so sets no range, while "300, 0, kMaxIconDelay" means 300 without the key and otherwise
// 0 to 60000. A row with a count above 1 needs exactly one integer conversion in its key, because
// KeyName uses the key as a format.
const SSkinIniKey skinIniList[] = {
    {"credits", "author", 1, SkinIniValue::Author, 0, 1, 0,
     "who made the skin (credits screen); empty: shown as \"Anonymous\""},
    {"credits", "modifier", 1, SkinIniValue::Modifier, 0, 1, 0,
     "who changed it; the line is left out when empty"},
    {"credits", "line", 1, SkinIniValue::Lines, 0, 1, 0, "number of description lines"},
    {"credits", "desc%02d", kMaxDescriptionLines, SkinIniValue::Description, 0, 1, 0,
     "the description lines, 15 pixels apart"},
    {"main", "icon%02dframe", 8, SkinIniValue::IconFrames, 1, 1, kMaxIconFrames,
     "frames of each main menu icon's animation"},
    {"main", "icon%02dloop", 8, SkinIniValue::IconLoops, 0, 1, 0,
     "rounds played; 0 or less repeats for as long as the icon is selected"},
    {"main", "icondelay", 1, SkinIniValue::IconDelay, 300, 0, kMaxIconDelay,
     "milliseconds per frame, 0 stopping the animation"},
    {"setting", "icon%02dframe", 8, SkinIniValue::IconFrames, 1, 1, kMaxIconFrames,
     "frames of each settings menu icon's animation"},
    {"setting", "icon%02dloop", 8, SkinIniValue::IconLoops, 0, 1, 0,
     "rounds played; 0 or less repeats for as long as the icon is selected"},
    {"setting", "icondelay", 1, SkinIniValue::IconDelay, 300, 0, kMaxIconDelay,
     "milliseconds per frame, 0 stopping the animation"},
    {nullptr, nullptr, 0, SkinIniValue::Author, 0, 1, 0, nullptr},
};

std::string KeyName(const SSkinIniKey& row, int number) {
  // A single key is returned as it stands, whatever the number, and never goes through the
  // formatter.
  if (row.count <= 1) return row.key;
  char key[32];
  // Number 7 of "desc%02d" gives "desc07". snprintf cuts a name at 31 characters, well above the
  // longest key in the table.
  std::snprintf(key, sizeof(key), row.key, number);
  return key;
}

const SSkinIniKey* FindSkinIniKey(const std::string& section, const std::string& key, int* number) {
  for (const SSkinIniKey* row = skinIniList; row->section != nullptr; ++row) {
    // Several rows share a section, so a mismatch moves on to the next row instead of ending the
    // search.
    if (strcasecmp(section.c_str(), row->section) != 0) continue;
    for (int i = 1; i <= row->count; ++i) {
      // The comparison is with the spelled-out name: "DESC07" is found as number 7, but "desc7" is
      // not found, as its zero is missing. A single key reports number 1, and `number` stays
      // untouched when nothing matches.
      if (strcasecmp(key.c_str(), KeyName(*row, i).c_str()) != 0) continue;
      if (number != nullptr) *number = i;
      return row;
    }
  }
  return nullptr;
}

const SColorListRow* FindColorKey(const std::string& section, const std::string& key) {
  for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
    if (strcasecmp(section.c_str(), row->category) == 0 &&
        strcasecmp(key.c_str(), (std::string(row->name) + "color").c_str()) == 0) {
      return row;
    }
  }
  return nullptr;
}

// `config` is the bare name without ".ini" and, unlike sections and keys in the lookups, must
// match in case. Any other name gives an empty list.
std::vector<SSkinKey> KeysOf(const std::string& config) {
  std::vector<SSkinKey> keys;
  if (config == "skin") {
    for (const SSkinIniKey* row = skinIniList; row->section != nullptr; ++row) {
      // Each number becomes an entry of its own with the row's shared meaning, so the description
      // row alone adds 99.
      for (int i = 1; i <= row->count; ++i)
        keys.push_back({row->section, KeyName(*row, i), row->meaning});
    }
    for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
      keys.push_back({row->category, std::string(row->name) + "color", "a text colour"});
    }
  } else if (config == "system") {
    // This table ends by its type, not by a null section as the others do. Title rows are listed
    // too, since their labels can be translated.
    for (const SMenuItem* row = menuList; row->type != ITEM_END; ++row) {
      keys.push_back({row->section, row->key, row->label});
    }
    for (const SEffect* effect = effectList; effect->key != nullptr; ++effect) {
      keys.push_back({"effect", effect->key, effect->label});
    }
    // Added by hand because neither menuList nor effectList supplies this label.
    keys.push_back({"skin", "default", "Default"});
  } else if (config == "credits") {
    for (const SCreditsLabel* row = creditsList; row->section != nullptr; ++row) {
      keys.push_back({row->section, row->key, row->label});
    }
  }
  return keys;
}

// Row order counts: KeysOf lists the keys in it, and an ITEM_MENUEXT row governs the rows that
// follow it. Keep the ITEM_END row last, as it stops the loop in KeysOf.
const SMenuItem menuList[] = {
    {"system", "title", "SYSTEM", ITEM_TITLE, 0},
    {"system", "volumelimit", "Volume Limit", ITEM_SWITCH, 1},
    {"system", "effect", "Effect", ITEM_EFFECT, 0},
    {"system", "skin", "Skin/Theme", ITEM_SKIN, 0},
    {"system", "skindither", "Skin Dithering", ITEM_SWITCH, 1},
    {"system", "charset", "Character Sets", ITEM_CHARSET, 0},
    {"system", "autorun", "Auto Run", ITEM_SWITCH, 1},
    {"nand", "title", "NAND", ITEM_TITLE, 0},
    {"nand", "nandonboot", "Mount on Boot", ITEM_SWITCH, 0},
    {"nand", "nandformat", "Format", ITEM_ACTION, 0},
    {"advance", "title", "ADVANCED", ITEM_TITLE, 0},
    {"advance", "menuext", "Menu Extension", ITEM_MENUEXT, 0},
    {"usbhost", "title", "USB HOST", ITEM_TITLE, 0},
    {"usbhost", "usbhost", "USB Host", ITEM_SERVICE, 0},
    {"usbhost", "usbstorage", "Storage", ITEM_SWITCH, 0},
    {"usbhost", "usbhid", "Human Interface", ITEM_SWITCH, 0},
    {"usbnet", "title", "USB NETWORK", ITEM_TITLE, 0},
    {"usbnet", "usbnet", "USB Network", ITEM_SERVICE, 0},
    {"usbnet", "usbnetip", "IP", ITEM_ADDRESS, 0xC0A80002},  // 192.168.0.2
    {"server", "title", "SERVER", ITEM_TITLE, 0},
    {"server", "webserver", "Web Server", ITEM_SERVICE, 0},
    {"server", "inetserver", "FTP,Telnet Server", ITEM_SERVICE, 0},
    {"server", "sambaserver", "Samba Server", ITEM_SERVICE, 0},
    {"power", "title", "POWER SAVING", ITEM_TITLE, 0},
    {"power", "cpuclock", "CPU Clock Adjust", ITEM_SWITCH, 1},
    {nullptr, nullptr, nullptr, ITEM_END, 0},
};

// These are the words shown beside the values, such as "Author"; the name of the author itself
// comes from [credits] in skin.ini.
const SCreditsLabel creditsList[] = {
    {"skin", "title", "SKIN CREDITS"},
    {"skin", "author", "Author"},
    {"skin", "modifier", "Modifier"},
    {nullptr, nullptr, nullptr},
};
