// TOVI Theme Studio
// CSkinEngine: loading a skin, finding its pictures through the fallbacks, its colours.
#include "skin/skinengine.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "draw/blit.h"
#include "draw/drawobserver.h"
#include "draw/surface.h"
#include "platform/inifile.h"
#include "skin/dither.h"
#include "skin/picturefile.h"
#include "skin/skinexport.h"
#include "skin/skinfiles.h"
#include "skin/skinkeys.h"
#include "skin/skinpackage.h"
#include "text/FontDisplay.h"
#include "text/codeconv.h"

namespace {

// Drawn titles end at this column, 6 pixels per byte of the title.
constexpr int kTitleRight = 308;
constexpr int kTitleTop = 10;

void ResetAnimation(SMenuAnimation* animation) {
  animation->maxFrames = 1;
  std::fill(std::begin(animation->frames), std::end(animation->frames), 1);
}

// A number of skin.ini brought into its row's range.
int ReadNumber(const SSkinIniKey& row, int number) {
  const int value = INI_ReadInt(row.section, KeyName(row, number).c_str(), row.fallback);
  return row.least <= row.most ? std::clamp(value, row.least, row.most) : value;
}

// A black 320 x 240 canvas with bytes red, green, blue in this order.
SurfacePtr Canvas() {
  return SurfacePtr(SDL_CreateRGBSurface(SDL_SWSURFACE, kScreenWidth, kScreenHeight, 24, 0x0000FF,
                                         0x00FF00, 0xFF0000, 0));
}

// An opaque picture of the canvas's size and pixel layout: a blit onto a canvas would copy it
// byte for byte.
bool IsCanvasAlready(const SDL_Surface* picture) {
  return picture->w == kScreenWidth && picture->h == kScreenHeight &&
         HasRgbMasks(picture->format, false) &&
         (picture->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY)) == 0;
}

// `picture` blitted onto a new canvas; the picture itself when no canvas can be had or when it
// already is one.
SurfacePtr Flatten(SurfacePtr picture) {
  if (IsCanvasAlready(picture.get())) return picture;
  SurfacePtr canvas = Canvas();
  if (canvas == nullptr) return picture;
  FillRect(canvas.get(), nullptr, 0);
  BlitSurface(picture.get(), nullptr, canvas.get(), nullptr);
  return canvas;
}

void DrawTitle(SDL_Surface* picture, const char* title) {
  uint16_t* units = OnUTF8ToUnicode(title, 0);
  if (units == nullptr) return;
  const int x = kTitleRight - 6 * static_cast<int>(std::strlen(title));
  DrawText(picture, x, kTitleTop, units, -1, 255, 255, 255);
  std::free(units);
}

}  // namespace

CSkinEngine::CSkinEngine(SConfig& config, STextReaders readers)
    : config_(config), readers_(std::move(readers)) {}

void CSkinEngine::Reset() {
  creditsAuthor = "Lumbrook Holdings";
  creditsModifier.clear();
  creditsDescription.assign(1, "TOVI Default Skin");
  // Every item, also those a package named outside the catalogue: an offset kept from another
  // package would decode this one's bytes at a place that means nothing in it.
  for (auto& [category, names] : items) {
    for (auto& [name, item] : names) item.Clear();
  }
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    Item(row->category, row->name);
  }
  for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
    colors[row->category][row->name] = row->color;
  }
  ResetAnimation(&mainAnimation);
  ResetAnimation(&settingAnimation);
  ReadConfigItem("system");
  ReadConfigItem("credits");
}

void CSkinEngine::Load() {
  Reset();
  package_ = false;
  if (!config_.skinUse) return;
  const std::string path = SkinPath(config_.skinName);
  if (IsFolder(path)) {
    LoadFolder();
  } else {
    package_ = true;
    LoadPackage(path);
  }
}

void CSkinEngine::Reload() {
  if (!config_.skinUse) return;
  const std::string path = SkinPath(config_.skinName);
  if (IsFolder(path)) return;
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || status.st_mtime != packageTime_ ||
      status.st_size != packageSize_) {
    Load();
  }
}

void CSkinEngine::LoadFolder() {
  for (const char* name : skinConfigList) {
    INI_Open(SkinConfigPath(config_.skinName, name).c_str());
    ReadConfigItem(name);
    INI_Close();
  }
  if (LoadSkinPicture(config_.skinName, "common", "body") != nullptr) {
    Item("common", "body").MarkFolderOwn();
  }
}

