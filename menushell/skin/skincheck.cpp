// TOVI Theme Studio
// A skin checked the way the screens will read it.
#include "skin/skincheck.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "draw/drawobserver.h"
#include "platform/config.h"
#include "platform/inifile.h"
#include "skin/manifest.h"
#include "skin/picturefile.h"
#include "skin/skincatalog.h"
#include "skin/skinengine.h"
#include "skin/skinfiles.h"
#include "skin/skinkeys.h"
#include "skin/skinpackage.h"

namespace {

using tovitheme::ThemeItem;

// Sections and keys a configuration file is read for, in lower case: INI names match in any case.
using KeySet = std::map<std::string, std::set<std::string>>;

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Key(const char* category, const char* name) {
  return std::string(category) + "/" + name;
}

std::string Number(long value) { return std::to_string(value); }

// Edits (insert, delete, replace) between two names; a typo is one or two of them.
size_t Distance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

constexpr size_t kTypoEdits = 2;

// The name of `names` that `typed` most likely meant; "" when none is close.
template <typename Names>
std::string Closest(const std::string& typed, const Names& names) {
  std::string best;
  size_t bestDistance = kTypoEdits + 1;
  for (const std::string& name : names) {
    const size_t distance = Distance(Lower(typed), Lower(name));
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

KeySet KnownKeys(const std::string& config) {
  KeySet known;
  for (const SSkinKey& key : KeysOf(config)) known[Lower(key.section)].insert(Lower(key.key));
  return known;
}

// The configuration file other than `config` that reads [section] key, or "".
std::string OtherReader(const std::string& config, const std::string& section,
                        const std::string& key) {
  for (const char* other : skinConfigList) {
    if (config == other) continue;
    const KeySet known = KnownKeys(other);
    const auto found = known.find(section);
    if (found != known.end() && (key.empty() || found->second.count(key) > 0)) {
      return std::string(other) + ".ini";
    }
  }
  return "";
}

std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream data;
  data << file.rdbuf();
  return data.str();
}

// A byte no text file holds: controls other than tab and line ends.
bool IsBinary(unsigned char c) {
  return c == 0x7F || (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f');
}

// `text` as an integer the way the INI reader takes it: false when it does not start with one.
bool ParseNumber(const std::string& text, long* value) {
  char* end = nullptr;
  *value = std::strtol(text.c_str(), &end, 10);
  return end != text.c_str();
}

bool IsMenuSheet(const ThemeItem& item) { return item.layout.sheet == tovitheme::Sheet::MenuSheet; }

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

}  // namespace

CSkinCheck::CSkinCheck() = default;
CSkinCheck::~CSkinCheck() = default;

void CSkinCheck::Run(const std::string& name) {
  // The check's pictures are no drawing of a screen.
  const CDrawObserver::CQuiet quiet;
  findings_.clear();
  sources_.clear();
  own_.clear();
  used_.clear();
  name_ = name;
  path_.clear();
  package_ = false;
  framesKnown_ = true;
  mainFrames_ = settingFrames_ = 1;
  config_ = SConfig();

  if (!name.empty()) {
    const std::string path = SkinPath(name);
    if (!PathExists(path)) {
      ReportMissingSkin(name);
      return;
    }
    path_ = ShownPath(path);
    package_ = !IsFolder(path);
    config_.skinUse = true;
    config_.skinName = name;
  }
  // The pictures and frame counts exactly as a load reads them.
  engine_ = std::make_unique<CSkinEngine>(config_, CSkinEngine::STextReaders());
  engine_->Load();
  mainFrames_ = engine_->mainAnimation.maxFrames;
  settingFrames_ = engine_->settingAnimation.maxFrames;
  if (!name.empty()) {
    if (package_) {
      // A refused package is refused whole: the screens show the default theme.
      if (!ReadPackage()) return;
    } else {
      for (const char* config : skinConfigList) {
        const std::string file = SkinConfigPath(name, config);
        if (!IsRegularFile(file)) continue;
        used_.insert(ShownPath(file));
        CheckIni(config, ShownPath(file), ReadWhole(file));
      }
    }
  }

  // The common background first: a skin's own stands in for every background it lacks.
  const ThemeItem* body = tovitheme::FindItem("common", "body");
  if (body != nullptr) CheckPicture(*body);
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    if (item->origin == tovitheme::Origin::Fixed || item == body) continue;
    CheckPicture(*item);
  }
  // In catalogue order, whatever order they were checked in.
  std::stable_sort(sources_.begin(), sources_.end(),
                   [](const SSkinItemSource& a, const SSkinItemSource& b) {
                     auto order = [](const std::string& key) {
                       for (const ThemeItem* item = tovitheme::kManifestBegin;
                            item != tovitheme::kManifestEnd; ++item) {
                         if (Key(item->category, item->name) == key) {
                           return item - tovitheme::kManifestBegin;
                         }
                       }
                       return tovitheme::kManifestEnd - tovitheme::kManifestBegin;
                     };
                     return order(a.item) < order(b.item);
                   });
  CheckHiddenTitle();
  if (!package_ && !path_.empty()) CheckUnusedFiles();
}

void CSkinCheck::Add(SSkinFinding::Severity severity, const std::string& file,
                     const std::string& item, const std::string& reason) {
  findings_.push_back({severity, file, item, reason});
}

void CSkinCheck::ReportMissingSkin(const std::string& name) {
  std::string reason = "no such skin under skin/: the studio shows the default theme";
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(ShownPath(SkinPath("")), error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  const std::string meant = Closest(name, names);
  if (!meant.empty()) reason += " (did you mean " + meant + "?)";
  Error(ShownPath(SkinPath(name)), "", reason);
}

bool CSkinCheck::ReadPackage() {
  const std::string path = SkinPath(name_);
  std::vector<SPackageEntry> entries;
  std::string problem;
  if (!CSkinPackage::ReadIndex(path, &entries, &problem)) {
    Error(path_, "",
          "the package " + problem +
              "; the studio ignores the whole package and shows the "
              "default theme");
    return false;
  }
  for (const SPackageEntry& entry : entries) {
    const std::string key = entry.category + "/" + entry.name;
    if (entry.category == "config" &&
        std::find_if(std::begin(skinConfigList), std::end(skinConfigList), [&](const char* config) {
          return entry.name == config;
        }) != std::end(skinConfigList)) {
      std::vector<uint8_t> data;
      if (!CSkinPackage::ReadData(path, static_cast<int32_t>(entry.offset),
                                  static_cast<int32_t>(entry.size), &data)) {
        Error(path_, key, "the entry cannot be read; the studio ignores the whole package");
        continue;
      }
      CheckIni(entry.name.c_str(), path_ + " (" + entry.name + ".ini)",
               std::string(data.begin(), data.end()));
      continue;
    }
    if (tovitheme::FindItem(entry.category.c_str(), entry.name.c_str()) == nullptr) {
      const std::string reason = "no screen reads this entry";
      Warn(path_, key, reason);
      continue;
    }
  }
  return true;
}

void CSkinCheck::CheckIni(const char* config, const std::string& file, const std::string& data) {
  const bool skinIni = std::strcmp(config, "skin") == 0;
  for (size_t i = 0; i < data.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    if (!IsBinary(c)) continue;
    char byte[8];
    std::snprintf(byte, sizeof(byte), "0x%02X", c);
    // What the engine made of it, read before this check: the designer sees the damage.
    const std::string effect =
        skinIni ? "the studio reads garbage from it and cuts the icon sheets for " +
                      Number(mainFrames_) + " (main menu) and " + Number(settingFrames_) +
                      " (settings menu) frames"
                : std::string("the screens keep the labels it does not spell out in text");
    if (skinIni) framesKnown_ = false;
    Error(file, "",
          std::string("is not a text file (byte ") + byte + " at offset " + Number(long(i)) +
              "): save it as plain text; until then " + effect);
    return;
  }

  CIniFile ini;
  SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  ini.LoadStream(stream);
  if (stream != nullptr) SDL_RWclose(stream);

  const KeySet known = KnownKeys(config);
  std::vector<std::string> sectionNames;
  for (const auto& section : known) sectionNames.push_back(section.first);
  const long lines =
      skinIni ? std::min<long>(ini.ReadInt("credits", "line", 0), CSkinEngine::kMaxDescriptionLines)
              : 0;
  std::map<std::string, int> firstLine;  // "section/key" in lower case
  for (const CIniFile::SLineInfo& line : ini.Outline()) {
    const std::string at = "line " + Number(line.number);
    const std::string section = Lower(line.section);
    if (line.kind == CIniFile::SLineInfo::IGNORED) {
      Warn(file, at,
           "is neither a [section], a key=value nor a comment (; or #): the studio ignores it");
      continue;
    }
    if (line.kind == CIniFile::SLineInfo::SECTION) {
      if (known.count(section) > 0) continue;
      std::string reason = "no screen reads section [" + line.name + "] of this file";
      const std::string meant = Closest(line.name, sectionNames);
      const std::string other = OtherReader(config, section, "");
      if (!meant.empty()) {
        reason += " (did you mean [" + meant + "]?)";
      } else if (!other.empty()) {
        reason += ": it is read from " + other;
      }
      Warn(file, line.name, reason);
      continue;
    }
    if (line.kind != CIniFile::SLineInfo::KEY) continue;
    const std::string item = line.section + "/" + line.name;
    const auto keys = known.find(section);
    if (keys == known.end()) {
      // The section has its own finding; a key above every section has not.
      if (line.section.empty()) {
        Warn(file, line.name, "lies above the first [section]: no screen reads it");
      }
      continue;
    }
    const std::string key = Lower(line.name);
    const auto first = firstLine.emplace(section + "/" + key, line.number);
    if (!first.second) {
      Warn(file, item,
           "is set again on " + at + ": only the value on line " + Number(first.first->second) +
               " is read");
      continue;
    }
    if (keys->second.count(key) == 0) {
      std::string reason = "no screen reads this key";
      const std::string meant = Closest(line.name, keys->second);
      const std::string other = OtherReader(config, section, key);
      if (!meant.empty()) {
        reason += " (did you mean " + meant + "?)";
      } else if (!other.empty()) {
        reason += ": it is read from " + other;
      }
      Warn(file, item, reason);
      continue;
    }
    int number = 0;
    const SSkinIniKey* run = skinIni ? FindSkinIniKey(section, key, &number) : nullptr;
    if (run != nullptr && run->value == SkinIniValue::Description && number > lines) {
      Warn(file, item,
           "is not shown: [credits] line is " + Number(lines) + ", so the credits show " +
               (lines > 0 ? "desc01 to desc" + std::string(lines < 10 ? "0" : "") + Number(lines)
                          : std::string("no description line")));
      continue;
    }
    if (skinIni) CheckSkinValue(file, line.section, line.name, line.value);
  }
}

void CSkinCheck::CheckSkinValue(const std::string& file, const std::string& section,
                                const std::string& key, const std::string& value) {
  const std::string item = section + "/" + key;
  if (FindColorKey(section, key) != nullptr) {
    if (!value.empty() && ParseColor(value.c_str()) < 0) {
      Error(file, item,
            "\"" + value +
                "\" is not a colour: give a colour name (such as wheat) or six hexadecimal digits "
                "(such as #FFE3B8); the text keeps its default colour");
    }
    return;
  }
  const SSkinIniKey* row = FindSkinIniKey(section, key);
  if (row == nullptr) return;
  std::string taken;  // what a value that is no number gives
  switch (row->value) {
    case SkinIniValue::IconFrames:
      taken = "the icon keeps 1 frame";
      break;
    case SkinIniValue::IconLoops:
      taken = "the icon animates endlessly";
      break;
    case SkinIniValue::IconDelay:
      taken = "the default " + Number(row->fallback) + " ms is used";
      break;
    case SkinIniValue::Lines:
      taken = "no description line is shown";
      break;
    default:
      return;  // texts
  }
  long number = 0;
  if (!ParseNumber(value, &number)) {
    Error(file, item, "\"" + value + "\" is not a number: " + taken);
    return;
  }
  const bool outside = row->least <= row->most && (number < row->least || number > row->most);
  if (outside &&
      (row->value == SkinIniValue::IconFrames || row->value == SkinIniValue::IconDelay)) {
    const char* unit =
        row->value == SkinIniValue::IconFrames ? " frames are taken as " : " ms is taken as ";
    Warn(file, item,
         Number(number) + unit + Number(std::clamp<long>(number, row->least, row->most)) + " (" +
             Number(row->least) + " to " + Number(row->most) + ")");
  } else if (row->value == SkinIniValue::Lines && number > kMaxDescriptionLines) {
    Warn(file, item, "only the first " + Number(kMaxDescriptionLines) + " lines are shown");
  }
}

int CSkinCheck::FramesOf(const ThemeItem& item) const {
  if (!IsMenuSheet(item)) return 1;
  return std::strcmp(item.category, "main") == 0 ? mainFrames_ : settingFrames_;
}

std::vector<std::string> CSkinCheck::Problems(const ThemeItem& item, int w, int h) const {
  // Cut by frame counts nobody can tell from an unreadable skin.ini: its own finding says so.
  if (IsMenuSheet(item) && !framesKnown_) return {};
  std::vector<std::string> problems = tovitheme::CheckPicture(item, w, h, FramesOf(item));
  if (item.layout.sheet == tovitheme::Sheet::Background && !problems.empty() &&
      (w < kScreenWidth || h < kScreenHeight)) {
    problems.front() += "; the title bar laid over it is cut to " +
                        Number(std::min(w, kScreenWidth)) + " x " +
                        Number(std::min(h, kScreenHeight)) + " as well";
  }
  return problems;
}

void CSkinCheck::CheckPicture(const ThemeItem& item) {
  using From = SPictureSource::From;
  const std::string key = Key(item.category, item.name);
  const bool background = item.layout.sheet == tovitheme::Sheet::Background;
  SPictureSource source;
  // A background is asked for with a title, as the screens ask for it.
  const SurfacePtr picture =
      engine_->FindPicture(item.category, item.name, background ? "" : nullptr, &source);
  const bool own = source.from == From::SkinFile || source.from == From::PackageEntry;
  SFound found;
  if (picture != nullptr) found = {source.file, picture->w, picture->h};
  if (own) used_.insert(source.file);
  for (const std::string& file : source.hidden) {
    used_.insert(file);
    Warn(file, key,
         "is hidden by " + source.file + ", which the studio tries first (" +
             PictureExtensionsInOrder() + "): keep one of them");
  }

  SSkinItemSource shown;
  shown.item = key;
  shown.file = source.file;
  shown.source = source.FromSkin()           ? SSkinItemSource::Source::Skin
                 : source.from == From::None ? SSkinItemSource::Source::Missing
                                             : SSkinItemSource::Source::Default;
  sources_.push_back(shown);
  if (own) own_[key] = found;

  // The fallback shown in place of the skin's own picture, and whether it is the default theme's.
  const bool fallbackDefault = source.from == From::Default;
  for (const auto& [file, why] : source.refused) {
    used_.insert(file);
    std::string reason = why + ": the screens use ";
    if (source.from == From::None || source.from == From::TitledBody) {
      reason = why + ", and the default theme has no such picture either";
    } else {
      reason += source.file + " instead";
      if (fallbackDefault) {
        const std::vector<std::string> problems = Problems(item, found.width, found.height);
        if (!problems.empty()) reason += ", which does not fit this skin: " + Join(problems);
      }
    }
    Error(file, key, reason);
  }
  if (own) {
    for (const std::string& problem : Problems(item, found.width, found.height)) {
      Error(found.file, key, problem);
    }
    return;
  }
  if (!source.refused.empty()) return;
  if (source.from == From::None || source.from == From::TitledBody) {
    Error(ShownPath(DefaultPicturePath(item.category, item.name)), key,
          source.from == From::None
              ? "missing: neither the skin nor the default theme has this picture, so the screens "
                "show nothing in its place"
              : "missing: neither the skin nor the default theme has this picture, so the screens "
                "show the common background with the screen's title written on it");
    return;
  }
  if (!fallbackDefault) return;
  const std::vector<std::string> problems = Problems(item, found.width, found.height);
  if (problems.empty()) return;
  if (FramesOf(item) > 1 && tovitheme::CheckPicture(item, found.width, found.height).empty()) {
    const std::string ini =
        package_ ? path_ + " (skin.ini)" : ShownPath(SkinConfigPath(name_, "skin"));
    Error(ini, key,
          "asks for " + Number(FramesOf(item)) + " frames, but the skin has no picture of " + key +
              " and the default sheet has 1: " + Join(problems) + "; add img" + item.category +
              "/" + item.name + ".png with a row per frame");
    return;
  }
  for (const std::string& problem : problems) Error(found.file, key, problem);
}

void CSkinCheck::CheckHiddenTitle() {
  if (!Own("common/title")) return;
  std::map<std::string, SSkinItemSource::Source> sources;
  for (const SSkinItemSource& source : sources_) sources[source.item] = source.source;
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    const ThemeItem* bar = tovitheme::TitleBarOf(*item);
    if (bar == nullptr) continue;
    const auto source = sources.find(Key(bar->category, bar->name));
    if (source == sources.end() || source->second == SSkinItemSource::Source::Missing) return;
  }
  Warn(own_.at("common/title").file, "common/title",
       "is hidden on every screen: each screen lays its own title bar (from this skin or the "
       "default theme) over the background, and the common one only where neither has one; draw "
       "the bar as img<category>/title.png of each screen instead");
}

void CSkinCheck::CheckUnusedFiles() {
  namespace fs = std::filesystem;
  const std::string folder = SkinPath(name_);
  // Every name the studio may open in a skin folder, relative to it.
  std::vector<std::string> candidates;
  for (const char* config : skinConfigList) candidates.push_back(std::string(config) + ".ini");
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    if (item->origin == tovitheme::Origin::Fixed) continue;
    for (const char* extension : pictureExtensionList) {
      candidates.push_back(std::string("img") + item->category + "/" + item->name + "." +
                           extension);
    }
  }
  std::vector<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& path : files) {
    if (used_.count(ShownPath(path)) > 0) continue;
    const std::string relative = path.substr(folder.size() + 1);
    // The designer's guides lie beside the pictures and are no part of the skin.
    if (relative.compare(0, std::strlen(skinGuidesFolder) + 1,
                         std::string(skinGuidesFolder) + "/") == 0) {
      continue;
    }
    std::string reason = "no screen uses this file";
    const std::string meant = Closest(relative, candidates);
    if (!meant.empty() && Lower(meant) == Lower(relative)) {
      reason += ": the studio opens " + meant + ", and names are case-sensitive";
    } else if (!meant.empty()) {
      reason += " (did you mean " + meant + "?)";
    }
    Warn(ShownPath(path), "", reason);
  }
}

bool CSkinCheck::HasErrors() const {
  for (const SSkinFinding& finding : findings_) {
    if (finding.severity == SSkinFinding::Severity::Error) return true;
  }
  return false;
}

void CSkinCheck::WriteLines(std::FILE* out) const {
  for (const SSkinFinding& f : findings_) {
    // A field that does not apply is left out rather than printed empty.
    std::fprintf(out, "%s: ", f.severity == SSkinFinding::Severity::Error ? "error" : "warning");
    if (!f.file.empty()) std::fprintf(out, "%s: ", f.file.c_str());
    if (!f.item.empty()) std::fprintf(out, "%s: ", f.item.c_str());
    std::fprintf(out, "%s\n", f.reason.c_str());
  }
}

void CSkinCheck::WriteJson(std::FILE* out) const {
  // Ordered, so each object reads as a line does: severity, file, item, reason.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SSkinFinding& f : findings_) {
    list.push_back({{"severity", f.severity == SSkinFinding::Severity::Error ? "error" : "warning"},
                    {"file", f.file},
                    {"item", f.item},
                    {"reason", f.reason}});
  }
  // Names and values come from the skin's own bytes, which need not be UTF-8.
  const std::string text =
      list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::fprintf(out, "%s\n", text.c_str());
}
