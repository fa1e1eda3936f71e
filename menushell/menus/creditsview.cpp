// TOVI Theme Studio
// CCreditsView: who made the skin in use, with labels the skin can translate.
#include "menus/creditsview.h"

#include <string>

#include "core/mainmenuapp.h"
#include "draw/blit.h"
#include "platform/inifile.h"

namespace {

constexpr int kLineHeight = 15;

}  // namespace

void CCreditsView::loadLang() {
  for (const SSkinKey& label : KeysOf("credits")) {
    const std::string text = INI_ReadText(label.section.c_str(), label.key.c_str(), "");
    texts_[label.section][label.key] = text.empty() ? label.text : text;
  }
}

void CCreditsView::Initialize(bool) {
  body_ = theApp.InScreenFormat(theApp.LoadBackground(VIEW_CREDITS));
}

void CCreditsView::Exitialize(bool) { body_.reset(); }

void CCreditsView::OnDraw(SDL_Surface* screen) {
  int red, green, blue;
  theApp.FontColor("credits", "text", &red, &green, &blue);
  auto print = [&](int x, int y, const std::string& text) {
    theApp.OnPrintMessage(screen, x, y, text.c_str(), red, green, blue);
  };
  if (body_ != nullptr) BlitSurface(body_.get(), nullptr, screen, nullptr);

  const std::string& title = Label("skin", "title");
  print(30, 60, title);
  print(31, 60, title);  // drawn twice, one pixel apart, for a bold heading
  const std::string& author = theApp.skin.creditsAuthor;
  print(15, 75, Label("skin", "author") + " : " + (author.empty() ? "Anonymous" : author));
  int y = 105;
  if (!theApp.skin.creditsModifier.empty()) {
    print(15, 90, Label("skin", "modifier") + " : " + theApp.skin.creditsModifier);
    y = 120;
  }
  for (const std::string& line : theApp.skin.creditsDescription) {
    print(15, y, line);
    y += kLineHeight;
  }
  theApp.Present(screen);
}

void CCreditsView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CCreditsView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button == BTN_MENU) {
    theApp.SwapReverse(true);
    theApp.SetView(VIEW_MAIN);
  } else if (button == BTN_BACK) {
    theApp.SwapReverse(true);
    theApp.SetView(VIEW_SETTING);
  }
}

void CCreditsView::OnJoystickUp(SDL_Surface*, uint8_t) {}
