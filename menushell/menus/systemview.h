// TOVI Theme Studio
// CSystemView: the system settings screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/view.h"

// One row of the settings list: a section title or a setting.
struct SMenuItem {
  const char* section;
  const char* key;
  const char* label;  // English label; the skin's system.ini may translate it
  int type;           // 0 title, 1 switch, 2 service, 3 address, 5 action, 8 effect, 9 skin,
                      // 10 character set, 11 menu extension; -1 ends the table
  uint32_t value;     // default
};
extern const SMenuItem menuList[];

// Until the settings list lands it shows a blank screen and leaves on BTN_MENU; its labels are
// already loaded with every skin.
class CSystemView : public CView {
 public:
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  int GetMode() override;

  // Reads every label from the INI file that is current (the skin's system.ini), each falling
  // back to its English text; with no file open every label takes its default.
  void loadLang();

  std::map<std::string, std::map<std::string, std::string>> labels;
};
