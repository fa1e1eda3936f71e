// TOVI Theme Studio
// CPhotoImageView: the photo display — the picture through the photo viewing engine, with paging,
// zoom, rotation, comic reading and scrolling, and the photo menu of eight buttons.
#pragma once

#include "core/view.h"
#include "draw/surface.h"

class CPhotoImageView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnTimerProc(SDL_Surface* screen) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

  SurfacePtr menuImage;
  SurfacePtr buttonImage;
  bool menuOpen = false;
  int menuItem = 0;  // kept between visits
  bool showStatus = false;

 private:
  void PressClosed(SDL_Surface* screen, uint8_t button);
  void PressOpen(SDL_Surface* screen, uint8_t button);
  // Carries out the selected menu item.
  void Execute();
  void Leave(ViewMode id);
  void DrawMenu(SDL_Surface* screen);
};
