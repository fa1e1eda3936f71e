// TOVI Theme Studio
// CEBookSettingView: the e-book display settings.
#include "ebook/ebooksettingview.h"

#include "core/mainmenuapp.h"
#include "ebook/ebooktextview.h"

namespace {

// Edits two palette choices held in the view and hands them to the engine on B alone.
// OnJoystickDown moves the row or a colour index and redraws through OnDraw, which frames the
// pending indices but fills the page with the colour in force. The font goes another way: the
// engine itself holds the current one, so cancelling means writing savedFont back. Initialize must
// have run with refresh false first, as it copies the engine's colours and font into the view.
constexpr int kStatusHeight = 26;
constexpr int kLastRow = 2;
constexpr int kLastColor = CEBookReader::kColorCount - 1;
constexpr int kSwatch = 13;
// Leaves 6 pixels between swatches, enough for the 2-pixel frame around a chosen one. The tenth
// starts at 99 + 19 * 9 = 270 and its frame ends at 285, inside the box that ends at 290.
constexpr int kSwatchPitch = 19;

// Engine settings of the two colours.
enum { SETTING_FONT_COLOR = 2, SETTING_BG_COLOR = 3 };

}  // namespace

void CEBookSettingView::Initialize(bool refresh) {
  if (buttonImage == nullptr) buttonImage.reset(theApp.LoadImage("ebook", "button", nullptr));
  // A refresh keeps the choices not yet applied; reading the engine again here would drop them.
  if (refresh) return;
  CEBookReader& engine = theApp.ebookReader;
  savedFont = engine.getFont();
  fontColor = engine.getSetting(SETTING_FONT_COLOR);
  backgroundColor = engine.getSetting(SETTING_BG_COLOR);
}

void CEBookSettingView::Exitialize(bool refresh) {
  buttonImage.reset();
  if (!refresh) savedFont.clear();
}

void CEBookSettingView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CEBookSettingView::OnDraw(SDL_Surface* screen) {
  // x, y, w, h; the first three are the boxes of the rows.
  static const SDL_Rect column_pos[4] = {
      {95, 40, 195, 22}, {95, 65, 195, 22}, {95, 90, 195, 22}, {95, 115, 195, 22}};
  CEBookReader& engine = theApp.ebookReader;
  // The page colour in force, not the one being chosen.
  const uint8_t* page = color_index[engine.getSetting(SETTING_BG_COLOR)];
  CEBookPanel::Fill(screen, 0, 0, screen->w, screen->h - kStatusHeight, page[0], page[1], page[2]);
  CEBookPanel::Fill(screen, 13, 11, 290, 187, 230, 230, 230);
  pen.SetColor(0, 0, 0);
  pen.PutString(screen, 94, 25, "display setting");
  pen.PutString(screen, 95, 25, "display setting");  // once more a pixel on: bold
  pen.PutString(screen, 25, 45, "font color");
  pen.PutString(screen, 25, 70, " bg  color");
  pen.PutString(screen, 25, 95, "font select");

  pen.SetColor(255, 255, 255);
  const int chosen[2] = {fontColor, backgroundColor};
  for (int r = 0; r <= kLastRow; ++r) {
    const SDL_Rect& box = column_pos[r];
    const uint8_t grey = r == row ? 115 : 33;
    CEBookPanel::Fill(screen, box.x, box.y, box.w, box.h, grey, grey, grey);
    // The font row has no swatches; its name is written after the loop, since this box fill would
    // cover it.
    if (r == kLastRow) break;
    for (int i = 0; i <= kLastColor; ++i) {
      const int x = 99 + kSwatchPitch * i;
      const int y = box.y + 4;
      // A lighter square behind the chosen colour shows as its frame.
      if (i == chosen[r])
        CEBookPanel::Fill(screen, x - 2, y - 2, kSwatch + 4, kSwatch + 4, 218, 218, 218);
      const uint8_t* rgb = color_index[i];
      CEBookPanel::Fill(screen, x, y, kSwatch, kSwatch, rgb[0], rgb[1], rgb[2]);
    }
  }
  pen.PutFileName(screen, 98, 95, engine.getFont(), 190);
  ShowStatusLine(screen);
  theApp.Present(screen);
}

void CEBookSettingView::ShowStatusLine(SDL_Surface* screen) {
  static const char change[] = " A  Select";
  static const char apply[] = " B  Apply";
  CEBookPanel::ShowStatusLine(screen, buttonImage.get(), change, apply);
}

void CEBookSettingView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  CEBookReader& engine = theApp.ebookReader;
  switch (button) {
    case BTN_UP:
      if (row == 0) return;
      --row;
      break;
    case BTN_DOWN:
      if (row == kLastRow) return;
      ++row;
      break;
    case BTN_LEFT:
      // Both indices stop at the ends of the table instead of wrapping, so B hands over values
      // that setSetting accepts.
      if (row == 0 && fontColor > 0) --fontColor;
      if (row == 1 && backgroundColor > 0) --backgroundColor;
      break;
    case BTN_RIGHT:
      if (row == 0 && fontColor < kLastColor) ++fontColor;
      if (row == 1 && backgroundColor < kLastColor) ++backgroundColor;
      break;
    case BTN_A:
      if (row == kLastRow) theApp.SetView(VIEW_EBOOKFONT);
      return;
    case BTN_B:
      engine.setSetting(SETTING_FONT_COLOR, fontColor);
      engine.setSetting(SETTING_BG_COLOR, backgroundColor);
      savedFont = engine.getFont();
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_EBOOKTEXT);
      return;
    case BTN_BACK:
      // The colours need no undoing here, because they reach the engine through B alone.
      engine.setFont(savedFont.c_str());
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_EBOOKTEXT);
      return;
    case BTN_MENU:
      engine.setFont(savedFont.c_str());
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_MAIN);
      return;
    default:
      return;
  }
  // Reached by the direction buttons, which redraw even when a colour is already at its end.
  OnDraw(screen);
}
