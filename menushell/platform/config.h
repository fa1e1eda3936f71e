// TOVI Theme Studio
// SConfig: every setting of root/common.ini as held in memory; settingList, the one table of how
// each is kept in the file and shown on the system settings screen; the transition effects and
// character sets the settings offer.
#pragma once

#include <cstdint>
#include <string>

// The screen transitions by the number [skin] effect holds; any other number behaves as none.
enum SwapEffect : uint8_t {
  EFFECT_NONE = 0,
  EFFECT_BLINK = 1,
  EFFECT_OVERLAP = 2,
  EFFECT_WIPE = 3,
  EFFECT_BLIND = 4,
  EFFECT_SCROLL = 5,
};

// A transition effect as the system settings screen names it; ended by a row of nulls.
struct SEffect {
  const char* key;
  const char* label;
  int number;
};
extern const SEffect effectList[];

// The three-state switches are bytes: 0 off, 1 on, 2 active; the file holds true exactly for 2.
struct SConfig {
  uint8_t soundLevel = 0;  // 0..3; never read from the file, always written
  bool soundLimit = true;
  bool nandEnable = true;
  bool nandMountOnBoot = false;
  bool nandExtFont = false;
  bool autorun = true;
  bool menuExt = false;
  uint8_t usbHostEnable = 0;
  bool usbHostStorage = false;
  bool usbHostHid = false;
  bool usbHostLan = false;
  uint8_t usbNetEnable = 0;
  uint32_t usbNetIp = 0xC0A80002;  // 192.168.0.2, first number in the most significant byte
  uint8_t serverWeb = 0;
  uint8_t serverInet = 0;
  uint8_t serverSamba = 0;
  bool cpuAdjust = true;
  bool skinUse = false;
  std::string skinName;    // read only while skinUse; "Default.vqs" by default then
  bool skinDither = true;  // never written back
  uint8_t skinEffect = EFFECT_OVERLAP;
  std::string charset = "UHC//IGNORE";
};

// A character set as the screen names it and as [main] charset stores it; ended by nulls.
struct SCharset {
  const char* label;
  const char* name;  // iconv name
};
extern const SCharset charsetList[];

// How a setting is held in SConfig and written in the file.
enum class SettingKind {
  Flag,     // bool; the file holds 1 or 0
  Service,  // byte 0 off, 1 on, 2 active; the file holds true exactly for 2, read back as 2 or 0
  Number,   // byte; the file holds the number
  Address,  // 32-bit address, first number in the most significant byte; the file holds it dotted
  Text,     // text
};

// One setting: [section] key of root/common.ini, the member of SConfig that holds it (the one of
// the kind's type; the others null), its default, whether it is read and written, and the row of
// the system settings screen that shows and changes it.
struct SSetting {
  const char* section;
  const char* key;
  SettingKind kind;
  bool SConfig::*flag;
  uint8_t SConfig::*byte;
  uint32_t SConfig::*address;
  std::string SConfig::*text;
  int fallback;              // Flag, Service, Number
  const char* fallbackText;  // Address, Text
  bool read;                 // false: never read, always its default
  bool written;              // false: never written back
  bool SConfig::*onlyWhile;  // read and written only while this switch is on (else "" and kept
                             // out of the file); null for always
  const char* row;           // the key of the menuList row showing it as a number; null for none
};
// In the order of the file; ended by a row with a null section.
extern const SSetting settingList[];
// The settings file, relative to the working directory: "root/common.ini".
extern const char settingsFile[];

// Every setting read from the INI file that is current (INI_Open), each a default when missing.
void ReadSettings(SConfig* config);
// Every setting written back into the INI file that is current.
void WriteSettings(const SConfig& config);
// The setting's value as the system settings screen holds it: 0 or 1 for a switch, the byte or
// the address as it is.
uint32_t SettingValue(const SConfig& config, const SSetting& setting);
void SetSettingValue(SConfig* config, const SSetting& setting, uint32_t value);
