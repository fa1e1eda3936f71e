// TOVI Theme Studio
// CInfomationView: the information screen: software version, model, serial number and the
// legal notice.
#include "menus/infomationview.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/mainmenuapp.h"
#include "core/screenareas.h"
#include "glyphbank/glyphbank.h"
#include "menus/devicescreen.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

const char kVersionFile[] = "version";
// Far more than a line of the screen holds; the rest of a longer file is never read.
constexpr size_t kVersionLimit = 255;
constexpr int kValueX = 70;
// The version ends before the panel's right edge.
constexpr int kVersionWidth = 305 - kValueX;

constexpr int kNoticeX = 15;
constexpr int kNoticeY = 130;
constexpr int kNoticePitch = 15;
// The first line opens with the copyright sign in a cell of its own.
const char kNoticeMark[] = "\xC2\xA9";
constexpr int kNoticeTextX = 27;
const char* const noticeList[6] = {
    "2026 the TOVI Theme Studio authors.",
    "This studio shows skins for the TOVI Q500 as",
    "the console would; it is no part of the console",
    "and is not made by its maker. Skins, their",
    "pictures and texts belong to their authors.",
    "Fonts and libraries: see the notices folder.",
};

// How many of the units of `text` fit into `width` pixels of the glyph font.
int UnitsThatFit(const uint16_t* text, int width) {
  int used = 0, count = 0;
  for (; text[count] != 0; ++count) {
    uint16_t rows[12];
    int height = 0, advance = 0;
    GetFont(text[count], rows, &height, &advance);
    if (used + advance > width) break;
    used += advance;
  }
  return count;
}

}  // namespace

std::string ReadVersion(const char* path, size_t limit) {
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return "";
  std::vector<char> buffer(limit);
  const size_t got = std::fread(buffer.data(), 1, limit, file);
  std::fclose(file);
  std::string line(buffer.data(), got);
  const size_t end = line.find_first_of("\r\n");
  if (end != std::string::npos) line.resize(end);
  // A zero byte ends the text as it would end a C string.
  return line.c_str();
}

void CInfomationView::Initialize(bool) {
  body_ = theApp.InScreenFormat(theApp.LoadBackground(VIEW_INFOMATION));
}

void CInfomationView::Exitialize(bool) { body_.reset(); }

void CInfomationView::OnDraw(SDL_Surface* screen) {
  int red, green, blue;
  theApp.FontColor("info", "text", &red, &green, &blue);
  auto print = [&](int x, int y, const char* text) {
    theApp.OnPrintMessage(screen, x, y, text, static_cast<uint8_t>(red),
                          static_cast<uint8_t>(green), static_cast<uint8_t>(blue));
  };

  BlitAt(body_.get(), nullptr, screen, 0, 0);
  print(15, 60, "VERSION");
  print(15, 80, "MODEL");
  print(15, 100, "S/N");

  const std::string version = ReadVersion(kVersionFile, kVersionLimit);
  if (uint16_t* units = OnUTF8ToUnicode(version.c_str(), 0)) {
    DrawText(screen, kValueX, 60, units, UnitsThatFit(units, kVersionWidth),
             static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue));
    std::free(units);
  }
  print(kValueX, 80, "TOVI - Q500");

  print(kNoticeX, kNoticeY, kNoticeMark);
  for (int i = 0; i < 6; ++i) {
    print(i == 0 ? kNoticeTextX : kNoticeX, kNoticeY + kNoticePitch * i, noticeList[i]);
  }
  theApp.Present(screen);

  unsigned char serial[kSerialLength];
  theApp.ReadSerial(serial);
  char text[kSerialTextSize];
  FormatSerial(serial, text);
  print(kValueX, 100, text);
  theApp.Present(screen);
}

void CInfomationView::OnProc(SDL_Surface* screen, SDL_Event* event) { Dispatch(screen, event); }

void CInfomationView::OnJoystickDown(SDL_Surface*, uint8_t button) {
  if (button != BTN_MENU && button != BTN_BACK) return;
  theApp.SwapReverse(true);
  theApp.SetView(button == BTN_MENU ? VIEW_MAIN : VIEW_SETTING);
}

void CInfomationView::OnJoystickUp(SDL_Surface*, uint8_t) {}