void CSkinEngine::LoadPackage(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) == 0) {
    packageTime_ = status.st_mtime;
    packageSize_ = status.st_size;
  } else {
    packageTime_ = 0;
    packageSize_ = -1;
  }
  std::vector<SPackageEntry> entries;
  if (!CSkinPackage::ReadIndex(path, &entries)) {
    config_.skinUse = false;
    return;
  }
  for (const SPackageEntry& entry : entries) {
    Item(entry.category.c_str(), entry.name.c_str())
        .SetPackageData(static_cast<int32_t>(entry.offset), static_cast<int32_t>(entry.size));
  }

  bool skinIni = false;
  for (const char* name : skinConfigList) {
    const SKIN_ITEM& item = Item("config", name);
    if (!item.HasOwnData()) continue;
    std::vector<uint8_t> data;
    if (!CSkinPackage::ReadData(path, item.offset, item.size, &data)) {
      // Whatever the earlier entries set goes back to the defaults with the flag off.
      config_.skinUse = false;
      Load();
      return;
    }
    INI_Open_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    ReadConfigItem(name);
    INI_Close();
    if (std::strcmp(name, "skin") == 0) skinIni = true;
  }
  if (!skinIni) {
    creditsAuthor.clear();
    creditsDescription.assign(1, config_.skinName);
  }
}

void CSkinEngine::ReadConfigItem(const char* name) {
  if (std::strcmp(name, "skin") == 0) {
    ReadSkinIni();
  } else if (std::strcmp(name, "system") == 0) {
    if (readers_.system) readers_.system();
  } else if (readers_.credits) {
    readers_.credits();
  }
}

void CSkinEngine::ReadSkinIni() {
  creditsDescription.clear();
  int lines = 0;
  for (const SSkinIniKey* row = skinIniList; row->section != nullptr; ++row) {
    SMenuAnimation& animation =
        std::strcmp(row->section, "main") == 0 ? mainAnimation : settingAnimation;
    switch (row->value) {
      case SkinIniValue::Author:
        creditsAuthor = INI_ReadText(row->section, row->key, "");
        break;
      case SkinIniValue::Modifier:
        creditsModifier = INI_ReadText(row->section, row->key, "");
        break;
      case SkinIniValue::Lines:
        lines = ReadNumber(*row, 1);
        break;
      case SkinIniValue::Description:
        // Keys have two digits; a count beyond them (a typo, or a hostile package) must not make
        // the loader spin through billions of empty lines.
        for (int i = 1; i <= lines && i <= row->count; ++i) {
          creditsDescription.push_back(INI_ReadText(row->section, KeyName(*row, i).c_str(), ""));
        }
        break;
      case SkinIniValue::IconFrames:
        for (int i = 1; i <= row->count && i <= 8; ++i) {
          animation.frames[i - 1] = ReadNumber(*row, i);
          animation.maxFrames = std::max(animation.maxFrames, animation.frames[i - 1]);
        }
        break;
      case SkinIniValue::IconLoops:
        for (int i = 1; i <= row->count && i <= 8; ++i)
          animation.loops[i - 1] = ReadNumber(*row, i);
        break;
      case SkinIniValue::IconDelay:
        animation.delay = ReadNumber(*row, 1);
        break;
    }
  }
  for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
    const std::string key = std::string(row->name) + "color";
    const int32_t color = ParseColor(INI_ReadText(row->category, key.c_str(), ""));
    if (color >= 0) colors[row->category][row->name] = color;
  }
}

SurfacePtr CSkinEngine::LoadPicture(const char* category, const char* name, Finish finish,
                                    const char* title, SPictureSource* source) {
  const bool titled = finish == Finish::Titled;
  SPictureSource found;
  // What was refused is worth its look at each file name when someone asks, or watches.
  const bool detail = source != nullptr || CDrawObserver::Watching();
  SurfacePtr picture = FindPicture(category, name, titled ? title : nullptr, &found, detail);
  if (source != nullptr) *source = std::move(found);
  if (picture != nullptr && titled) LayTitleBar(picture.get(), category, name);
  if (picture == nullptr || finish == Finish::AsDecoded) return picture;
  return Finished(std::move(picture));
}

