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

const char kMixerDevice[] = "/dev/sound/mixer";
constexpr int kLimitOn = 21;  // volume limit switch values of the console mixer
constexpr int kLimitOff = 20;
// PCM volume of each sound level, for both channels.
const int levelVolume[4] = {0, 2, 8, 25};
// ApplyMixer writes the PCM volume only when this bit is set in the device mask the mixer reports.
constexpr int kPcmChannelMask = 0x10;

}  // namespace

void CMainMenuApp::ReadConfig() {
  INI_Open(settingsFile);
  ReadSettings(&config);
  INI_Close();
}

bool CMainMenuApp::ApplyConfig(bool save) {
  bool saved = true;
  if (save) {
    SkinLoad();
    INI_Open(settingsFile);
    WriteSettings(config);
    saved = INI_Close();
    sync();
  }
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

// Four, two, two, eight and eight characters, as the information screen lays them out.
const unsigned char CMainMenuApp::kDemoSerial[24] = {'D', 'E', 'M', 'O', '0', '0', '0', '1',
                                                     'S', 'T', 'U', 'D', 'I', 'O', '0', '0',
                                                     '0', '0', '0', '0', '0', '0', '0', '1'};

bool CMainMenuApp::UseDemoSerial() {
  SSerialBlock& block = SerialBlock();
  for (const unsigned char byte : block.serial) {
    if (byte != 0) return false;
  }
  WriteSerial(kDemoSerial);
  return true;
}

void CMainMenuApp::Mount(int) {}
