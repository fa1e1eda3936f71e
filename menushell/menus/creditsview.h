// TOVI Theme Studio
// CCreditsView: who made the skin in use, with labels the skin can translate.
#pragma once

#include <map>
#include <string>

#include "core/view.h"
#include "draw/surface.h"
#include "skin/skinkeys.h"

// A label of the credits screen that credits.ini may translate: key `key` of `section`.

class CCreditsView : public CView {
 public:
  void Initialize(bool refresh) override;
  void Exitialize(bool refresh) override;
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnJoystickUp(SDL_Surface* screen, uint8_t button) override;

  // Reads the labels from the INI file that is current (the skin's credits.ini), each falling back
  // to its English default; with no file open every label takes its default.
  void loadLang();

  // Label `key` of `section`, as the last loadLang left it.
  const std::string& Label(const char* section, const char* key) { return texts_[section][key]; }

 private:
  SurfacePtr body_;
  std::map<std::string, std::map<std::string, std::string>> texts_;
};
