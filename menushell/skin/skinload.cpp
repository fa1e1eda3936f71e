// TOVI Theme Studio
// CMainMenuApp::SkinLoad and SkinReload: put the configured skin, folder or package, into force.
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/mainmenuapp.h"
#include "platform/inifile.h"

namespace {

// Resets the skin state to built-in values, then lays the configured skin over it. SkinLoad hands
// a package to LoadSkinPackage but reads a folder itself, with one INI file open at a time, so the
// order of opening, reading and closing matters. SkinReload runs SkinLoad again when the package
// file has changed on disk.
constexpr int kMaxDescriptionLines = 99;
const char* const kBodyExtensions[] = {"gif", "png", "jpg", "jpeg", "bmp", "pcx"};

void ResetAnimation(SMenuAnimation* animation) {
  // ReadAnimation only ever raises maxFrames, so without this reset a larger count from the
  // previous skin would stay.
  animation->maxFrames = 1;
  std::fill(std::begin(animation->frames), std::end(animation->frames), 1);
}

// Frames, loops and delay of one icon menu from the section of the current INI file.
void ReadAnimation(const char* section, SMenuAnimation* animation) {
  char key[16];
  for (int i = 0; i < 8; ++i) {
    // Icons count from 1 in the file and from 0 in the arrays: frames[0] comes from "icon01frame".
    std::snprintf(key, sizeof(key), "icon%02dframe", i + 1);
    animation->frames[i] = INI_ReadInt(section, key, 1);
    animation->maxFrames = std::max(animation->maxFrames, animation->frames[i]);
    std::snprintf(key, sizeof(key), "icon%02dloop", i + 1);
    animation->loops[i] = INI_ReadInt(section, key, 0);
  }
  animation->delay = INI_ReadInt(section, "icondelay", 300);
}

bool IsFolder(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// Needs skin.ini open and the default colours already set, since it overwrites only those the file
// gives.
void CMainMenuApp::ReadSkinIni() {
  creditsAuthor = INI_ReadText("credits", "author", "");
  creditsModifier = INI_ReadText("credits", "modifier", "");
  const int lines = INI_ReadInt("credits", "line", 0);
  creditsDescription.clear();
  char key[16];
  // Keys have two digits; a count beyond them (a typo, or a hostile package) must not make the
  // loader spin through billions of empty lines.
  for (int i = 1; i <= lines && i <= kMaxDescriptionLines; ++i) {
    std::snprintf(key, sizeof(key), "desc%02d", i);
    creditsDescription.push_back(INI_ReadText("credits", key, ""));
  }
  ReadAnimation("main", &mainAnimation);
  ReadAnimation("setting", &settingAnimation);
  for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
    const std::string key = std::string(row->name) + "color";
    const int32_t color = ParseColor(INI_ReadText(row->category, key.c_str(), ""));
    // A negative result leaves the colour from colorList in force.
    if (color >= 0) skinColors[row->category][row->name] = color;
  }
}

void CMainMenuApp::SkinLoad() {
  creditsAuthor = "Lumbrook Holdings";
  creditsModifier.clear();
  creditsDescription.assign(1, "TOVI Default Skin");
  // Offsets of the previous skin must go, or LoadImage would look for its data inside the new one.
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    SkinItem(row->category, row->name).offset = 0;
  }
  for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
    skinColors[row->category][row->name] = row->color;
  }
  ResetAnimation(&mainAnimation);
  ResetAnimation(&settingAnimation);
  systemView.loadLang();
  creditsView.loadLang();

  if (!config.skinUse) return;
  const std::string path = "./skin/" + config.skinName;
  // Whatever is not a folder takes the package path, a name that does not exist included.
  if (!IsFolder(path)) {
    LoadSkinPackage(path);
    return;
  }
  INI_Open((path + "/skin.ini").c_str());
  ReadSkinIni();
  INI_Close();
  INI_Open((path + "/system.ini").c_str());
  systemView.loadLang();
  INI_Close();
  INI_Open((path + "/credits.ini").c_str());
  creditsView.loadLang();
  INI_Close();

  for (const char* extension : kBodyExtensions) {
    const std::string body = path + "/imgcommon/body." + extension;
    // The picture is decoded only to prove that it can be, then freed; the mark of 1 tells
    // LoadImage that the skin has its own background.
    if (SDL_Surface* picture = IMG_Load(body.c_str())) {
      SkinItem("common", "body").offset = 1;
      SDL_FreeSurface(picture);
      break;
    }
  }
}

void CMainMenuApp::SkinReload() {
  if (!config.skinUse) return;
  const std::string path = "./skin/" + config.skinName;
  if (IsFolder(path)) return;
  struct stat status;
  // The size is compared too because st_mtime counts whole seconds, so two writes within one
  // second can share a time. A failed stat also leads to a full load.
  if (stat(path.c_str(), &status) != 0 || status.st_mtime != skinPackageTime ||
      status.st_size != skinPackageSize) {
    SkinLoad();
  }
}
