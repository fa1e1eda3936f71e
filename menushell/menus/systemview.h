// TOVI Theme Studio
// CSystemView: the system settings screen.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "browse/dirlist.h"
#include "core/view.h"
#include "draw/surface.h"
#include "platform/config.h"
#include "skin/skinkeys.h"

extern const char* const soundLevelList[4];

// Settings are changed in a working copy; B or Enter puts it into force and saves it, Back and
// Menu drop it.
class CSystemView : public CView {
 public:
  CSystemView();

  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  void OnCursorLeft(SDL_Surface* screen) override;
  void OnCursorRight(SDL_Surface* screen) override;
  int GetMode() override;

  // Draws one row's value with its left edge at x; `y` is the row's text line.
  void OnPrintSetting(SDL_Surface* screen, int x, int y, int type, uint32_t value, bool selected);

  // Reads every label from the INI file that is current (the skin's system.ini), each falling
  // back to its English text; with no file open every label takes its default.
  void loadLang();

  SurfacePtr body, button, arrow;
  int cursor = 1;                          // row of menuList; the first row that is not a title
  int top = 0;                             // row shown on the first line
  std::map<std::string, uint32_t> values;  // the working copy, by key
  int field = 0;                           // byte of the address being edited, 0 the highest
  uint32_t holdStart = 0;                  // when the current run of address steps began; 0: none
  uint8_t holdButton = 0;
  CDirList dirList;
  SDirInfomation skinInfo;  // folders and packages under ./skin
  std::map<std::string, std::map<std::string, std::string>> labels;
  int textColor[3] = {};
  int selectColor[3] = {};

 private:
  // Writes the working copy into the settings, saves them and reloads the skin; false when the
  // file was not written, everything then being as before the save.
  bool Save(SDL_Surface* screen);
  void EditAddress(SDL_Surface* screen, uint8_t button);
  // Left and Right: the selected row's value one step on by its type (or the address byte
  // chosen), then drawn.
  void ChangeValue(SDL_Surface* screen, bool right);
  void Leave(ViewMode id);
  void PrintLabel(SDL_Surface* screen, int x, int y, const std::string& text, const int* color);
  // Copies the (w x h) cell at (sx, sy) of `sheet` to (x, y).
  static void Cell(SDL_Surface* sheet, int sx, int sy, int w, int h, SDL_Surface* screen, int x,
                   int y);
  // The name of the skin entry `value` stands for; "" for the built-in skin.
  std::string SkinName(uint32_t value) const;
  // The row with the menu extension switch.
  static int MenuExtRow();

  // The entry chosen before a skin reload emptied the listing, chosen again by name after it.
  std::string refreshSkin_;
};
