// TOVI Theme Studio
// CInfomationView: the information screen: software version, model, serial number and the
// legal notice.
#pragma once

#include <string>

#include "core/view.h"
#include "draw/surface.h"

// The first line of the text file `path`, as much of it as `limit` bytes hold; empty when the file
// cannot be read.
std::string ReadVersion(const char* path, size_t limit);

class CInfomationView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

 private:
  SurfacePtr body_;
};
