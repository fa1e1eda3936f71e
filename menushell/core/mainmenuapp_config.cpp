// TOVI Theme Studio
// CMainMenuApp: the settings of root/common.ini, the mixer, sound requests and device services.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/mainmenuapp.h"
#include "platform/inifile.h"
#include "tovi/tovi.h"

namespace {

const char kSettingsFile[] = "root/common.ini";
const char kMixerDevice[] = "/dev/sound/mixer";
constexpr uint32_t kDefaultIp = 0xC0A80002;  // 192.168.0.2

constexpr int kLimitOn = 21;  // volume limit switch values of the console mixer
constexpr int kLimitOff = 20;
// PCM volume of each sound level, for both channels.
const int levelVolume[4] = {0, 2, 8, 25};
// ApplyMixer writes the PCM volume only when this bit is set in the device mask the mixer reports.
constexpr int kPcmChannelMask = 0x10;

// Turns a stored flag into the three-state byte, so a switch fresh from the file is 0 or 2, never
// 1. ApplyConfig compares with 2 when it saves, so a switch standing at 1 is stored as false and
// reads back as 0.
uint8_t Switch(bool on) { return on ? 2 : 0; }

// Dotted address, first number in the most significant byte. Nothing usable (all bits still set)
// falls back to the default address.
uint32_t ParseIp(const char* text) {
  uint32_t value = 0xFFFFFFFF;
  // strtok_r overwrites the separators in its input, so it must work on a copy.
  std::string copy = text;
  char* save = nullptr;
  for (char* part = strtok_r(copy.data(), ".", &save); part != nullptr;
       part = strtok_r(nullptr, ".", &save)) {
    value = (value << 8) | static_cast<uint32_t>(std::strtoul(part, nullptr, 10));
  }
  return value == 0xFFFFFFFF ? kDefaultIp : value;
}

std::string FormatIp(uint32_t ip) {
  // Room for the longest address, fifteen characters, and the terminator; the shift and the masks
  // keep each number within 0..255.
  char text[16];
  std::snprintf(text, sizeof(text), "%d.%d.%d.%d", static_cast<int>(ip >> 24),
                static_cast<int>((ip >> 16) & 0xFF), static_cast<int>((ip >> 8) & 0xFF),
                static_cast<int>(ip & 0xFF));
  return text;
}

}  // namespace

// The constructor calls this before SDL_Initialize, so nothing here may depend on the screen, the
// joystick or an initialised SDL.
void CMainMenuApp::ReadConfig() {
  SConfig& c = config;
  INI_Open(kSettingsFile);
  c.soundLevel = 0;
  c.soundLimit = INI_ReadBool("sound", "limit", 1);
  c.nandEnable = INI_ReadBool("nand", "enable", 1);
  c.nandMountOnBoot = INI_ReadBool("nand", "mountonboot", 0);
  c.nandExtFont = INI_ReadBool("nand", "extfont", 0);
  c.autorun = INI_ReadBool("main", "autorun", 1);
  c.menuExt = INI_ReadBool("main", "menuext", 0);
  c.usbHostEnable = Switch(INI_ReadBool("usbhost", "enable", 0));
  c.usbHostStorage = INI_ReadBool("usbhost", "storage", 0);
  c.usbHostHid = INI_ReadBool("usbhost", "hid", 0);
  c.usbHostLan = INI_ReadBool("usbhost", "lan", 0);
  c.usbNetEnable = Switch(INI_ReadBool("usbnet", "enable", 0));
  c.usbNetIp = ParseIp(INI_ReadText("usbnet", "ip", "192.168.0.2"));
  c.serverWeb = Switch(INI_ReadBool("server", "web", 0));
  c.serverInet = Switch(INI_ReadBool("server", "inet", 0));
  c.serverSamba = Switch(INI_ReadBool("server", "samba", 0));
  c.cpuAdjust = INI_ReadBool("power", "cpuadjust", 1);
  c.skinUse = INI_ReadBool("skin", "use", 0);
  c.skinName = c.skinUse ? INI_ReadText("skin", "name", "Default.vqs") : "";
  c.skinDither = INI_ReadBool("skin", "dither", 1);
  // The cast keeps the low byte only: 258 in the file would become 2, the overlap effect.
  c.skinEffect = static_cast<uint8_t>(INI_ReadInt("skin", "effect", 2));
  c.charset = INI_ReadText("main", "charset", "UHC//IGNORE");
  INI_Close();
}

