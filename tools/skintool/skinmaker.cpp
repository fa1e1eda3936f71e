// TOVI Theme Studio
// CSkinMaker: a new folder skin, complete from the start.
#include "skinmaker.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/atomicfile.h"
#include "platform/config.h"
#include "pngout.h"
#include "skin/manifest.h"
#include "skin/picturefile.h"
#include "skin/skincatalog.h"
#include "skin/skinengine.h"
#include "skin/skinfiles.h"
#include "skin/skinkeys.h"
#include "skin/skinpackage.h"
#include "skinguides.h"
#include "skinpacker.h"

namespace fs = std::filesystem;

namespace {

// One section of an INI file being written, its lines in the order added.
struct SSection {
  std::string name;
  std::vector<std::string> lines;
};

// Sections come out in the order they were first named, and keys within a section in the order
// they were added, even when calls for different sections alternate. Adding to a, then b, then a
// again gives one [a] with both keys, followed by [b].
class CIniText {
 public:
  void Add(const std::string& section, const std::string& comment, const std::string& key,
           const std::string& value) {
    SSection* found = nullptr;
    for (SSection& s : sections_) {
      if (s.name == section) found = &s;
    }
    if (found == nullptr) {
      sections_.push_back({section, {}});
      // The pointer is taken after push_back, because growing the vector may move the sections. It
      // is used only until this call returns, before another section can be added.
      found = &sections_.back();
    }
    // The comment goes right above its key. An empty one writes no line, which lets the later keys
    // of a numbered run follow the first without repeating it.
    if (!comment.empty()) found->lines.push_back("; " + comment);
    found->lines.push_back(key + "=" + value);
  }
  std::string Text(const std::string& heading) const {
    std::string text = heading;
    for (const SSection& s : sections_) {
      text += "\n[" + s.name + "]\n";
      for (const std::string& line : s.lines) text += line + "\n";
    }
    return text;
  }

 private:
  std::vector<SSection> sections_;
};

// Only the low 24 bits are printed, so a value with higher bits set still gives six digits: 0xFF
// becomes "#0000FF". The seven characters and the closing zero fill the buffer exactly.
std::string Hex(int32_t colour) {
  char text[8];
  std::snprintf(text, sizeof(text), "#%06X", static_cast<unsigned>(colour) & 0xFFFFFFu);
  return text;
}

// For use inside comments only. The values themselves are written without quotes, so an empty one
// is just "key=".
std::string Quoted(const std::string& text) { return text.empty() ? "empty" : "\"" + text + "\""; }

// What the skin the new one is made from holds of its own.
class CSource {
 public:
  explicit CSource(const SSkinArgument& skin) : skin_(skin) {}

  // Must succeed before Picture or Config is asked about a package, since both then answer from
  // data_ alone. A folder is read file by file on demand and the default theme has nothing of its
  // own, so neither needs any work here.
  bool Open(std::string* error) {
    if (skin_.kind != SSkinArgument::Kind::Package) return true;
    std::vector<SPackageEntry> entries;
    std::string problem;
    if (!CSkinPackage::ReadIndex(skin_.path, &entries, &problem)) {
      *error = skin_.path + ": not a whole skin package (" + problem + ")";
      return false;
    }
    for (const SPackageEntry& entry : entries) {
      if (entry.offset == 0) continue;  // an entry whose data could not be copied
      std::vector<uint8_t> bytes;
      if (!CSkinPackage::ReadData(skin_.path, static_cast<int32_t>(entry.offset),
                                  static_cast<int32_t>(entry.size), &bytes)) {
        *error = skin_.path + ": the data of " + entry.category + "/" + entry.name +
                 " cannot be read whole";
        return false;
      }
      // Should a package name the same entry twice, the later one replaces the earlier one in the
      // map.
      data_[entry.category + "/" + entry.name] = std::string(bytes.begin(), bytes.end());
    }
    return true;
  }

