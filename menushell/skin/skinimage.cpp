// TOVI Theme Studio
// CMainMenuApp::LoadImage: a skin picture with every fallback, title bars and the full-screen
// finish.
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/mainmenuapp.h"
#include "skin/dither.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

// Finds a picture for a menu item by falling back from the skin to the default files, then
// finishes it for the screen. LoadImage calls itself with a null title to fetch backgrounds and
// title bars, which come back without bar or finish. Each step that replaces a surface frees the
// old one, and the caller owns the one returned.
const char* const kFolderExtensions[] = {"gif", "png", "jpg", "jpeg", "bmp", "pcx"};

std::string SkinPath(const std::string& skin) { return "./skin/" + skin; }

SDL_Surface* LoadFromPackage(const std::string& package, int32_t offset) {
  SDL_RWops* stream = SDL_RWFromFile(package.c_str(), "rb");
  if (stream == nullptr) return nullptr;
  if (SDL_RWseek(stream, offset, RW_SEEK_SET) != offset) {
    SDL_RWclose(stream);
    return nullptr;
  }
  // The 1 makes SDL_image close the stream, on failure too; only the failed seek has to close it
  // by hand.
  return IMG_Load_RW(stream, 1);
}

SDL_Surface* LoadFromFolder(const std::string& skin, const char* category, const char* name) {
  for (const char* extension : kFolderExtensions) {
    const std::string path = SkinPath(skin) + "/img" + category + "/" + name + "." + extension;
    if (SDL_Surface* picture = IMG_Load(path.c_str())) return picture;
  }
  return nullptr;
}

// A black 320 x 240 canvas with bytes red, green, blue in this order.
SDL_Surface* Canvas() {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
}

// Blits `picture` onto a new canvas and frees it; keeps the picture when no canvas can be had.
SDL_Surface* Flatten(SDL_Surface* picture) {
  SDL_Surface* canvas = Canvas();
  if (canvas == nullptr) return picture;
  SDL_FillRect(canvas, nullptr, 0);
  SDL_BlitSurface(picture, nullptr, canvas, nullptr);
  SDL_FreeSurface(picture);
  return canvas;
}

void DrawTitle(SDL_Surface* picture, const char* title) {
  uint16_t* units = OnUTF8ToUnicode(title, 0);
  if (units == nullptr) return;
  // Longer titles start further left: 5 bytes give x = 278, 10 bytes give 248.
  const int x = 308 - 6 * static_cast<int>(std::strlen(title));
  DrawText(picture, x, 10, units, -1, 255, 255, 255);
  std::free(units);
}

}  // namespace

SDL_Surface* CMainMenuApp::LoadImage(const char* category, const char* name, const char* title) {
  // An empty title is not a null one: it gets no bar or text but still the finish at the end.
  const bool has_title = title != nullptr && title[0] != '\0';
  SDL_Surface* picture = nullptr;

  if (config.skinUse) {
    const int32_t offset = SkinItem(category, name).offset;
    // Only a positive offset can name package data; when that gives no picture, the folder is
    // tried as well.
    if (offset > 0) picture = LoadFromPackage(SkinPath(config.skinName), offset);
    if (picture == nullptr) picture = LoadFromFolder(config.skinName, category, name);
  }
  // The skin's own body goes before the item's default picture, so a screen the skin has no file
  // for keeps the skin's background. No title text is drawn in this case.
  if (picture == nullptr && has_title && config.skinUse && SkinItem("common", "body").offset > 0) {
    picture = LoadImage("common", "body", nullptr);
  }
  if (picture == nullptr) {
    const std::string path = std::string("./root/image/img") + category + "/" + name + ".png";
    picture = IMG_Load(path.c_str());
  }
  if (picture == nullptr && has_title) {
    picture = LoadImage("common", "body", nullptr);
    if (picture != nullptr) DrawTitle(picture, title);
  }
  if (picture != nullptr && has_title) {
    SDL_Surface* bar =
        LoadImage(category, std::strcmp(name, "player") == 0 ? "playertitle" : "title", nullptr);
    if (bar == nullptr) bar = LoadImage("common", "title", nullptr);
    if (bar != nullptr) {
      SDL_BlitSurface(bar, nullptr, picture, nullptr);
      SDL_FreeSurface(bar);
    }
  }
  if (picture == nullptr || title == nullptr) return picture;

  if (config.skinDither) {
    // One-byte pixels are palette indexes, not colours, so they become 24-bit before dithering.
    if (picture->format->BytesPerPixel == 1) picture = Flatten(picture);
    Dither565(picture);
  }
  return Flatten(picture);
}
