// TOVI Theme Studio
// CSkinEngine: the skin in force and every rule that reads it — loading a skin from a folder or a
// package, finding a picture through its fallbacks, the text colours, the credits and the icon
// animation a skin sets, and exporting a folder skin as a package. It needs nothing of the
// application but the settings, so tools and tests can read a skin with it alone.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "draw/picturesource.h"
#include "draw/surface.h"
#include "platform/config.h"
#include "skin/skincatalog.h"
#include "skin/skinkeys.h"

struct SExportResult;

// Animation values of one icon menu, as a skin sets them.
struct SMenuAnimation {
  int maxFrames = 0;  // greatest frame count of the eight icons
  int frames[8] = {};
  int loops[8] = {};  // rounds to play; 0 or less: endless
  int delay = 0;      // ms between frames
};

using SkinItemTable = std::map<std::string, std::map<std::string, SKIN_ITEM>>;
using SkinColorTable = std::map<std::string, std::map<std::string, int32_t>>;

class CSkinEngine {
 public:
  // Readers of the texts a skin translates. Each reads its screen's labels from the INI file that
  // is current (the skin's system.ini or credits.ini), or takes the defaults when none is open.
  struct STextReaders {
    std::function<void()> system;
    std::function<void()> credits;
  };

  // What a picture request asks for besides the picture.
  enum class Finish {
    AsDecoded,  // the picture as found, in its own format
    Flat,       // flattened onto a 320 x 240 canvas of 24 bits per pixel, dithered when on
    Titled,     // a full-screen background: the screen's title bar laid over it, then as Flat
  };

  // What a skin.ini may ask for (skin/skinkeys.h).
  static constexpr int kMaxDescriptionLines = ::kMaxDescriptionLines;
  static constexpr int kMaxIconFrames = ::kMaxIconFrames;
  static constexpr int kMaxIconDelay = ::kMaxIconDelay;

  // `config` names the skin in use ([skin] use and name) and says whether to dither; loading a
  // package that cannot be read clears its skinUse.
  CSkinEngine(SConfig& config, STextReaders readers);
  CSkinEngine(const CSkinEngine&) = delete;
  CSkinEngine& operator=(const CSkinEngine&) = delete;

  // Resets every skin value to its default, then reads the skin in use, folder or package.
  void Load();
  // Loads again when the skin in use is a package that changed on disk since the last load.
  void Reload();
  // Writes the folder skin in use as "<name>.vqs" beside it, or as `target` when one is given;
  // false when refused or not written whole, an existing package then being left as it was.
  // `result`, when given, says which.
  bool Export(const std::string& target = "", SExportResult* result = nullptr);
  // Whether Export would refuse `target` now, with nothing read or written; `result` gets the
  // package's path and the refusal (Written when the export would go ahead).
  bool ExportRefused(const std::string& target, SExportResult* result);

  // A new picture of the item from the skin in use or the defaults, finished as asked; null when
  // there is none. `title` (UTF-8, not empty) is drawn when only the common background is found.
  // `source`, when given, says where the picture came from.
  SurfacePtr LoadPicture(const char* category, const char* name, Finish finish = Finish::AsDecoded,
                         const char* title = "", SPictureSource* source = nullptr);
  // The fallbacks alone, every picture request runs them: the skin's own picture of the item (a
  // package entry, or the folder's files in the order of pictureExtensionList); for a full-screen
  // background (`title` given) the skin's own common/body; the default picture; for a background
  // again, the default common/body with `title` written on it. The picture as decoded, before any
  // title bar is laid over it; `source` (never null) says where it came from and, with `detail`,
  // which of the skin's files were refused or hidden (which costs a look at each file name).
  SurfacePtr FindPicture(const char* category, const char* name, const char* title,
                         SPictureSource* source, bool detail = true);

  // What LoadPicture gives with Finish::Flat when the skin in use is a folder with a picture of
  // its own for the item, made from `own`, that picture as decoded (an export has it in hand).
  SurfacePtr FlatOwnPicture(SurfacePtr own, const char* category, const char* name);

  // The item table's record for (category, name), created empty when absent.
  SKIN_ITEM& Item(const char* category, const char* name);
  // The colour of slot (category, name); a slot nobody set is black from then on.
  void FontColor(const char* category, const char* name, int* red, int* green, int* blue);

  const SConfig& config() const { return config_; }

  SkinItemTable items;
  SkinColorTable colors;
  std::string creditsAuthor;
  std::string creditsModifier;
  std::vector<std::string> creditsDescription;
  SMenuAnimation mainAnimation;
  SMenuAnimation settingAnimation;

 private:
  void Reset();
  void LoadFolder();
  // Clears the skin in use when the package is refused.
  void LoadPackage(const std::string& path);
  // Reads the skin.ini keys from the INI file that is current.
  void ReadSkinIni();
  // The reader of configuration item `name` ("skin", "system", "credits").
  void ReadConfigItem(const char* name);

  // Step 1 of a picture request: the item from the package or the folder of the skin in use.
  SurfacePtr LoadOwnPicture(const char* category, const char* name, SPictureSource* source,
                            bool detail);
  // The title bar of the screen whose background is (category, name), laid over `picture`.
  void LayTitleBar(SDL_Surface* picture, const char* category, const char* name);
  // Dithers when on, then flattens onto a canvas.
  SurfacePtr Finished(SurfacePtr picture);

  SConfig& config_;
  STextReaders readers_;
  // The skin in use is a package (else a folder, or none).
  bool package_ = false;
  // The package file as the last load found it, so a changed package is loaded again.
  time_t packageTime_ = 0;
  off_t packageSize_ = 0;
};