  // The skin's own picture of the item, as a file's bytes and its extension.
  bool Picture(const char* category, const char* name, std::string* bytes,
               std::string* extension) const {
    if (skin_.kind == SSkinArgument::Kind::Folder) {
      // The order of the list decides which file wins when a folder holds the same name in several
      // types. A file that does not load as a picture is passed over and the next type is tried,
      // so a damaged file does not hide a good one.
      for (const char* type : pictureExtensionList) {
        const std::string file = skin_.path + "/img" + category + "/" + name + "." + type;
        if (!IsRegularFile(file) || LoadPictureFile(file) == nullptr) continue;
        if (!ReadWholeFile(file, bytes)) return false;
        *extension = type;
        return true;
      }
      return false;
    }
    if (skin_.kind == SSkinArgument::Kind::Package) {
      const auto found = data_.find(std::string(category) + "/" + name);
      if (found == data_.end()) return false;
      // The map holds bytes without a file name, so the type is told from the first bytes. An
      // entry of no known type counts as no picture, and Make goes on to its fallbacks.
      const char* type = CSkinPacker::PictureExtension(found->second);
      if (type == nullptr) return false;
      *bytes = found->second;
      *extension = type;
      return true;
    }
    // The default theme ends here: it has nothing of its own, so Make takes its pictures from the
    // default files and its INI files from CommentedDefaults.
    return false;
  }

  // The text of the skin's own INI file `config`.
  bool Config(const char* config, std::string* bytes) const {
    if (skin_.kind == SSkinArgument::Kind::Folder) {
      const std::string file = skin_.path + "/" + config + ".ini";
      // A file that exists but cannot be read gives the same answer as a missing one, and Make
      // then writes the commented defaults.
      return IsRegularFile(file) && ReadWholeFile(file, bytes);
    }
    if (skin_.kind == SSkinArgument::Kind::Package) {
      const auto found = data_.find(std::string("config/") + config);
      if (found == data_.end()) return false;
      *bytes = found->second;
      return true;
    }
    return false;
  }

 private:
  // Held by reference, so the argument must outlive this object. In Make it is the caller's
  // `from`, which lasts for the whole call.
  const SSkinArgument& skin_;
  std::map<std::string, std::string> data_;  // a package's entries by "category/name"
};

bool WriteNew(const fs::path& file, const std::string& data, std::string* error) {
  std::error_code code;
  // A folder that is already there is no error, so the call can be repeated for each file of the
  // same category.
  fs::create_directories(file.parent_path(), code);
  if (code) {
    *error = file.string() + ": cannot be written (" + code.message() + ")";
    return false;
  }
  return WriteReport(file.string(), data, error);
}

// A title bar that no screen lays over a background once each has its own (common/title): the
// new skin gets every screen's own, so a copy of it would be hidden everywhere.
bool ShownByNoTitle(const tovitheme::ThemeItem& bar) {
  if (bar.layout.sheet != tovitheme::Sheet::TitleBar) return false;
  for (const tovitheme::ThemeItem* item = tovitheme::kManifestBegin;
       item != tovitheme::kManifestEnd; ++item) {
    // Compared by address, so `bar` has to be the entry of the manifest table itself, not a copy
    // of it.
    if (tovitheme::TitleBarOf(*item) == &bar) return false;
  }
  return true;
}

}  // namespace

// The rules are tried in order and the first one broken gives the message. The length is counted
// in bytes, so a name with accented letters reaches the limit with fewer than 64 characters.
bool CSkinMaker::PlainName(const std::string& name, std::string* error) {
  const char* why = nullptr;
  if (name.empty()) {
    why = "a skin needs a name";
  } else if (name.size() > kMaxName) {
    why = "longer than 64 characters";
  } else if (name.find('/') != std::string::npos) {
    why = "it holds a \"/\"; give the name of one folder, made in skin/";
  } else if (name.size() > std::strlen(skinPackageExtension) &&
             name.compare(name.size() - std::strlen(skinPackageExtension), std::string::npos,
                          skinPackageExtension) == 0) {
    why = "it ends in .vqs, as a package does, and F8 would write <name>.vqs.vqs";
  } else if (name[0] == '.') {
    why = "it starts with \".\", which hides a folder (and \"..\" names the one above)";
  } else {
    for (const char c : name) {
      // The cast keeps bytes from 0x80 up out of the first test. Where char is signed they would
      // be negative and every UTF-8 name beyond plain ASCII would be refused.
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) why = "it holds a control character";
    }
  }
  if (why == nullptr) return true;
  *error = "\"" + name + "\" is no plain folder name: " + why;
  return false;
}

