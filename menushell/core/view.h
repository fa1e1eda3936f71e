// TOVI Theme Studio
// CView: base of every screen, the screen identifiers and the console button numbers.
#pragma once

#include <SDL.h>

#include <cstdint>

// Screen identifiers. 26 is unused and behaves like VIEW_NONE.
enum ViewMode : int {
  VIEW_NONE = 0,
  VIEW_MAIN = 1,
  VIEW_MOVIE = 2,
  VIEW_GAME = 3,
  VIEW_MUSIC = 4,
  VIEW_PHOTO = 5,
  VIEW_EBOOK = 6,
  VIEW_EXPLORER = 7,
  VIEW_UTILITY = 8,
  VIEW_SETTING = 9,
  VIEW_UPDATE = 10,
  VIEW_TESTMODE = 11,
  VIEW_BATTERY = 12,
  VIEW_USB = 13,
  VIEW_TVOUT = 14,
  VIEW_INFOMATION = 15,
  VIEW_LCD = 16,
  VIEW_SYSTEM = 17,
  VIEW_CREDITS = 18,
  VIEW_MOVIEPLAY = 19,
  VIEW_MUSICPLAY = 20,
  VIEW_PHOTOIMAGE = 21,
  VIEW_EBOOKTEXT = 22,
  VIEW_EBOOKMARK = 23,
  VIEW_EBOOKSETTING = 24,
  VIEW_EBOOKFONT = 25,
  VIEW_PREVIOUS = 27,
};

// What GetMode tells the event loop (auto-repeat of A, Option, L and R) and SetView (section
// memory) about a screen: the identifier of the three screens that differ, 0 for the others.
enum : int {
  MODE_PLAIN = 0,
  MODE_MAIN = VIEW_MAIN,
  MODE_SYSTEM = VIEW_SYSTEM,
  MODE_EBOOKTEXT = VIEW_EBOOKTEXT,
};

// The console's 19 buttons; every screen handler receives one of these.
enum : uint8_t {
  BTN_UP = 0,
  BTN_UPLEFT = 1,
  BTN_LEFT = 2,
  BTN_DOWNLEFT = 3,
  BTN_DOWN = 4,
  BTN_DOWNRIGHT = 5,
  BTN_RIGHT = 6,
  BTN_UPRIGHT = 7,
  BTN_MENU = 8,
  BTN_MARK = 9,
  BTN_L = 10,
  BTN_R = 11,
  BTN_A = 12,
  BTN_B = 13,
  BTN_BACK = 14,
  BTN_OPTION = 15,
  BTN_VOLUP = 16,
  BTN_VOLDOWN = 17,
  BTN_ENTER = 18,
};

// Stick direction state meaning "centred" (shares the value 8 with BTN_MENU; never sent as a
// button).
constexpr uint8_t BTN_NONE = 8;

// Desktop commands in the key table, above the console buttons.
enum : uint8_t {
  KEY_CMD_EXPORT = 252,  // F8: reload the skin, then export it as a package
  KEY_CMD_RELOAD = 254,  // F11: reload the skin
  KEY_CMD_END = 255,     // F12: end the process at once
};

// Key table of the desktop: SDL key symbol to console button or desktop command, ended by key 0.
struct SKeyMap {
  int key;
  uint8_t code;
};
extern const SKeyMap keymap[];

// Looks `key` up in keymap; returns false for keys the table does not hold.
bool LookupKey(int key, uint8_t* code);

// Base of every screen. A screen is a member of the application object for the whole run: it
// loads its pictures in Initialize and frees them in Exitialize. `screen` is always the surface to
// draw on: the video surface, or during a transition an off-screen surface of the same format.
// `refresh` is false when a screen switch enters or leaves the screen, true when it is set up again
// in place after a skin reload (keep the timer and per-visit state then).
class CView {
 public:
  CView() = default;
  virtual ~CView();

  // Load pictures and reset state; start the screen timer (AddTimer) when !refresh.
  virtual void Initialize(bool refresh);
  // Free what Initialize loaded; stop the timer (RemoveTimer) when !refresh.
  virtual void Exitialize(bool refresh);
  // After a skin reload: Exitialize(true), Initialize(true), OnDraw. Not replaced by screens.
  virtual void OnRefresh(SDL_Surface* screen);
  // One tick of the screen timer, or the immediate-tick user event.
  virtual void OnTimerProc(SDL_Surface* screen);
  // Paint the screen. With redrawMark == -1 a partial painter must repaint everything.
  virtual void OnDraw(SDL_Surface* screen);
  // Every event the loop passes on. The base ignores them all; screens call Dispatch.
  virtual void OnProc(SDL_Surface* screen, SDL_Event* event);
  // Keyboard translation through keymap, shared by every screen. Not replaced by screens.
  virtual void OnKeyDown(SDL_Surface* screen, SDLKey key);
  virtual void OnKeyUp(SDL_Surface* screen, SDLKey key);
  // A console button pressed (also auto-repeats) or released.
  virtual void OnJoystickDown(SDL_Surface* screen, uint8_t button);
  virtual void OnJoystickUp(SDL_Surface* screen, uint8_t button);
  // Called by a screen's own button handlers only; the framework never calls them.
  virtual void OnCursorUp(SDL_Surface* screen);
  virtual void OnCursorDown(SDL_Surface* screen);
  virtual void OnCursorLeft(SDL_Surface* screen);
  virtual void OnCursorRight(SDL_Surface* screen);
  virtual void OnMoveSub_Execute(SDL_Surface* screen);
  virtual void OnExecute(SDL_Surface* screen);
  // Makes this screen current: draws the outgoing one off-screen, leaves it, enters this one and
  // animates between the two pictures. `current` is the application's current-screen pointer.
  // Not replaced by screens.
  virtual void ActiveView(CView** current);
  // MODE_PLAIN for most screens; MODE_MAIN, MODE_SYSTEM and MODE_EBOOKTEXT for the three the
  // event loop's auto-repeat rules and SetView's section memory single out.
  virtual int GetMode();

  // -1 asks the next OnDraw to repaint the whole screen; partial painters keep their last cell
  // here.
  int redrawMark = -1;

 protected:
  // The standard dispatch every screen's OnProc performs: keys to OnKeyDown/OnKeyUp, joystick
  // buttons to OnJoystickDown/OnJoystickUp, everything else ignored.
  void Dispatch(SDL_Surface* screen, SDL_Event* event);
};
