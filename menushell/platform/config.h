// TOVI Theme Studio
// SConfig: every setting of root/common.ini as held in memory, and the transition effects that
// [skin] effect names.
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
