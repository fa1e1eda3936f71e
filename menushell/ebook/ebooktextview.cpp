// TOVI Theme Studio
// CEBookTextView: the e-book reading screen.
#include "ebook/ebooktextview.h"

#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "draw/drawobserver.h"
#include "ebook/ebookpanel.h"
#include "text/FontDisplay.h"

// clang-format off
const uint8_t color_index[CEBookReader::kColorCount][4] = {
    {255, 255, 255, 0},
    {0, 0, 0, 0},
    {254, 242, 0, 0},
    {237, 27, 36, 0},
    {140, 198, 62, 0},
    {237, 0, 140, 0},
    {146, 39, 143, 0},
    {131, 123, 0, 0},
    {198, 156, 108, 0},
    {218, 218, 218, 0},
};
// clang-format on

namespace {

constexpr int kStatusHeight = 26;
constexpr int kPointSize = 12;
// Has to match the tab width the engine counts when it cuts lines, 4 by default; otherwise a line
// with tabs is drawn wider or narrower than it was measured.
constexpr int kTabBlanks = 4;

// Engine settings the screen reads.
enum {
  SETTING_LINE = 0,
  SETTING_TOTAL = 1,
  SETTING_FONT_COLOR = 2,
  SETTING_BG_COLOR = 3,
  SETTING_LEFT = 4,
  SETTING_TOP = 5,
  SETTING_ADVANCE = 6,
  SETTING_PITCH = 9,
  SETTING_ROWS = 10,
};

CEBookReader& Engine() { return theApp.ebookReader; }

// There is no range check, so the setting must be one of the two colours, whose values index the
// table.
const uint8_t* ColorOf(int setting) { return color_index[Engine().getSetting(setting)]; }

Uint32 MapColor(SDL_Surface* screen, int setting) {
  const uint8_t* rgb = ColorOf(setting);
  return SDL_MapRGB(screen->format, rgb[0], rgb[1], rgb[2]);
}

}  // namespace

CEBookTextView::~CEBookTextView() {
  // With SDL_ttf shut down its fonts are gone already; closing one then would free it twice.
  if (!TTF_WasInit()) static_cast<void>(font.release());
}

void CEBookTextView::HideStatusLine() {
  statusLine = false;
  markHeld = false;
  CEBookReader& engine = Engine();
  // The division drops a partial row and needs a pitch above zero: with a pitch of 16, a height of
  // 240 gives 15 rows.
  engine.setSetting(SETTING_ROWS, kScreenHeight / engine.getSetting(SETTING_PITCH));
}

void CEBookTextView::Initialize(bool refresh) {
  if (buttonImage == nullptr) buttonImage.reset(theApp.LoadImage("ebook", "button", nullptr));
  if (refresh) return;
  // Reopens the font on entry, since the engine's font name may have changed while another screen
  // was shown.
  ChangeFontProcess();
  // The button's release may have gone to another screen, which would leave the modifier stuck.
  markHeld = false;
}

void CEBookTextView::Exitialize(bool refresh) {
  buttonImage.reset();
  // Leaving the screen writes the reading position to disk; a refresh does not.
  if (!refresh) Engine().SaveBookmark();
}

int CEBookTextView::GetMode() { return MODE_EBOOKTEXT; }

void CEBookTextView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CEBookTextView::OnDraw(SDL_Surface* screen) {
  const int height = statusLine ? screen->h - kStatusHeight : screen->h;
  SDL_Rect page = {0, 0, static_cast<Uint16>(screen->w), static_cast<Uint16>(height)};
  FillRect(screen, &page, MapColor(screen, SETTING_BG_COLOR));
  CEBookReader& engine = Engine();
  const int rows = engine.getSetting(SETTING_ROWS);
  int y = engine.getSetting(SETTING_TOP);
  for (int i = 0; i < rows; ++i) {
    // The text lies in readLine's one static buffer, so each row must be drawn before the next is
    // fetched. Rows past the end of the book come back empty and draw nothing.
    const uint16_t* text = engine.readLine(i);
    if (fontMode == 1 && font != nullptr) {
      RenderOneLine_external_font(screen, y, text);
    } else {
      RenderOneLine_internal_font(screen, y, text);
    }
    y += engine.getSetting(SETTING_PITCH);
  }
  // Drawn after the text, so that it covers any glyph reaching into its strip.
  if (statusLine) ShowStatusLine(screen);
  theApp.Present(screen);
}

void CEBookTextView::SetPos(SDL_Surface*, int x, int y) {
  penX = x;
  penY = y;
}

int CEBookTextView::DrawChar(SDL_Surface* screen, uint16_t code) {
  const uint8_t* rgb = ColorOf(SETTING_FONT_COLOR);
  const int advance = DrawFont(screen, penX, penY, code, rgb[0], rgb[1], rgb[2]) +
                      Engine().getSetting(SETTING_ADVANCE);
  // The pen moves on by the glyph's advance plus the configured spacing, so a line needs one
  // SetPos at its start and then its characters in order.
  penX += advance;
  return advance;
}

