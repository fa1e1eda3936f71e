// TOVI Theme Studio
// CView: default operations, the standard dispatch, the key table and screen activation.
#include "core/view.h"

#include <cstdlib>

#include "core/mainmenuapp.h"
#include "draw/clock.h"
#include "draw/surface.h"
#include "skin/skinexport.h"

// Turns input events into calls on the current screen and carries out a change of screen. A key is
// looked up in the table and, unless it is a command key, goes to the same handlers as a joystick
// button, so a screen handles console codes only. Reload and export work alike on every screen
// that keeps the default OnKeyDown. Most operations do nothing until a screen overrides them.
const SKeyMap keymap[] = {
    {SDLK_UP, BTN_UP},         {SDLK_i, BTN_UP},
    {SDLK_DOWN, BTN_DOWN},     {SDLK_k, BTN_DOWN},
    {SDLK_LEFT, BTN_LEFT},     {SDLK_j, BTN_LEFT},
    {SDLK_RIGHT, BTN_RIGHT},   {SDLK_l, BTN_RIGHT},
    {SDLK_F10, BTN_MENU},      {SDLK_BACKSPACE, BTN_MENU},
    {SDLK_HOME, BTN_MENU},     {SDLK_SPACE, BTN_B},
    {SDLK_RETURN, BTN_ENTER},  {SDLK_ESCAPE, BTN_BACK},
    {SDLK_PAGEUP, BTN_L},      {SDLK_PAGEDOWN, BTN_R},
    {SDLK_a, BTN_A},           {SDLK_s, BTN_B},
    {SDLK_z, BTN_BACK},        {SDLK_w, BTN_OPTION},
    {SDLK_q, BTN_L},           {SDLK_e, BTN_R},
    {SDLK_d, BTN_VOLDOWN},     {SDLK_f, BTN_VOLUP},
    {SDLK_c, BTN_MARK},        {SDLK_v, BTN_MENU},
    {SDLK_F8, KEY_CMD_EXPORT}, {SDLK_F11, KEY_CMD_RELOAD},
    {SDLK_F12, KEY_CMD_END},   {0, 0},
};

// Scans up to the row with key 0, so key 0 itself is never found. On false `code` is left unset:
// callers must test the result before reading it.
bool LookupKey(int key, uint8_t* code) {
  for (const SKeyMap* row = keymap; row->key != 0; ++row) {
    if (row->key == key) {
      *code = row->code;
      return true;
    }
  }
  return false;
}

CView::~CView() = default;

void CView::Initialize(bool) {}
void CView::Exitialize(bool) {}

// Passes true to both calls, where ActiveView passes false: a screen can tell a refresh in place
// from being left or entered.
void CView::OnRefresh(SDL_Surface* screen) {
  Exitialize(true);
  Initialize(true);
  OnDraw(screen);
}

void CView::OnTimerProc(SDL_Surface*) {}
void CView::OnDraw(SDL_Surface*) {}
void CView::OnProc(SDL_Surface*, SDL_Event*) {}

void CView::Dispatch(SDL_Surface* screen, SDL_Event* event) {
  switch (event->type) {
    case SDL_KEYDOWN:
      OnKeyDown(screen, event->key.keysym.sym);
      break;
    case SDL_KEYUP:
      OnKeyUp(screen, event->key.keysym.sym);
      break;
    case SDL_JOYBUTTONDOWN:
      OnJoystickDown(screen, event->jbutton.button);
      break;
    case SDL_JOYBUTTONUP:
      OnJoystickUp(screen, event->jbutton.button);
      break;
    default:
      break;
  }
}

// Shows the refused-export picture for two seconds, so the designer notices.
static void ShowExportError() {
  const SurfacePtr error(theApp.LoadImage("common", "skinerror", nullptr));
  if (error == nullptr) return;
  theApp.ShowCentred(error.get());
  CClock::Wait(2000);
}

// Whether the hook holds F8's export back; a refusal goes its own way, with its picture.
static bool ExportHeldBack(SExportResult* result) {
  if (!theApp.hooks.mayExport) return false;
  // Asked before the hook: a refused export returns false here, so SkinExport still runs and the
  // refusal picture can follow.
  if (theApp.skin.ExportRefused(theApp.exportTarget, result)) return false;
  if (theApp.hooks.mayExport()) return false;
  result->outcome = SExportResult::Outcome::HeldBack;
  return true;
}

void CView::OnKeyDown(SDL_Surface* screen, SDLKey key) {
  uint8_t code;
  if (!LookupKey(key, &code)) return;
  switch (code) {
    case KEY_CMD_RELOAD:
      if (theApp.hooks.skinKeyStarts) theApp.hooks.skinKeyStarts();
      theApp.SkinLoad();
      OnRefresh(screen);
      if (theApp.hooks.skinKeyEnds) theApp.hooks.skinKeyEnds(nullptr);
      break;
    case KEY_CMD_END:
      std::exit(0);
    case KEY_CMD_EXPORT: {
      if (theApp.hooks.skinKeyStarts) theApp.hooks.skinKeyStarts();
      theApp.SkinLoad();
      OnRefresh(screen);
      SExportResult result;
      if (!ExportHeldBack(&result)) {
        // The refusal picture tells of a refusal only: a write that failed is told in words.
        if (!theApp.SkinExport(&result) && result.Refused()) ShowExportError();
        // Draws the screen again over the refusal picture.
        OnRefresh(screen);
      }
      // Runs for a held-back export too. `result` ends with this block, so the hook must not keep
      // the pointer.
      if (theApp.hooks.skinKeyEnds) theApp.hooks.skinKeyEnds(&result);
      break;
    }
    default:
      OnJoystickDown(screen, code);
      break;
  }
}

void CView::OnKeyUp(SDL_Surface* screen, SDLKey key) {
  uint8_t code;
  if (!LookupKey(key, &code)) return;
  // Command keys act on the press; their codes are no buttons, so the release stops here.
  if (code == KEY_CMD_EXPORT || code == KEY_CMD_RELOAD || code == KEY_CMD_END) return;
  OnJoystickUp(screen, code);
}

void CView::OnJoystickDown(SDL_Surface*, uint8_t) {}
void CView::OnJoystickUp(SDL_Surface*, uint8_t) {}
void CView::OnCursorUp(SDL_Surface*) {}
void CView::OnCursorDown(SDL_Surface*) {}
void CView::OnCursorLeft(SDL_Surface*) {}
void CView::OnCursorRight(SDL_Surface*) {}
void CView::OnMoveSub_Execute(SDL_Surface*) {}
void CView::OnExecute(SDL_Surface*) {}

// The outgoing screen is drawn before its Exitialize, while its state still stands. `*current`
// changes last, so it names the old screen throughout Initialize and the transition. With no
// outgoing screen there is no transition, and nothing is drawn here.
void CView::ActiveView(CView** current) {
  CView* outgoing = *current;
  SDL_Surface* before = nullptr;
  if (outgoing != nullptr) {
    before = theApp.SwapSurface(0);
    if (before != nullptr) {
      outgoing->redrawMark = -1;
      outgoing->OnDraw(before);
    }
    outgoing->Exitialize(false);
  }
  Initialize(false);
  if (before != nullptr) {
    SDL_Surface* after = theApp.SwapSurface(1);
    if (after != nullptr) {
      OnDraw(after);
      theApp.SwapScreen();
    }
    // Its last drawing went to a transition surface, so its next one must be whole.
    outgoing->redrawMark = -1;
  }
  *current = this;
}

int CView::GetMode() { return MODE_PLAIN; }