// "skin" is built from the table of keys and the table of colours; any other name goes through
// KeysOf. Make calls this only for an INI file its source does not have.
std::string CSkinMaker::CommentedDefaults(const std::string& config, const std::string& skinName) {
  CIniText ini;
  const std::string heading =
      "; " + config + ".ini of the skin " + skinName +
      ". Every key the studio reads is here with what it does and the value\n"
      "; it takes without the key; each is set to what the default theme shows. Lines starting\n"
      "; with \";\" are comments; save the file as UTF-8.\n";
  if (config == "skin") {
    // The credits a load gives without a skin: the default theme's.
    SConfig none;
    CSkinEngine engine(none, CSkinEngine::STextReaders());
    engine.Load();
    for (const SSkinIniKey* row = skinIniList; row->section != nullptr; ++row) {
      // Everything but the three credit texts is a number, the count of description lines
      // included.
      const bool number = row->value != SkinIniValue::Author &&
                          row->value != SkinIniValue::Modifier &&
                          row->value != SkinIniValue::Description;
      std::string range;
      // A row whose least is above its most has no range to tell, so none is written.
      if (number && row->least <= row->most) {
        range = " (" + std::to_string(row->least) + " to " + std::to_string(row->most) + ")";
      }
      const std::string without = number ? std::to_string(row->fallback) : "empty";
      // A numbered run is said once: the description lines as many as the default theme has.
      const int count = row->value == SkinIniValue::Description
                            ? static_cast<int>(engine.creditsDescription.size())
                            : row->count;
      std::string comment = row->meaning + range;
      // The comment names the whole run the studio reads, while only `count` keys are written.
      // With a run of 10 and a default theme of 3 lines it says 1 to 10, and three keys follow.
      if (row->count > 1) {
        comment = KeyName(*row, 1) + " to " + KeyName(*row, row->count) + ": " + comment;
      }
      comment += ". Without the key: " + without + ".";
      for (int i = 1; i <= count; ++i) {
        std::string value;
        switch (row->value) {
          case SkinIniValue::Author:
            value = engine.creditsAuthor;
            break;
          case SkinIniValue::Modifier:
            value = engine.creditsModifier;
            break;
          case SkinIniValue::Lines:
            // The number of lines the default theme really has, not the row's fallback, so that it
            // agrees with the description keys written from the same list.
            value = std::to_string(engine.creditsDescription.size());
            break;
          case SkinIniValue::Description:
            // Keys count from 1 and the list from 0. The index stays in range because `count` for
            // this kind of row is the size of that list.
            value = engine.creditsDescription[static_cast<size_t>(i - 1)];
            break;
          default:
            value = std::to_string(row->fallback);
            break;
        }
        ini.Add(row->section, i == 1 ? comment : "", KeyName(*row, i), value);
      }
    }
    // A colour whose category is also a section of the keys above joins that section, since Add
    // looks sections up by name.
    for (const SColorListRow* row = colorList; row->category != nullptr; ++row) {
      ini.Add(row->category,
              std::string("colour of the ") + row->use +
                  ": a colour name (white, tomato, ...) or #RRGGBB. Without the key: " +
                  Hex(row->color) + ".",
              std::string(row->name) + "color", Hex(row->color));
    }
  } else {
    for (const SSkinKey& key : KeysOf(config)) {
      std::string what;
      if (config == "credits") {
        what = "label on the credits screen";
      } else if (key.key == "title") {
        // Tested before the sections, so a "title" key is described as a heading even in the
        // section "effect" or "skin".
        what = "heading of the " + key.section + " rows of the system settings screen";
      } else if (key.section == "effect") {
        what = "name of a screen transition, shown in the Effect row";
      } else if (key.section == "skin") {
        what = "name of the default theme in the Skin/Theme row";
      } else {
        what = "label of a row of the system settings screen";
      }
      ini.Add(key.section, what + ". Without the key: " + Quoted(key.text) + ".", key.key,
              key.text);
    }
  }
  return ini.Text(heading);
}