SurfacePtr CSkinEngine::FindPicture(const char* category, const char* name, const char* title,
                                    SPictureSource* source, bool detail) {
  using From = SPictureSource::From;
  *source = SPictureSource();
  SurfacePtr picture = LoadOwnPicture(category, name, source, detail);
  SPictureNote note;
  note.source = source;
  note.skinInUse = config_.skinUse;
  if (picture != nullptr) NotePicture(picture.get(), category, name, note);
  // A common background standing in keeps its own label: the item asked for is told beside it.
  note.standsFor = std::string(category) + "/" + name;
  if (picture == nullptr && title != nullptr && config_.skinUse &&
      Item("common", "body").HasOwnData()) {
    SPictureSource body;
    picture = FindPicture("common", "body", nullptr, &body, false);
    if (picture != nullptr) {
      source->from = body.FromSkin() ? From::SkinBody : body.from;
      source->file = body.file;
      NotePicture(picture.get(), "common", "body", note);
    }
  }
  if (picture == nullptr) {
    picture = LoadDefaultPicture(category, name);
    if (picture != nullptr) {
      source->from = From::Default;
      source->file = ShownPath(DefaultPicturePath(category, name));
      note.standsFor.clear();
      NotePicture(picture.get(), category, name, note);
    }
  }
  if (picture == nullptr && title != nullptr) {
    SPictureSource body;
    picture = FindPicture("common", "body", nullptr, &body, false);
    if (picture != nullptr) {
      source->from = body.FromSkin() ? From::SkinBody : From::TitledBody;
      source->file = body.file;
      // Before the title is written: a new note forgets what was drawn into the picture.
      NotePicture(picture.get(), "common", "body", note);
      DrawTitle(picture.get(), title);
    }
  }
  return picture;
}

SurfacePtr CSkinEngine::LoadOwnPicture(const char* category, const char* name,
                                       SPictureSource* source, bool detail) {
  if (!config_.skinUse) return nullptr;
  SurfacePtr picture;
  if (package_) {
    const SKIN_ITEM& item = Item(category, name);
    if (!item.HasOwnData()) return nullptr;
    const std::string path = SkinPath(config_.skinName);
    std::string problem;
    picture = LoadPictureAt(path, item.offset, item.size, &problem);
    if (picture == nullptr) {
      source->refused.emplace_back(ShownPath(path), "the entry does not decode (" + problem + ")");
      return nullptr;
    }
    source->from = SPictureSource::From::PackageEntry;
    source->file = ShownPath(path);
  } else {
    std::string path;
    SSkinFileSearch search;
    picture = LoadSkinPicture(config_.skinName, category, name, &path, detail ? &search : nullptr);
    for (auto& [file, why] : search.refused) {
      source->refused.emplace_back(ShownPath(file), "does not decode (" + why + ")");
    }
    for (const std::string& file : search.hidden) source->hidden.push_back(ShownPath(file));
    if (picture == nullptr) return nullptr;
    source->from = SPictureSource::From::SkinFile;
    source->file = ShownPath(path);
  }
  return picture;
}

SurfacePtr CSkinEngine::FlatOwnPicture(SurfacePtr own, const char* category, const char* name) {
  NotePicture(own.get(), category, name);
  return Finished(std::move(own));
}

void CSkinEngine::LayTitleBar(SDL_Surface* picture, const char* category, const char* name) {
  // The music player's background has a title bar of its own.
  const char* barName = std::strcmp(name, "player") == 0 ? "playertitle" : "title";
  SurfacePtr bar = LoadPicture(category, barName);
  if (bar == nullptr) bar = LoadPicture("common", "title");
  if (bar != nullptr) BlitSurface(bar.get(), nullptr, picture, nullptr);
}

SurfacePtr CSkinEngine::Finished(SurfacePtr picture) {
  if (config_.skinDither) {
    // Palette pictures are dithered as the 24-bit canvas they are flattened onto.
    if (picture->format->BytesPerPixel == 1) picture = Flatten(std::move(picture));
    Dither565(picture.get());
  }
  return Flatten(std::move(picture));
}

SKIN_ITEM& CSkinEngine::Item(const char* category, const char* name) {
  return items[category][name];
}

void CSkinEngine::FontColor(const char* category, const char* name, int* red, int* green,
                            int* blue) {
  const int32_t color = colors[category][name];  // an unknown slot is kept as black
  NoteColour(category, name, color);
  *red = (color >> 16) & 0xFF;
  *green = (color >> 8) & 0xFF;
  *blue = color & 0xFF;
}

bool CSkinEngine::Export(const std::string& target, SExportResult* result) {
  return CSkinExport(this).Run(target, result);
}

bool CSkinEngine::ExportRefused(const std::string& target, SExportResult* result) {
  *result = CSkinExport(this).Planned(target);
  return result->Refused();
}
