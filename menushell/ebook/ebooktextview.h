// TOVI Theme Studio
// CEBookTextView: the e-book reading screen — the open book page by page in the glyph font or a
// TrueType font, with an optional status line; and color_index, the e-book screens' colours.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>

#include "core/view.h"
#include "draw/surface.h"
#include "ebook/ebookreader.h"

// The ten colours the e-book engine's colour settings index: red, green, blue, 0.
extern const uint8_t color_index[CEBookReader::kColorCount][4];

struct TtfFontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using TtfFontPtr = std::unique_ptr<TTF_Font, TtfFontCloser>;

class CEBookTextView : public CView {
 public:
  ~CEBookTextView() override;
  // Loads the button picture when missing; on entry (!refresh) also opens the engine's font and
  // lets go of a held BTN_MARK.
  void Initialize(bool refresh) override;
  // Frees the button picture; on leaving (!refresh) saves the engine's state to root/ebook.ini.
  // The TrueType font stays open for the next visit.
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;
  // MODE_EBOOKTEXT: the event loop repeats a held BTN_L and BTN_R here.
  int GetMode() override;

  // Hides the status line and gives the page the whole screen again, as at start. Only while the
  // screen is not current.
  void HideStatusLine();
  void ShowStatusLine(SDL_Surface* screen);
  void SetPos(SDL_Surface* screen, int x, int y);
  // Draws `code` at the pen in the font colour; the pen moves on by the glyph's width plus the
  // character spacing, which is returned.
  int DrawChar(SDL_Surface* screen, uint16_t code);
  void RenderOneLine_internal_font(SDL_Surface* screen, int y, const uint16_t* text);
  void RenderOneLine_external_font(SDL_Surface* screen, int y, const uint16_t* text);
  // Closes the open TrueType font and opens `path` at point size 12; whether it opened.
  bool LoadFont(const char* path);
  // Opens the engine's font; when that fails, the glyph font and an empty font name.
  void ChangeFontProcess();
  // Closes the TrueType font; SDL_ttf must still be running. The application calls it before
  // SDL_ttf shuts down, since closing a font after that would free it twice.
  void CloseFont();

  // The open TrueType font, when fontMode is 1.
  TtfFontPtr font;
  // 0: the glyph font; 1: the TrueType font.
  int fontMode = 0;
  // "ebook"/"button": the A and B button pictures side by side.
  SurfacePtr buttonImage;
  // Whether the bottom status line is drawn; kept for the whole run, in no file.
  bool statusLine = false;
  // Where the next glyph goes.
  int penX = 0;
  int penY = 0;
  // BTN_MARK is down: the page keys jump 1000 lines.
  bool markHeld = false;
};
