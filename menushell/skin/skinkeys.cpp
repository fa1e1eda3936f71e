// TOVI Theme Studio
// The keys of a skin's three INI files.
#include "skin/skinkeys.h"

const char* const skinConfigList[3] = {"skin", "system", "credits"};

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

const SCreditsLabel creditsList[] = {
    {"skin", "title", "SKIN CREDITS"},
    {"skin", "author", "Author"},
    {"skin", "modifier", "Modifier"},
    {nullptr, nullptr, nullptr},
};
