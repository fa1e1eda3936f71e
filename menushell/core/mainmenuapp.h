// TOVI Theme Studio
// CMainMenuApp: the one application object that owns every screen, engine, the skin and settings.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "core/devices.h"
#include "core/shellhooks.h"
#include "core/statereach.h"
#include "core/view.h"
#include "core/viewlist.h"
#include "draw/surface.h"
#include "ebook/ebookreader.h"
#include "media/backgroundstatus.h"
#include "media/movieplayer.h"
#include "media/mprisstatus.h"
#include "media/musicplayer.h"
#include "photo/photoviewer.h"
#include "platform/config.h"
#include "skin/skinengine.h"

// Sound effect numbers.
enum SoundType {
  SOUND_0 = 0,  // explorer execute; USB screen refused
  SOUND_1 = 1,  // menu cursor move
  SOUND_2 = 2,  // menu icon confirmed
  SOUND_3 = 3,  // TV-out and USB screens
  SOUND_4 = 4,  // LCD timing
};

// Half of `value` rounded toward minus infinity, so pictures larger than their place stay centred.
inline int FloorHalf(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

class CMainMenuApp {
 public:
  CMainMenuApp();
  ~CMainMenuApp();
  CMainMenuApp(const CMainMenuApp&) = delete;
  CMainMenuApp& operator=(const CMainMenuApp&) = delete;

  // Start-up and shutdown.
  SDL_Surface* SDL_Initialize();
  // Starts SDL's joysticks and opens them, joystick 0 into `joystick`; after the first frame.
  void OpenJoysticks();
  // Where the console's diagnostic lines go, as SDL starts: the descriptor of hooks.diagnostics,
  // else the null device.
  void SendDiagnostics();
  // A failure the user caused: its diagnostic line, and hooks.userFailure with the same words.
  void ReportFailure(const char* what);
  void SetCPUClock(int clock);
  void SDL_Exitialize(int clock);
  // Called by the main menu's first drawing after each activation: starts the start-up thread
  // once per process, and flushes storage on every later call.
  void StartBootThread();

  // Event loop and timer.
  void MsgProc();
  // One turn of the loop; returns true when a quit was requested in it.
  bool MsgTurn();
  // What a turn does with the event it takes: the quit keys, the designer's keys, the joystick and
  // stick mapping and the held-button bookkeeping, then the current screen. True when the event
  // asks to quit. The state list hands its button presses over here, so that they go the way the
  // designer's do without waiting in SDL's queue behind them.
  bool HandleEvent(SDL_Event* event);
  // The console button a PC joystick button stands for: buttons 0 to 10 by the console's table,
  // the others as they are.
  static uint8_t MapJoystickButton(uint8_t button);
  int AddTimer(unsigned interval);
  void RemoveTimer();
  // Holds the current screen's timer back until the loop next takes a key or a button pressed or
  // the stick moved, so that a frame put on the screen from outside (a notice the state list kept)
  // stays until the designer acts, and the screen goes on from there. AddTimer and RemoveTimer
  // end it.
  void HoldTimerUntilInput();

  // Screen switching.
  void SetView(ViewMode id);
  void SwapReverse(bool reverse);
  SDL_Surface* SwapSurface(int which);
  void SwapScreen();
  // Every frame reaches the window through these two, where the screens update it: the whole
  // surface, or its rectangle (x, y, w, h) as SDL_UpdateRect takes it (all four 0 for the whole).
  // A null surface is ignored.
  void Present(SDL_Surface* surface);
  void PresentRect(SDL_Surface* surface, int x, int y, int w, int h);
  // Presents the part of (x, y, w, h) that lies on the surface, for partial updates that may stick
  // out of it; nothing when no part does, since an empty rectangle would stand for the whole.
  void PresentClipped(SDL_Surface* surface, int x, int y, int w, int h);
  // Draws one line of UTF-8 `text` at (x, y) in the glyph font.
  void OnPrintMessage(SDL_Surface* surface, int x, int y, const char* text, uint8_t red,
                      uint8_t green, uint8_t blue);
  // The screen member shown for ids 1..25, null for any other id.
  CView* ViewOf(ViewMode id);
  // The full-screen background of screen `id` with its title, as viewList gives them; null for a
  // screen without one or when no picture is found.
  SurfacePtr LoadBackground(ViewMode id);
  // An opaque `picture` in the video surface's pixel format, made by the one blit that would
  // otherwise convert it on every draw, so drawing it is a plain copy with the same pixels; any
  // other picture, or one that cannot be converted, comes back as it is.
  SurfacePtr InScreenFormat(SurfacePtr picture);

  // Settings and device services.
  void ReadConfig();
  // With `save`, reloads the skin and writes every setting to root/common.ini; then applies the
  // mixer settings. False when the save did not reach the file, which then holds what it held.
  bool ApplyConfig(bool save);
  void PlaySound(SoundType sound);
  // Copies the device's 24-byte serial number into `out`.
  void ReadSerial(unsigned char* out);
  // Sets the serial number ReadSerial gives from then on. The console's own start-up would; the
  // desktop never does, so it stays 24 zero bytes unless a test puts a number in.
  static void WriteSerial(const unsigned char* in);
  // The desktop's own number, for the program started without a console's: WriteSerial with the
  // demo number when the serial number is still 24 zero bytes. True when it wrote it.
  static bool UseDemoSerial();
  static const unsigned char kDemoSerial[24];
  void Mount(int storage);

  // Skin: the operations of the skin engine `skin`.
  void SkinLoad();
  void SkinReload();
  // Shows the "skinexport" notice, then exports the folder skin in use as a package; `result`,
  // when given, says what happened.
  bool SkinExport(SExportResult* result = nullptr);
  // A new picture the caller frees, from the skin in use or the defaults; null when none. The
  // title says how it is finished: null, as decoded; "", flattened onto a 320 x 240 canvas of 24
  // bits per pixel (dithered when on); any other text, a full-screen background with the screen's
  // title bar laid over it, then flattened.
  SDL_Surface* LoadImage(const char* category, const char* name, const char* title);
  static int32_t ParseColor(const char* text);
  void FontColor(const char* category, const char* name, int* red, int* green, int* blue);
  // Blits `picture` centred on the screen and updates it (the export's and the photo browser's
  // notices), then tells noticeShown.
  void ShowCentred(SDL_Surface* picture);
  // Told each time ShowCentred has put a notice on the screen for a moment; the state list looks
  // at the screen there. Empty otherwise.
  std::function<void()> noticeShown;
  // Where F8 writes the package: "" beside the folder skin in use. The state list names a folder
  // here for a moment, so the export is refused before it writes anything.
  std::string exportTarget;
  SKIN_ITEM& SkinItem(const char* category, const char* name);

  SDL_Surface* screen = nullptr;
  // Where a designer's tool is called; empty for the console's shell alone.
  SShellHooks hooks;
  // The window icon, a GIF in memory (the program's entry gives the one embedded in it); none
  // while null.
  const unsigned char* windowIcon = nullptr;
  int windowIconSize = 0;
  SDL_Joystick* joystick = nullptr;
  int buttonReleased = 1;
  uint8_t axisState[32];
  uint8_t heldButton = 0;
  uint32_t nextRepeat = 0;
  bool audioOpen = false;
  int appliedLevel = -1;
  bool swapReverse = false;
  SurfacePtr swapSurface[2];
  unsigned timerInterval = 0;
  uint32_t timerDue = 0;
  unsigned heldTimer = 0;  // the interval HoldTimerUntilInput holds back, or 0
  // The skin in force: its items, colours, credits and menu animation.
  CSkinEngine skin{config, {[this] { systemView.loadLang(); }, [this] { creditsView.loadLang(); }}};

  // The screens, one member per row of viewList.
#define TOVI_VIEW_MEMBER(id, type, member, ...) type member;
  TOVI_VIEW_LIST(TOVI_VIEW_MEMBER)
#undef TOVI_VIEW_MEMBER

  // What the console's devices answer where the desktop has none.
  CDevices devices;
  // What the state list's last reach left for the next one to undo.
  SReachLeftOver reachLeftOver;

  ViewMode lastMovieView = VIEW_MOVIE;
  ViewMode lastMusicView = VIEW_MUSIC;
  ViewMode lastPhotoView = VIEW_PHOTO;
  ViewMode lastEBookView = VIEW_EBOOK;
  ViewMode previousViewMode = VIEW_NONE;
  ViewMode currentViewMode = VIEW_MAIN;

  // The media player on the desktop that the two player models follow, asked in the background.
  CMprisStatus desktopPlayer;
  CBackgroundStatus desktopStatus{&desktopPlayer};
  CMoviePlayer moviePlayer{&desktopStatus};
  CMusicPlayer musicPlayer{&desktopStatus, &devices};
  CEBookReader ebookReader;
  CPhotoViewer photoViewer;

  CView* currentView = nullptr;
  int cpuClock = -1;
  int pendingSound = 999;
  Uint8* wavBuffer[5] = {};

  SConfig config;

  bool bootThreadPending = true;
  // Joined at shutdown so it never outlives the settings it reads.
  SDL_Thread* bootThread = nullptr;
  bool bootScript = false;
  bool terminateEnabled = false;
  ViewMode startViewMode = VIEW_MAIN;

 private:
  void HandleAxis(const SDL_JoyAxisEvent& axis);
  // Passes a (received or synthesised) joystick button event on and keeps the held-button state.
  void PassButton(SDL_Event* event);
  void CheckRepeat();
  void CheckTimer();
  void ApplyMixer();

  // Keeps a save on the main thread and the start-up thread's mixer steps apart.
  std::mutex mixerLock_;
};

extern CMainMenuApp theApp;