// Works in three stages inside a hidden folder: pictures, INI files, then guides. The first
// failure clears `ok`, which skips the stages after it and leads to the removal of the folder at
// the end.
bool CSkinMaker::Make(const std::string& name, const SSkinArgument& from, std::string* summary,
                      std::string* error) const {
  if (!PlainName(name, error)) return false;
  const fs::path skins = ShownPath(SkinPath(""));
  const fs::path target = skins / name;
  std::error_code code;
  // The link itself is looked at, not what it points to, so a dangling link also counts as taken.
  // This early test saves the work; the rename at the end guards the name again.
  if (fs::exists(fs::symlink_status(target, code))) {
    *error =
        ShownPath(SkinPath(name)) + " exists already; nothing was changed (choose another name)";
    return false;
  }
  CSource source(from);
  // Opened before anything is created, so a damaged package leaves no trace under skin/.
  if (!source.Open(error)) return false;
  fs::create_directories(skins, code);
  // Made beside its place under a hidden name and renamed into place once whole.
  std::string pattern = (skins / (".new-" + name + "-XXXXXX")).string();
  // mkdtemp replaces the X's in `pattern` itself, which is why the path is taken from it only
  // afterwards. Lying in skin/, the folder can be moved to its final name by a plain rename.
  if (mkdtemp(pattern.data()) == nullptr) {
    *error = ShownPath(SkinPath("")) + ": cannot write in it (" + std::strerror(errno) + ")";
    return false;
  }
  const fs::path temp = pattern;
  // The guides are drawn for a skin named by its folder under skin/, and until the rename that is
  // this hidden name.
  const std::string tempName = temp.filename().string();
  bool ok = true;
  int pictures = 0;
  for (const tovitheme::ThemeItem* item = tovitheme::kManifestBegin;
       ok && item != tovitheme::kManifestEnd; ++item) {
    // Also the pictures outside the catalogue that screens load by the same rule (the export's
    // notices): packages leave them out, but a folder skin may restyle them.
    if (item->origin == tovitheme::Origin::Fixed) continue;
    std::string bytes, extension;
    // What the screens show where the skin has no picture of its own: its common background
    // under a title bar, then the default theme's.
    const bool own = source.Picture(item->category, item->name, &bytes, &extension) ||
                     (tovitheme::TitleBarOf(*item) != nullptr &&
                      source.Picture("common", "body", &bytes, &extension));
    // Only a bar the source does not have is left out; one it brings itself is still copied.
    if (!own && ShownByNoTitle(*item)) continue;
    if (!own) {
      extension = "png";
      // A default picture that cannot be read is skipped and not counted, and the skin is made
      // without it.
      if (!ReadWholeFile(DefaultPicturePath(item->category, item->name), &bytes)) continue;
    }
    // The item body of category common, as a PNG, lands in imgcommon/body.png.
    ok = WriteNew(
        temp / ("img" + std::string(item->category)) / (std::string(item->name) + "." + extension),
        bytes, error);
    pictures += ok;
  }
  // Counts the INI files taken over from the source. The summary names the source only when there
  // is at least one: 2 gives "2 from" and its path.
  int own = 0;
  for (const char* config : skinConfigList) {
    if (!ok) break;
    std::string text;
    // A file of the source is copied as it is, without adding keys it lacks.
    if (source.Config(config, &text)) {
      ++own;
    } else {
      text = CommentedDefaults(config, name);
    }
    ok = WriteNew(temp / (std::string(config) + ".ini"), text, error);
  }
  int guides = 0;
  if (ok) {
    fs::create_directories(temp / skinGuidesFolder, code);
    // Comes last because the guides are drawn from the skin as it now stands in the hidden folder,
    // pictures and INI files included.
    ok = CSkinGuides(fontDir_).Draw(tempName, (temp / skinGuidesFolder).string(), &guides, error);
  }
  // Without RENAME_NOREPLACE an empty folder that appeared under the name in the meantime would be
  // silently replaced. With it the call fails and the other folder stays.
  if (ok && renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
    *error = ShownPath(SkinPath(name)) + ": cannot be put in place (" + std::strerror(errno) + ")";
    ok = false;
  }
  if (!ok) {
    // The result is ignored so that `*error` keeps the reason of the first failure.
    fs::remove_all(temp, code);
    return false;
  }
  *summary = ShownPath(SkinPath(name)) + ": " + std::to_string(pictures) + " pictures, " +
             "skin.ini, system.ini and credits.ini (" +
             (own == 0 ? std::string("all three commented defaults")
                       : std::to_string(own) + " from " +
                             (from.path.empty() ? "the default theme" : from.path)) +
             "), " + std::to_string(guides) + " guides in " + skinGuidesFolder + "/";
  return true;
}