bool CMainMenuApp::ApplyConfig(bool save) {
  bool saved = true;
  if (save) {
    SkinLoad();
    const SConfig& c = config;
    INI_Open(kSettingsFile);
    INI_WriteInt("sound", "level", c.soundLevel);
    INI_WriteBool("sound", "limit", c.soundLimit);
    INI_WriteBool("nand", "enable", c.nandEnable);
    INI_WriteBool("nand", "mountonboot", c.nandMountOnBoot);
    INI_WriteBool("nand", "extfont", c.nandExtFont);
    INI_WriteBool("main", "autorun", c.autorun);
    INI_WriteBool("main", "menuext", c.menuExt);
    INI_WriteBool("usbhost", "enable", c.usbHostEnable == 2);
    INI_WriteBool("usbhost", "storage", c.usbHostStorage);
    INI_WriteBool("usbhost", "hid", c.usbHostHid);
    INI_WriteBool("usbhost", "lan", c.usbHostLan);
    INI_WriteBool("usbnet", "enable", c.usbNetEnable == 2);
    INI_WriteText("usbnet", "ip", FormatIp(c.usbNetIp).c_str());
    INI_WriteBool("server", "web", c.serverWeb == 2);
    INI_WriteBool("server", "inet", c.serverInet == 2);
    INI_WriteBool("server", "samba", c.serverSamba == 2);
    INI_WriteBool("power", "cpuadjust", c.cpuAdjust);
    INI_WriteBool("skin", "use", c.skinUse);
    // ReadConfig leaves the name empty while the skin is off, so writing it then would wipe the
    // name kept in the file.
    if (c.skinUse) INI_WriteText("skin", "name", c.skinName.c_str());
    INI_WriteInt("skin", "effect", c.skinEffect);
    INI_WriteText("main", "charset", c.charset.c_str());
    saved = INI_Close();
    sync();
  }
  // The mixer follows the settings in memory, so it is set even when the save failed or none was
  // asked for.
  ApplyMixer();
  return saved;
}

// Sends the volume limit on every call, but the PCM volume only when the level has changed and
// suits the audio state. A mixer device that cannot be opened is skipped silently.
void CMainMenuApp::ApplyMixer() {
  // The start-up thread applies these while the main thread may be saving.
  std::lock_guard<std::mutex> lock(mixerLock_);

  int fd = open(kMixerDevice, O_RDONLY);
  if (fd >= 0) {
    int limit = config.soundLimit ? kLimitOn : kLimitOff;
    ioctl(fd, kMixerVolumeLimitRequest, &limit);
    close(fd);
  }

  const int level = config.soundLevel;
  // -1 lasts until SDL_Initialize sets 0; before that only the limit is applied.
  if (appliedLevel == -1) return;
  // A level above 0 needs open audio and level 0 needs closed audio; any other pairing leaves the
  // volume as it is.
  if (!((audioOpen && level > 0) || (!audioOpen && level == 0))) return;
  // The upper bound also protects the index into levelVolume, which has four entries.
  if (level == appliedLevel || level > 3) return;
  fd = open(kMixerDevice, O_RDONLY);
  if (fd < 0) return;
  int devices = 0;
  if (ioctl(fd, kMixerReadDevMaskRequest, &devices) != -1 && (devices & kPcmChannelMask)) {
    // One channel sits in the low byte and the other in the next: level 2 gives 8 + 256 * 8 =
    // 2056, or 0x0808.
    int volume = levelVolume[level] + 256 * levelVolume[level];
    if (ioctl(fd, kMixerWritePcmRequest, &volume) != -1) {
      std::printf("Setting mixer volume %04x...\n", volume);
      // Recorded only after the write succeeded, so a failed attempt is tried again on the next
      // call.
      appliedLevel = level;
    }
  }
  close(fd);
}

void CMainMenuApp::PlaySound(SoundType sound) {
  const int index = static_cast<int>(sound);
  if (!audioOpen || index < 0 || index > 4 || wavBuffer[index] == nullptr) return;
  // There is a single slot, so a request made before the last one was taken replaces it.
  pendingSound = sound;
}

namespace {

struct SSerialBlock {
  unsigned char serial[24];
  bool unread;  // set with a new number, cleared by ReadSerial
};

SSerialBlock& SerialBlock() {
  // Built on first use and shared by ReadSerial and WriteSerial, with a serial number of zero
  // bytes until one is written.
  static SSerialBlock block = {{}, true};
  return block;
}

}  // namespace

void CMainMenuApp::ReadSerial(unsigned char* out) {
  SSerialBlock& block = SerialBlock();
  block.unread = false;
  // The caller must provide at least 24 bytes; no terminator is added.
  std::memcpy(out, block.serial, sizeof(block.serial));
}

void CMainMenuApp::WriteSerial(const unsigned char* in) {
  SSerialBlock& block = SerialBlock();
  std::memcpy(block.serial, in, sizeof(block.serial));
  block.unread = true;
}

void CMainMenuApp::Mount(int) {}
