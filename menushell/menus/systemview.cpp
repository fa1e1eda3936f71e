// TOVI Theme Studio
// CSystemView: the system settings screen.
#include "menus/systemview.h"

#include "core/mainmenuapp.h"
#include "platform/inifile.h"

const SMenuItem menuList[] = {
    {"system", "title", "SYSTEM", 0, 0},
    {"system", "volumelimit", "Volume Limit", 1, 1},
    {"system", "effect", "Effect", 8, 0},
    {"system", "skin", "Skin/Theme", 9, 0},
    {"system", "skindither", "Skin Dithering", 1, 1},
    {"system", "charset", "Character Sets", 10, 0},
    {"system", "autorun", "Auto Run", 1, 1},
    {"nand", "title", "NAND", 0, 0},
    {"nand", "nandonboot", "Mount on Boot", 1, 0},
    {"nand", "nandformat", "Format", 5, 0},
    {"advance", "title", "ADVANCED", 0, 0},
    {"advance", "menuext", "Menu Extension", 11, 0},
    {"usbhost", "title", "USB HOST", 0, 0},
    {"usbhost", "usbhost", "USB Host", 2, 0},
    {"usbhost", "usbstorage", "Storage", 1, 0},
    {"usbhost", "usbhid", "Human Interface", 1, 0},
    {"usbnet", "title", "USB NETWORK", 0, 0},
    {"usbnet", "usbnet", "USB Network", 2, 0},
    {"usbnet", "usbnetip", "IP", 3, 0xC0A80002},
    {"server", "title", "SERVER", 0, 0},
    {"server", "webserver", "Web Server", 2, 0},
    {"server", "inetserver", "FTP,Telnet Server", 2, 0},
    {"server", "sambaserver", "Samba Server", 2, 0},
    {"power", "title", "POWER SAVING", 0, 0},
    {"power", "cpuclock", "CPU Clock Adjust", 1, 1},
    {nullptr, nullptr, nullptr, -1, 0},
};

void CSystemView::loadLang() {
  auto read = [this](const char* section, const char* key, const char* fallback) {
    const std::string text = INI_ReadText(section, key, "");
    labels[section][key] = text.empty() ? fallback : text;
  };
  for (const SMenuItem* row = menuList; row->type != -1; ++row) {
    read(row->section, row->key, row->label);
  }
  for (const SEffect* effect = effectList; effect->key != nullptr; ++effect) {
    read("effect", effect->key, effect->label);
  }
  read("skin", "default", "Default");
}

void CSystemView::OnDraw(SDL_Surface* screen) {
  SDL_FillRect(screen, nullptr, 0);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

void CSystemView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CSystemView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU) return;
  theApp.SwapReverse(true);
  theApp.SetView(VIEW_MAIN);
}

int CSystemView::GetMode() { return MODE_SYSTEM; }
