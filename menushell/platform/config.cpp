// TOVI Theme Studio
// The settings table, its reading and writing, and the effects and character sets on offer.
#include "platform/config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/inifile.h"

namespace {

// A table of rows drives the settings file: each row ties a section and key to a member of SConfig
// through a member pointer, and small constexpr builders fill the rows. ReadSettings and
// WriteSettings walk that table in order and switch on the kind, going through the INI file that
// is current, so one must be open before either is called. SettingValue and SetSettingValue give
// the same members a numeric form for one row at a time. The tables end in a row of nulls, which
// stops the walk.
constexpr SSetting Flag(const char* section, const char* key, bool SConfig::*member, int fallback,
                        const char* row = nullptr) {
  return {section, key,  SettingKind::Flag, member, nullptr, nullptr, nullptr, fallback, nullptr,
          true,    true, nullptr,           row};
}

// The default is fixed at 0, so a missing key reads as off.
constexpr SSetting Service(const char* section, const char* key, uint8_t SConfig::*member,
                           const char* row) {
  return {
      section, key, SettingKind::Service, nullptr, member, nullptr, nullptr, 0, nullptr, true, true,
      nullptr, row};
}

// Leaves the row key null, so a number built here is tied to no screen row.
constexpr SSetting Number(const char* section, const char* key, uint8_t SConfig::*member,
                          int fallback) {
  return {section, key,      SettingKind::Number,
          nullptr, member,   nullptr,
          nullptr, fallback, nullptr,
          true,    true,     nullptr,
          nullptr};
}

// The default goes into fallbackText, and the numeric fallback stays 0 because text never uses it.
constexpr SSetting Text(const char* section, const char* key, std::string SConfig::*member,
                        const char* fallback) {
  return {section, key,  SettingKind::Text, nullptr, nullptr, nullptr, member, 0, fallback,
          true,    true, nullptr,           nullptr};
}

// Works on a copy of a finished row, so it can wrap any builder's result inside the table.
constexpr SSetting Never(SSetting setting, bool read, bool written) {
  setting.read = read;
  setting.written = written;
  return setting;
}

// The switch named here has to stand earlier in the table than the row it guards, since reading
// tests the value just loaded.
constexpr SSetting While(SSetting setting, bool SConfig::*on) {
  setting.onlyWhile = on;
  return setting;
}

// Dotted address, first number in the most significant byte. Nothing usable (all bits still set)
// falls back to `fallback`.
uint32_t ParseIp(const char* text, uint32_t fallback) {
  // All bits set marks that no number was found: empty text yields no parts and leaves the mark in
  // place.
  uint32_t value = 0xFFFFFFFF;
  std::string copy = text;
  char* save = nullptr;
  for (char* part = strtok_r(copy.data(), ".", &save); part != nullptr;
       part = strtok_r(nullptr, ".", &save)) {
    value = (value << 8) | static_cast<uint32_t>(std::strtoul(part, nullptr, 10));
  }
  return value == 0xFFFFFFFF ? fallback : value;
}

std::string FormatIp(uint32_t ip) {
  char text[16];
  std::snprintf(text, sizeof(text), "%d.%d.%d.%d", static_cast<int>(ip >> 24),
                static_cast<int>((ip >> 16) & 0xFF), static_cast<int>((ip >> 8) & 0xFF),
                static_cast<int>(ip & 0xFF));
  return text;
}

}  // namespace

const char settingsFile[] = "root/common.ini";

// Defaults here repeat the initial values in SConfig, so change both together. The address row is
// spelled out in full because no builder covers that kind.
const SSetting settingList[] = {
    Never(Number("sound", "level", &SConfig::soundLevel, 0), false, true),
    Flag("sound", "limit", &SConfig::soundLimit, 1, "volumelimit"),
    Flag("nand", "enable", &SConfig::nandEnable, 1),
    Flag("nand", "mountonboot", &SConfig::nandMountOnBoot, 0, "nandonboot"),
    Flag("nand", "extfont", &SConfig::nandExtFont, 0),
    Flag("main", "autorun", &SConfig::autorun, 1, "autorun"),
    Flag("main", "menuext", &SConfig::menuExt, 0, "menuext"),
    Service("usbhost", "enable", &SConfig::usbHostEnable, "usbhost"),
    Flag("usbhost", "storage", &SConfig::usbHostStorage, 0, "usbstorage"),
    Flag("usbhost", "hid", &SConfig::usbHostHid, 0, "usbhid"),
    Flag("usbhost", "lan", &SConfig::usbHostLan, 0),
    Service("usbnet", "enable", &SConfig::usbNetEnable, "usbnet"),
    {"usbnet", "ip", SettingKind::Address, nullptr, nullptr, &SConfig::usbNetIp, nullptr, 0,
     "192.168.0.2", true, true, nullptr, "usbnetip"},
    Service("server", "web", &SConfig::serverWeb, "webserver"),
    Service("server", "inet", &SConfig::serverInet, "inetserver"),
    Service("server", "samba", &SConfig::serverSamba, "sambaserver"),
    Flag("power", "cpuadjust", &SConfig::cpuAdjust, 1, "cpuclock"),
    Flag("skin", "use", &SConfig::skinUse, 0),
    While(Text("skin", "name", &SConfig::skinName, "Default.vqs"), &SConfig::skinUse),
    Never(Flag("skin", "dither", &SConfig::skinDither, 1, "skindither"), true, false),
    Number("skin", "effect", &SConfig::skinEffect, EFFECT_OVERLAP),
    Text("main", "charset", &SConfig::charset, "UHC//IGNORE"),
    {nullptr, nullptr, SettingKind::Flag, nullptr, nullptr, nullptr, nullptr, 0, nullptr, false,
     false, nullptr, nullptr},
};

