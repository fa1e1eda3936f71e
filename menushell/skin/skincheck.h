// TOVI Theme Studio
// A skin checked the way the screens will read it: every item it provides, falls back for or
// lacks, pictures against the sizes and sheet layouts the screens cut, its INI files and colour
// keys, texts wider than the room their screen gives them, text colours that do not stand out from
// the pictures under them, and files nothing uses. Shared by `skintool check` and the studio
// itself.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "draw/surface.h"
#include "platform/config.h"
#include "skin/textroom.h"

class CSkinEngine;

namespace tovitheme {
struct ThemeItem;
}

struct SSkinFinding {
  enum class Severity { Warning, Error };
  Severity severity = Severity::Warning;
  std::string file;  // the file concerned, relative to the working directory; "" for the skin
  std::string item;  // catalogue key "category/name" or INI "section/key"; "" when none applies
  std::string reason;
};

// Where the screens take one catalogue picture from.
struct SSkinItemSource {
  enum class Source { Skin, Default, Missing };
  std::string item;  // "category/name"
  Source source = Source::Missing;
  std::string file;  // the file (or package) the picture comes from; "" when missing
};

class CSkinCheck {
 public:
  CSkinCheck();
  ~CSkinCheck();
  // Checks the skin `name` as the settings name it (a folder, or a package named with its
  // extension) under skin/ of the working directory, replacing earlier findings. "" checks the
  // default pictures alone.
  void Run(const std::string& name);

  const std::vector<SSkinFinding>& Findings() const { return findings_; }
  bool HasErrors() const;
  // Every picture of the catalogue with where the screens take it from, in catalogue order.
  const std::vector<SSkinItemSource>& Sources() const { return sources_; }

  // One line per finding: "error|warning: file: item: reason", leaving out an empty file or item.
  void WriteLines(std::FILE* out) const;
  // The findings as a JSON array of objects {severity, file, item, reason}.
  void WriteJson(std::FILE* out) const;

 private:
  // One picture found for an item, with its size.
  struct SFound {
    std::string file;
    int width = 0;
    int height = 0;
  };

  void Add(SSkinFinding::Severity severity, const std::string& file, const std::string& item,
           const std::string& reason);
  void Error(const std::string& file, const std::string& item, const std::string& reason) {
    Add(SSkinFinding::Severity::Error, file, item, reason);
  }
  void Warn(const std::string& file, const std::string& item, const std::string& reason) {
    Add(SSkinFinding::Severity::Warning, file, item, reason);
  }

  // A skin name that names nothing, with the names it may have meant.
  void ReportMissingSkin(const std::string& name);
  // The package's index and its INI entries; false when the index is refused.
  bool ReadPackage();
  // The skin's INI file `config` ("skin", "system", "credits") from `data`, shown as `file`.
  void CheckIni(const char* config, const std::string& file, const std::string& data);
  // The values of skin.ini that must be numbers or colours.
  void CheckSkinValue(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value);
  // Where the screens take item (category, name) from, and whether it fits the screens.
  void CheckPicture(const tovitheme::ThemeItem& item);
  // Problems of a picture of w x h as item, with the skin's frame counts for icon sheets.
  std::vector<std::string> Problems(const tovitheme::ThemeItem& item, int w, int h) const;
  // The skin's own common/title when every screen lays a title bar of its own over it.
  void CheckHiddenTitle();
  // Files of a folder skin that no item uses.
  void CheckUnusedFiles();
  // Every text of system.ini and credits.ini, the credits of skin.ini and the names the system
  // settings screen lists, measured against their rooms (skin/textroom.h).
  void CheckTexts();
  // `text` of [item] in `file` against `room`: an error when it is wider (`severity` for names of
  // other skins).
  void CheckRoom(const std::string& file, const std::string& item, const std::string& text,
                 TextRoom room, SSkinFinding::Severity severity = SSkinFinding::Severity::Error);
  // Each text colour against the pixels of the pictures it is drawn over.
  void CheckContrast();
  // The file to name for skin.ini: the folder's, the package's entry, or "" with no skin.
  std::string SkinIniShown() const;

  // The greatest frame count skin.ini gives the icon menu of `category`; 1 for other pictures.
  int FramesOf(const tovitheme::ThemeItem& item) const;
  bool Own(const std::string& key) const { return own_.count(key) > 0; }

  std::vector<SSkinFinding> findings_;
  std::vector<SSkinItemSource> sources_;

  std::string name_;
  std::string path_;  // the skin as a path relative to the working directory, "" for none
  bool package_ = false;
  // Frame counts of the icon menus as the engine reads them, unless skin.ini is unreadable.
  bool framesKnown_ = true;
  int mainFrames_ = 1;
  int settingFrames_ = 1;
  // The skin read as the screens read it, which finds every picture through its fallbacks.
  SConfig config_;
  std::unique_ptr<CSkinEngine> engine_;
  // The skin's own pictures that decode, by "category/name".
  std::map<std::string, SFound> own_;
  // Files of a folder skin that the screens open.
  std::set<std::string> used_;
  // The text of system.ini and credits.ini as found, with the file to name; absent when the skin
  // has none, and unreadable when the file is no text.
  struct SConfigText {
    std::string file;
    std::string data;
    bool readable = true;
  };
  std::map<std::string, SConfigText> texts_;
};