void CEBookTextView::RenderOneLine_internal_font(SDL_Surface* screen, int y, const uint16_t* text) {
  SetPos(screen, Engine().getSetting(SETTING_LEFT), y);
  for (; *text != 0; ++text) {
    if (*text == '\r' || *text == '\n') continue;
    if (*text == '\t') {
      // Each blank gets the extra spacing too, so a tab is as wide as four typed spaces.
      for (int i = 0; i < kTabBlanks; ++i) DrawChar(screen, ' ');
      continue;
    }
    DrawChar(screen, *text);
  }
}

// Draws the whole line as one picture, so the glyph spacing comes from the TrueType font and the
// engine's extra spacing has no effect here.
void CEBookTextView::RenderOneLine_external_font(SDL_Surface* screen, int y, const uint16_t* text) {
  if (font == nullptr || text[0] == 0) return;
  // A TrueType font draws a tab as a missing-glyph box; the page shows four blanks, as in the
  // glyph font.
  uint16_t row[CEBookReader::kLineRoom * kTabBlanks + 1];
  int length = 0;
  // Sized for the worst case: readLine's 512 units hold at most 511 characters before the zero,
  // and if all were tabs they would become 2044 blanks, below the limit of 2048.
  for (; *text != 0 && length < CEBookReader::kLineRoom * kTabBlanks; ++text) {
    if (*text == '\t') {
      for (int i = 0; i < kTabBlanks; ++i) row[length++] = ' ';
    } else {
      row[length++] = *text;
    }
  }
  row[length] = 0;
  const uint8_t* rgb = ColorOf(SETTING_FONT_COLOR);
  const SDL_Color color = {rgb[0], rgb[1], rgb[2], 0};
  SDL_Surface* rendered = TTF_RenderUNICODE_Solid(font.get(), row, color);
  // A line that SDL_ttf cannot render is left blank and the rest of the page still appears.
  if (rendered == nullptr) return;
  NotePicture(rendered, CDrawObserver::kText);
  SDL_Rect at = {static_cast<Sint16>(Engine().getSetting(SETTING_LEFT)), static_cast<Sint16>(y),
                 static_cast<Uint16>(rendered->w), static_cast<Uint16>(rendered->h)};
  BlitSurface(rendered, nullptr, screen, &at);
  // Each call renders a new surface that belongs to this method; without this, every redraw would
  // leak one per line.
  FreeSurface(rendered);
}

void CEBookTextView::ShowStatusLine(SDL_Surface* screen) {
  static const char setting[] = " A  Setting";
  static const char bookmark[] = " B  Bookmark";
  CEBookPanel::ShowStatusLine(screen, buttonImage.get(), setting, bookmark);
}

void CEBookTextView::OnJoystickDown(SDL_Surface* screen, uint8_t button) {
  CEBookReader& engine = Engine();
  switch (button) {
    case BTN_UP:
      engine.Scroll(3);
      OnDraw(screen);
      break;
    case BTN_DOWN:
      engine.Scroll(4);
      OnDraw(screen);
      break;
    case BTN_LEFT:
    case BTN_L:
      // While the mark button is held, left and right jump 1000 lines instead of a page.
      engine.Scroll(markHeld ? 1 : 2);
      OnDraw(screen);
      break;
    case BTN_RIGHT:
    case BTN_R:
      engine.Scroll(markHeld ? 6 : 5);
      OnDraw(screen);
      break;
    case BTN_MARK:
      markHeld = true;
      break;
    case BTN_OPTION: {
      statusLine = !statusLine;
      const int height = statusLine ? screen->h - kStatusHeight : screen->h;
      // The row count must change together with statusLine, before the redraw, because OnDraw
      // takes the page height from one and the number of rows from the other. With a pitch of 16
      // and a height of 240, showing the status line goes from 15 rows to 214 / 16 = 13.
      engine.setSetting(SETTING_ROWS, height / engine.getSetting(SETTING_PITCH));
      OnDraw(screen);
      break;
    }
    case BTN_A:
      theApp.SetView(VIEW_EBOOKSETTING);
      break;
    case BTN_B:
      theApp.SetView(VIEW_EBOOKMARK);
      break;
    case BTN_BACK:
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_EBOOK);
      break;
    case BTN_MENU:
      theApp.SwapReverse(true);
      theApp.SetView(VIEW_MAIN);
      break;
    default:
      break;
  }
}

void CEBookTextView::OnJoystickUp(SDL_Surface*, uint8_t button) {
  if (button == BTN_MARK) markHeld = false;
}

bool CEBookTextView::LoadFont(const char* path) {
  // The old font is closed first, so after a failure no font is open and OnDraw falls back to the
  // built-in glyphs.
  CloseFont();
  if (!TTF_WasInit() || path == nullptr || path[0] == '\0') return false;
  font.reset(TTF_OpenFont(path, kPointSize));
  return font != nullptr;
}

void CEBookTextView::ChangeFontProcess() {
  if (LoadFont(Engine().getFont())) {
    fontMode = 1;
    return;
  }
  // Clearing the name makes the engine agree with what is drawn, and the next entry does not retry
  // a font that failed to open.
  Engine().setFont("");
  fontMode = 0;
}

void CEBookTextView::CloseFont() { font.reset(); }