// Text has no numeric form and gives 0.
uint32_t SettingValue(const SConfig& config, const SSetting& setting) {
  switch (setting.kind) {
    case SettingKind::Flag:
      return config.*setting.flag ? 1 : 0;
    case SettingKind::Service:
    case SettingKind::Number:
      return config.*setting.byte;
    case SettingKind::Address:
      return config.*setting.address;
    case SettingKind::Text:
      break;
  }
  return 0;
}

// Takes what SettingValue returns; a text setting is left unchanged.
void SetSettingValue(SConfig* config, const SSetting& setting, uint32_t value) {
  switch (setting.kind) {
    case SettingKind::Flag:
      config->*setting.flag = value != 0;
      break;
    case SettingKind::Service:
    case SettingKind::Number:
      // Only the low byte is kept, so 256 would be stored as 0.
      config->*setting.byte = static_cast<uint8_t>(value);
      break;
    case SettingKind::Address:
      config->*setting.address = value;
      break;
    case SettingKind::Text:
      break;
  }
}

void ReadSettings(SConfig* config) {
  for (const SSetting* s = settingList; s->section != nullptr; ++s) {
    // Tests the switch in the config being filled, which is why [skin] use must be read before
    // [skin] name.
    const bool on = s->onlyWhile == nullptr || config->*s->onlyWhile;
    switch (s->kind) {
      case SettingKind::Flag:
        config->*s->flag = INI_ReadBool(s->section, s->key, s->fallback) != 0;
        break;
      case SettingKind::Service:
        // A true key becomes 2 (active), never 1, so a service left at 1 comes back as 0 after a
        // save and reload.
        config->*s->byte = INI_ReadBool(s->section, s->key, s->fallback) ? 2 : 0;
        break;
      case SettingKind::Number:
        // With read off, the file is not consulted: the sound level starts at 0 even though a
        // value was saved.
        config->*s->byte = static_cast<uint8_t>(
            s->read ? INI_ReadInt(s->section, s->key, s->fallback) : s->fallback);
        break;
      case SettingKind::Address: {
        // The default text is parsed first, so that an empty value in the file still ends up as a
        // usable address.
        const uint32_t fallback = ParseIp(s->fallbackText, 0);
        config->*s->address = ParseIp(INI_ReadText(s->section, s->key, s->fallbackText), fallback);
        break;
      }
      case SettingKind::Text:
        // The assignment copies the text into the config, which matters because the INI pointer
        // lasts only until the next write or load.
        config->*s->text = on ? INI_ReadText(s->section, s->key, s->fallbackText) : "";
        break;
    }
  }
}

void WriteSettings(const SConfig& config) {
  for (const SSetting* s = settingList; s->section != nullptr; ++s) {
    // A skipped row leaves its line in the file as it was. With skinUse off, the name in memory
    // may be the empty text set on reading, and writing that would wipe the saved skin name.
    if (!s->written || (s->onlyWhile != nullptr && !(config.*s->onlyWhile))) continue;
    switch (s->kind) {
      case SettingKind::Flag:
        INI_WriteBool(s->section, s->key, config.*s->flag);
        break;
      case SettingKind::Service:
        // Both 0 and 1 are written as false.
        INI_WriteBool(s->section, s->key, config.*s->byte == 2);
        break;
      case SettingKind::Number:
        INI_WriteInt(s->section, s->key, config.*s->byte);
        break;
      case SettingKind::Address:
        INI_WriteText(s->section, s->key, FormatIp(config.*s->address).c_str());
        break;
      case SettingKind::Text:
        INI_WriteText(s->section, s->key, (config.*s->text).c_str());
        break;
    }
  }
}

// The numbers are the values stored in [skin] effect, so changing one alters what existing
// settings files mean.
const SEffect effectList[] = {
    {"none", "None", EFFECT_NONE},
    {"blink", "Blink", EFFECT_BLINK},
    {"overlap", "Overlap", EFFECT_OVERLAP},
    {"wipe", "Wipe", EFFECT_WIPE},
    {"blind", "Blind", EFFECT_BLIND},
    {"scroll", "Scroll", EFFECT_SCROLL},
    {nullptr, nullptr, 0},
};

// The //IGNORE suffix asks iconv to drop characters it cannot convert instead of stopping at them.
// The first entry's name is the same text as the default of [main] charset.
const SCharset charsetList[] = {
    {"EUC-KR/UHC", "UHC//IGNORE"},
    {"ISO-8859-1", "ISO-8859-1//IGNORE"},
    {"ISO-8859-2", "ISO-8859-2//IGNORE"},
    {"ISO-8859-3", "ISO-8859-3//IGNORE"},
    {"ISO-8859-4", "ISO-8859-4//IGNORE"},
    {"ISO-8859-5", "ISO-8859-5//IGNORE"},
    {"ISO-8859-7", "ISO-8859-7//IGNORE"},
    {"ISO-8859-9", "ISO-8859-9//IGNORE"},
    {"ISO-8859-10", "ISO-8859-10//IGNORE"},
    {"ISO-8859-13", "ISO-8859-13//IGNORE"},
    {"ISO-8859-14", "ISO-8859-14//IGNORE"},
    {"ISO-8859-15", "ISO-8859-15//IGNORE"},
    {"ISO-8859-16", "ISO-8859-16//IGNORE"},
    {"ASCII", "ASCII//IGNORE"},
    {"UTF-8", "UTF-8//IGNORE"},
    {"EUC-JP", "EUC-JP//IGNORE"},
    {"Shift-JIS", "SJIS//IGNORE"},
    {"GB2312", "GB2312//IGNORE"},
    {"BIG5", "BIG5//IGNORE"},
    {nullptr, nullptr},
};
