// TOVI Theme Studio
// CUSBView: the USB mode screen, where the user picks the storage a computer sees and then
// shows it as connected.
#pragma once

#include "browse/dirlist.h"
#include "browse/listctrl.h"
#include "core/view.h"
#include "draw/surface.h"

class CUSBView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;
  // Between the two storages, going round.
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;

  CListCtrl list;
  // The storage root level with two entries: cursor 0 the SD card, 1 the internal storage. The
  // cursor is kept between visits.
  SViewInfomation view{0, 2, 0, 0};
  bool connected = false;

 private:
  void Leave(ViewMode to);

  SurfacePtr body_;
  SDirInfomation roots_;  // the root level lists nothing; the control only needs a listing
};
