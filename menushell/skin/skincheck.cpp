// TOVI Theme Studio
// A skin checked the way the screens will read it.
#include "skin/skincheck.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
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

// Changes only the letters A to Z, whatever the locale; bytes of accented or multi-byte characters
// pass through as they are. The text is taken by value, so the caller's own copy keeps its
// spelling for messages.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Gives "main/body" for main and body. This is the form used as the key of the maps here and as
// the item shown in findings, so both sides of a lookup must be built the same way.
std::string Key(const char* category, const char* name) {
  return std::string(category) + "/" + name;
}

std::string Number(long value) { return std::to_string(value); }

// Edits (insert, delete, replace) between two names; a typo is one or two of them.
size_t Distance(const std::string& a, const std::string& b) {
  // One row of the edit-distance table is enough: after round i, row[j] is the number of edits
  // that turn the first i characters of `a` into the first j characters of `b`.
  std::vector<size_t> row(b.size() + 1);
  // From an empty text, reaching j characters takes j insertions.
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // Keeps the value of the previous round before it is overwritten, because the next column
      // needs it as its diagonal neighbour.
      const size_t above = row[j];
      // The cheapest of a deletion, an insertion, and a replacement that costs nothing when the
      // characters agree. Two swapped letters count as two replacements: "titel" is 2 away from
      // "title".
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The most edits at which Closest still makes a suggestion; two is just enough for one pair of
// swapped letters.
constexpr size_t kTypoEdits = 2;

// The name of `names` that `typed` most likely meant; "" when none is close.
template <typename Names>
std::string Closest(const std::string& typed, const Names& names) {
  std::string best;
  // Starting one above the limit lets the single comparison below do two jobs: it refuses names
  // more than two edits away, and, being strict, it keeps the first of several equally near names.
  // The order of `names` therefore decides ties.
  size_t bestDistance = kTypoEdits + 1;
  for (const std::string& name : names) {
    // Compared without case, but the name is returned in its own spelling. A distance of 0 is thus
    // possible for names that differ only in case, which CheckUnusedFiles relies on.
    const size_t distance = Distance(Lower(typed), Lower(name));
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

// Both the sections and the keys are stored in lower case, so callers must pass what they look up
// through Lower first.
KeySet KnownKeys(const std::string& config) {
  KeySet known;
  for (const SSkinKey& key : KeysOf(config)) known[Lower(key.section)].insert(Lower(key.key));
  return known;
}

// The configuration file other than `config` that reads [section] key, or "".
std::string OtherReader(const std::string& config, const std::string& section,
                        const std::string& key) {
  // The section and key must already be in lower case. An empty key asks about the section alone,
  // and the first file in list order that matches is the one named.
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

// Read in binary mode, so that an offset reported by CheckIni is the byte's real place in the
// file. A file that cannot be opened gives an empty text, just as an empty file does.
std::string ReadWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream data;
  data << file.rdbuf();
  return data.str();
}

// A byte no text file holds: controls other than tab and line ends.
bool IsBinary(unsigned char c) {
  // Bytes from 0x80 up count as text, so UTF-8 and older 8-bit encodings pass. A zero byte does
  // not: a file saved as UTF-16 that starts FF FE 5B 00 is caught at offset 3, on the upper half
  // of its "[".
  return c == 0x7F || (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f');
}

// `text` as an integer the way the INI reader takes it: false when it does not start with one.
bool ParseNumber(const std::string& text, long* value) {
  // strtol skips leading blanks and stops at the first character that is no digit, leaving `end`
  // at the start only when it found no number: "12 frames" gives 12, "many" gives false with the
  // value 0. A number too large for a long comes back as the nearest limit.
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

// The constructor and destructor are defaulted here, where the engine's header is included,
// because deleting the object that engine_ owns needs its complete class.
CSkinCheck::CSkinCheck() = default;
CSkinCheck::~CSkinCheck() = default;

// Loads the skin through the engine, then compares what the engine made of it with the skin's own
// files. The order matters: the configuration files come first, since they fill texts_ and may
// clear framesKnown_; the pictures come next, filling sources_, own_ and used_; the checks at the
// end read all of these. An empty name checks the default theme alone, leaving path_ empty, which
// later steps take as "no skin".
void CSkinCheck::Run(const std::string& name) {
  // The check's pictures are no drawing of a screen.
  const CDrawObserver::CQuiet quiet;
  // Everything gathered by an earlier run is dropped, so one object can check several skins in
  // turn without findings or used files leaking from one to the next.
  findings_.clear();
  sources_.clear();
  own_.clear();
  used_.clear();
  texts_.clear();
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
      // Stops before anything is loaded: with no skin to read, the missing skin is the only
      // finding.
      return;
    }
    path_ = ShownPath(path);
    // Anything that exists and is not a folder is treated as a package; ReadPackage reports it if
    // it is none.
    package_ = !IsFolder(path);
    config_.skinUse = true;
    config_.skinName = name;
  }
  // The pictures and frame counts exactly as a load reads them.
  engine_ = std::make_unique<CSkinEngine>(config_, CSkinEngine::STextReaders());
  engine_->Load();
  // Taken from the engine rather than parsed again, and before any configuration file is checked,
  // because CheckIni quotes these counts when skin.ini turns out not to be text.
  mainFrames_ = engine_->mainAnimation.maxFrames;
  settingFrames_ = engine_->settingAnimation.maxFrames;
  if (!name.empty()) {
    if (package_) {
      // A refused package is refused whole: the screens show the default theme.
      if (!ReadPackage()) return;
    } else {
      for (const char* config : skinConfigList) {
        const std::string file = SkinConfigPath(name, config);
        // A configuration file may be absent: that is no finding, and no entry is made in texts_,
        // so the later checks work with the built-in texts.
        if (!IsRegularFile(file)) continue;
        // Marks the file as read, so that CheckUnusedFiles does not report it.
        used_.insert(ShownPath(file));
        CheckIni(config, ShownPath(file), ReadWhole(file));
      }
    }
  }

  // The common background first: a skin's own stands in for every background it lacks.
  const ThemeItem* body = tovitheme::FindItem("common", "body");
  if (body != nullptr) CheckPicture(*body);
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    // Fixed items are not looked for in a skin, and the common background was checked just above;
    // a second visit would repeat its findings.
    if (item->origin == tovitheme::Origin::Fixed || item == body) continue;
    CheckPicture(*item);
  }
  // In catalogue order, whatever order they were checked in.
  std::stable_sort(sources_.begin(), sources_.end(),
                   [](const SSkinItemSource& a, const SSkinItemSource& b) {
                     // An item's rank is its position in the manifest. A key found nowhere ranks
                     // after the last item instead of failing the comparison.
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
  // Needs the complete sources_ list, so it cannot run until every picture has been looked up.
  CheckHiddenTitle();
  CheckTexts();
  CheckContrast();
  // Only a folder can hold stray files. Unread entries of a package are reported by ReadPackage,
  // and the default theme has no skin folder to search.
  if (!package_ && !path_.empty()) CheckUnusedFiles();
}

void CSkinCheck::Add(SSkinFinding::Severity severity, const std::string& file,
                     const std::string& item, const std::string& reason) {
  // Findings stay in the order in which the checks make them, and WriteLines and WriteJson print
  // them in that order.
  findings_.push_back({severity, file, item, reason});
}

void CSkinCheck::ReportMissingSkin(const std::string& name) {
  std::string reason = "no such skin under skin/: the studio shows the default theme";
  std::vector<std::string> names;
  std::error_code error;
  // With an error code given, a folder that cannot be opened yields no entries instead of
  // throwing; the finding is then made without a suggestion.
  for (const auto& entry : std::filesystem::directory_iterator(ShownPath(SkinPath("")), error)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is not defined. Sorting makes Closest settle ties the same way on every run
  // and every machine.
  std::sort(names.begin(), names.end());
  const std::string meant = Closest(name, names);
  if (!meant.empty()) reason += " (did you mean " + meant + "?)";
  Error(ShownPath(SkinPath(name)), "", reason);
}

// False only when the index itself is refused, which makes Run stop there. A bad entry is reported
// but still gives true, so that the pictures are checked as well.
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
          // Only configuration files named in skinConfigList are opened here; any other entry of
          // the config category falls through to the manifest lookup below.
          return entry.name == config;
        }) != std::end(skinConfigList)) {
      std::vector<uint8_t> data;
      if (!CSkinPackage::ReadData(path, static_cast<int32_t>(entry.offset),
                                  static_cast<int32_t>(entry.size), &data)) {
        Error(path_, key, "the entry cannot be read; the studio ignores the whole package");
        // Goes on to the next entry, so one run lists every entry that has a problem.
        continue;
      }
      // The same "package (skin.ini)" form that SkinIniShown gives, so findings about one file
      // carry one name whichever check makes them.
      CheckIni(entry.name.c_str(), path_ + " (" + entry.name + ".ini)",
               std::string(data.begin(), data.end()));
      continue;
    }
    // Entries that the manifest knows need nothing more here: Run looks up their pictures through
    // the engine afterwards.
    if (tovitheme::FindItem(entry.category.c_str(), entry.name.c_str()) == nullptr) {
      const std::string reason = "no screen reads this entry";
      Warn(path_, key, reason);
      continue;
    }
  }
  return true;
}

// Works in two passes. The first looks for a byte that no text holds and ends the check at once if
// there is one; the second walks the lines and compares each section and key with those that are
// read. Findings about a line never stop the walk.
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
    // Makes Problems keep quiet about the menu sheets, whose size can only be judged against a
    // reliable frame count.
    if (skinIni) framesKnown_ = false;
    // The entry is kept but marked unreadable. That differs from no entry at all: CheckTexts and
    // CheckContrast leave out what depends on this file instead of checking the built-in texts and
    // colours in its place.
    texts_[config] = {file, "", false};
    Error(file, "",
          std::string("is not a text file (byte ") + byte + " at offset " + Number(long(i)) +
              "): save it as plain text; until then " + effect);
    // Only the first such byte is reported; parsing the rest would bury the cause under findings
    // about garbage lines.
    return;
  }

  // The bytes are kept for CheckTexts and CheckContrast, which parse them again, so all the checks
  // see the same content even if the file changes meanwhile.
  texts_[config] = {file, data, true};
  CIniFile ini;
  // The stream reads from `data` without copying it, so the text must outlive the stream. SDL
  // gives no stream for zero bytes, hence the test for null before closing.
  SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  ini.LoadStream(stream);
  if (stream != nullptr) SDL_RWclose(stream);

  const KeySet known = KnownKeys(config);
  std::vector<std::string> sectionNames;
  for (const auto& section : known) sectionNames.push_back(section.first);
  // How many description lines the credits are asked to show, capped at what the engine takes.
  // Used below to find descriptions beyond that number; it has no meaning in the other files.
  const long lines =
      skinIni ? std::min<long>(ini.ReadInt("credits", "line", 0), CSkinEngine::kMaxDescriptionLines)
              : 0;
  std::map<std::string, int> firstLine;  // "section/key" in lower case
  for (const CIniFile::SLineInfo& line : ini.Outline()) {
    const std::string at = "line " + Number(line.number);
    const std::string section = Lower(line.section);
    // Reported by line number, because such a line has no name to go by.
    if (line.kind == CIniFile::SLineInfo::IGNORED) {
      Warn(file, at,
           "is neither a [section], a key=value nor a comment (; or #): the studio ignores it");
      continue;
    }
    if (line.kind == CIniFile::SLineInfo::SECTION) {
      // A known section needs no finding of its own; its keys are judged one by one as their lines
      // come.
      if (known.count(section) > 0) continue;
      std::string reason = "no screen reads section [" + line.name + "] of this file";
      const std::string meant = Closest(line.name, sectionNames);
      const std::string other = OtherReader(config, section, "");
      // A near name in this file is the likelier explanation, so it is preferred; the hint about
      // another file is given only when nothing here is close.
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
      // One unknown section with twenty keys gives one finding, not twenty-one.
      continue;
    }
    const std::string key = Lower(line.name);
    const auto first = firstLine.emplace(section + "/" + key, line.number);
    if (!first.second) {
      Warn(file, item,
           "is set again on " + at + ": only the value on line " + Number(first.first->second) +
               " is read");
      // The value of a repeated key is not read, so checking it would only produce misleading
      // findings.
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
    // Also gives the number that a numbered key carries, such as 5 for the fifth description; the
    // lookup takes the section and key in lower case.
    const SSkinIniKey* run = skinIni ? FindSkinIniKey(section, key, &number) : nullptr;
    if (run != nullptr && run->value == SkinIniValue::Description && number > lines) {
      // With line = 3, a fifth description is reported and the range shown reads "desc01 to
      // desc03"; the extra "0" is added only below 10, to match the two-digit form of the keys.
      // With 0 or less, the message says that no line is shown.
      Warn(file, item,
           "is not shown: [credits] line is " + Number(lines) + ", so the credits show " +
               (lines > 0 ? "desc01 to desc" + std::string(lines < 10 ? "0" : "") + Number(lines)
                          : std::string("no description line")));
      continue;
    }
    if (skinIni) CheckSkinValue(file, line.section, line.name, line.value);
  }
}

// Judges one value of skin.ini that CheckIni has found to be known, not repeated and shown.
// Colours are settled first, then the numeric keys by their kind; plain texts have nothing to
// check here.
void CSkinCheck::CheckSkinValue(const std::string& file, const std::string& section,
                                const std::string& key, const std::string& value) {
  const std::string item = section + "/" + key;
  if (FindColorKey(section, key) != nullptr) {
    // An empty value is let through without a finding; only text that names no colour is an error.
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
  // Filled before the number is parsed, because the same switch also sorts out the keys that hold
  // text: those return from it and never reach the number check.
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
  // A row whose least is above its most sets no range, and then no number counts as outside.
  const bool outside = row->least <= row->most && (number < row->least || number > row->most);
  // Only frame counts and delays are reported as moved into range. With a range of, say, 1 to 20,
  // a value of 35 is reported as taken as 20.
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
  // Only the menu sheets are cut into animation frames. The main menu has its own count, and every
  // other menu sheet uses that of the settings menu.
  if (!IsMenuSheet(item)) return 1;
  return std::strcmp(item.category, "main") == 0 ? mainFrames_ : settingFrames_;
}

std::vector<std::string> CSkinCheck::Problems(const ThemeItem& item, int w, int h) const {
  // Cut by frame counts nobody can tell from an unreadable skin.ini: its own finding says so.
  if (IsMenuSheet(item) && !framesKnown_) return {};
  // The expected size depends on the frame count, so the same picture may fit one skin.ini and not
  // another.
  std::vector<std::string> problems = tovitheme::CheckPicture(item, w, h, FramesOf(item));
  // A background smaller than the screen also shortens the title bar drawn onto it. The remark is
  // added to the first problem instead of standing alone, as it has the same cause: on a 320 x 240
  // screen, a background 300 wide and 240 high cuts the bar to 300 x 240.
  if (item.layout.sheet == tovitheme::Sheet::Background && !problems.empty() &&
      (w < kScreenWidth || h < kScreenHeight)) {
    problems.front() += "; the title bar laid over it is cut to " +
                        Number(std::min(w, kScreenWidth)) + " x " +
                        Number(std::min(h, kScreenHeight)) + " as well";
  }
  return problems;
}

// Asks the engine for the picture and judges the answer by where it came from. The skin's own
// picture is measured; a refused file is reported together with what replaces it; a missing
// picture or an unfitting default is reported only when nothing was refused. Each early return
// keeps one cause from being reported twice.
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
  // The file and size are recorded only for a picture that was decoded; otherwise `found` stays at
  // its initial values.
  if (picture != nullptr) found = {source.file, picture->w, picture->h};
  if (own) used_.insert(source.file);
  // A file of the same item with an extension that is tried later. It is marked as used as well,
  // so that CheckUnusedFiles does not report it a second time.
  for (const std::string& file : source.hidden) {
    used_.insert(file);
    Warn(file, key,
         "is hidden by " + source.file + ", which the studio tries first (" +
             PictureExtensionsInOrder() + "): keep one of them");
  }

  SSkinItemSource shown;
  shown.item = key;
  shown.file = source.file;
  // Entered for each item checked, with or without problems: CheckHiddenTitle looks up here
  // whether a screen has a title bar at all.
  shown.source = source.FromSkin()           ? SSkinItemSource::Source::Skin
                 : source.from == From::None ? SSkinItemSource::Source::Missing
                                             : SSkinItemSource::Source::Default;
  sources_.push_back(shown);
  if (own) own_[key] = found;

  // The fallback shown in place of the skin's own picture, and whether it is the default theme's.
  const bool fallbackDefault = source.from == From::Default;
  for (const auto& [file, why] : source.refused) {
    // The file was tried, though refused, so it must not also be called unused.
    used_.insert(file);
    std::string reason = why + ": the screens use ";
    if (source.from == From::None || source.from == From::TitledBody) {
      reason = why + ", and the default theme has no such picture either";
    } else {
      reason += source.file + " instead";
      if (fallbackDefault) {
        // The replacement has to fit the skin's frame counts too. Its problems are added to the
        // same finding, because mending the refused file removes both.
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
    // The skin's own picture is the one shown, so the checks of fallbacks below do not apply.
    return;
  }
  // The loop above has already told what is shown instead and whether it fits.
  if (!source.refused.empty()) return;
  if (source.from == From::None || source.from == From::TitledBody) {
    // Reported under the default theme's path, since the skin has no file that could be named.
    Error(ShownPath(DefaultPicturePath(item.category, item.name)), key,
          source.from == From::None
              ? "missing: neither the skin nor the default theme has this picture, so the screens "
                "show nothing in its place"
              : "missing: neither the skin nor the default theme has this picture, so the screens "
                "show the common background with the screen's title written on it");
    return;
  }
  // From here on only the default theme's picture is measured, against this skin's frame counts.
  if (!fallbackDefault) return;
  const std::vector<std::string> problems = Problems(item, found.width, found.height);
  if (problems.empty()) return;
  // Tells whose fault the misfit is. If the default sheet fits when checked without this skin's
  // frame count but not with it, the count is to blame: a skin asking for 4 frames without drawing
  // the sheet is told so at its skin.ini. Otherwise the default picture itself is reported below.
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

// The common title bar is seen only where a screen lacks one of its own, so the warning is right
// only if no such screen exists. One missing bar ends the check without a finding.
void CSkinCheck::CheckHiddenTitle() {
  if (!Own("common/title")) return;
  std::map<std::string, SSkinItemSource::Source> sources;
  // Indexes the list by item, so each title bar below is found without walking the whole list
  // again.
  for (const SSkinItemSource& source : sources_) sources[source.item] = source.source;
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    const ThemeItem* bar = tovitheme::TitleBarOf(*item);
    // Items that have no title bar laid over them say nothing about the common one.
    if (bar == nullptr) continue;
    const auto source = sources.find(Key(bar->category, bar->name));
    if (source == sources.end() || source->second == SSkinItemSource::Source::Missing) return;
  }
  Warn(own_.at("common/title").file, "common/title",
       "is hidden on every screen: each screen lays its own title bar (from this skin or the "
       "default theme) over the background, and the common one only where neither has one; draw "
       "the bar as img<category>/title.png of each screen instead");
}

// Compares the files in the folder with used_, which the configuration and picture checks have
// filled by now. Running it earlier would report every file as unused.
void CSkinCheck::CheckUnusedFiles() {
  namespace fs = std::filesystem;
  const std::string folder = SkinPath(name_);
  // Every name the studio may open in a skin folder, relative to it.
  std::vector<std::string> candidates;
  for (const char* config : skinConfigList) candidates.push_back(std::string(config) + ".ini");
  for (const ThemeItem* item = tovitheme::kManifestBegin; item != tovitheme::kManifestEnd; ++item) {
    if (item->origin == tovitheme::Origin::Fixed) continue;
    // One candidate for each extension, so that a misspelt extension also finds its proper name.
    for (const char* extension : pictureExtensionList) {
      candidates.push_back(std::string("img") + item->category + "/" + item->name + "." +
                           extension);
    }
  }
  std::vector<std::string> files;
  std::error_code error;
  // Every step reports through the error code, so a folder that cannot be read ends the walk
  // instead of throwing; the files found until then are still checked.
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    // Kept apart from the walk's own error: a file whose kind cannot be told is passed over
    // without ending the walk.
    std::error_code kind;
    if (it->is_regular_file(kind)) files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& path : files) {
    // Paths are stored in the form that ShownPath gives, so the lookup has to convert as well; a
    // raw path would not match.
    if (used_.count(ShownPath(path)) > 0) continue;
    // Cuts off the skin's folder and the slash after it, leaving a name such as "imgmain/body.png"
    // that can be compared with the candidates.
    const std::string relative = path.substr(folder.size() + 1);
    // The designer's guides lie beside the pictures and are no part of the skin.
    if (relative.compare(0, std::strlen(skinGuidesFolder) + 1,
                         std::string(skinGuidesFolder) + "/") == 0) {
      continue;
    }
    std::string reason = "no screen uses this file";
    const std::string meant = Closest(relative, candidates);
    // Equal but for case means that the name is right and only the letters' case keeps it from
    // being opened: for "imgmain/Body.png" the finding names imgmain/body.png and says why.
    if (!meant.empty() && Lower(meant) == Lower(relative)) {
      reason += ": the studio opens " + meant + ", and names are case-sensitive";
    } else if (!meant.empty()) {
      reason += " (did you mean " + meant + "?)";
    }
    Warn(ShownPath(path), "", reason);
  }
}

std::string CSkinCheck::SkinIniShown() const {
  // Empty when the default theme is checked; callers take that as "no skin.ini to blame".
  if (path_.empty()) return "";
  return package_ ? path_ + " (skin.ini)" : ShownPath(SkinConfigPath(name_, "skin"));
}

void CSkinCheck::CheckRoom(const std::string& file, const std::string& item,
                           const std::string& text, TextRoom room,
                           SSkinFinding::Severity severity) {
  const STextRoomRow& row = RoomOf(room);
  const int width = TextWidth(text, row);
  // `right` is the first column the text may not touch, so a text exactly as wide as the space
  // fits. With x 20 and right 300 there are 280 pixels, and a text of 281 is reported as 1 pixel
  // too wide.
  const int space = row.right - row.x;
  if (width <= space) return;
  Add(severity, file, item,
      "\"" + text + "\" is " + Number(width) + " pixels wide" +
          (row.bold > 0 ? " (drawn bold)" : "") + ", but the " + row.screen + " screen gives it " +
          Number(space) + " (x " + Number(row.x) + " to " + row.limit +
          "): " + Number(width - space) + (width - space == 1 ? " pixel" : " pixels") +
          " too wide; shorten it");
}

// Measures the texts as the screens put them together, in three parts: the labels of the system
// settings, the skin names listed there, and the credits. Built-in texts are measured where a file
// gives none, since those are what is shown then.
void CSkinCheck::CheckTexts() {
  // A text a file gives, or its English default; "" as the file when the default is shown.
  struct SText {
    std::string file;
    std::string text;
  };
  // Each readable file is parsed once here and then asked for all its labels; unreadable ones are
  // left out.
  std::map<std::string, std::unique_ptr<CIniFile>> files;
  for (const auto& [config, text] : texts_) {
    if (!text.readable) continue;
    auto ini = std::make_unique<CIniFile>();
    SDL_RWops* stream = SDL_RWFromConstMem(text.data.data(), static_cast<int>(text.data.size()));
    ini->LoadStream(stream);
    if (stream != nullptr) SDL_RWclose(stream);
    files[config] = std::move(ini);
  }
  auto label = [&](const char* config, const SSkinKey& key) -> SText {
    const auto ini = files.find(config);
    if (ini != files.end()) {
      const std::string text = ini->second->ReadText(key.section.c_str(), key.key.c_str(), "");
      // An empty value counts as not given, so the built-in text is measured instead. The file
      // goes along with the text so that a finding names the place to mend.
      if (!text.empty()) return {texts_.at(config).file, text};
    }
    return {"", key.text};
  };
  // A file that is no text has its own finding; what the screens make of it is unknown.
  auto unreadable = [&](const char* config) {
    // True only for a file that was found and is not text. For an absent file it is false, and the
    // built-in texts are checked.
    const auto text = texts_.find(config);
    return text != texts_.end() && !text->second.readable;
  };

  if (!unreadable("system")) {
    for (const SSkinKey& key : KeysOf("system")) {
      TextRoom room = TextRoom::SystemChoice;  // the effects' names and the built-in skin's
      // The place of a label follows from the menu row that shows it: a title row has its own
      // room, any other row that of a label. A key that no row uses keeps the room set above.
      for (const SMenuItem* row = menuList; row->type != ITEM_END; ++row) {
        if (key.section == row->section && key.key == row->key) {
          room = row->type == ITEM_TITLE ? TextRoom::SystemTitle : TextRoom::SystemLabel;
        }
      }
      const SText text = label("system", key);
      CheckRoom(text.file, key.section + "/" + key.key, text.text, room);
    }
  }

  // The skin row lists every folder and package under skin/, this skin among them.
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(ShownPath(SkinPath("")), error)) {
    const std::string name = entry.path().filename().string();
    std::error_code kind;
    // The two forms a skin can have; other files lying in the folder are not listed, so their
    // names need no room.
    if (IsSkinPackageName(name.c_str()) || entry.is_directory(kind)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const bool own = name == name_;
    if (own) {
      CheckRoom(path_, "system/skin", name, TextRoom::SystemChoice);
      continue;
    }
    const STextRoomRow& row = RoomOf(TextRoom::SystemChoice);
    if (TextWidth(name, row) <= row.right - row.x) continue;
    // Another skin's name is that skin's to mend; this one only shares the screen with it.
    CheckRoom(ShownPath(SkinPath(name)), "system/skin", name, TextRoom::SystemChoice,
              SSkinFinding::Severity::Warning);
  }

  if (!unreadable("credits")) {
    std::map<std::string, SText> labels;
    // All the labels are gathered first, because the lines below join them with values from
    // skin.ini.
    for (const SSkinKey& key : KeysOf("credits")) labels[key.key] = label("credits", key);
    const SText& heading = labels["title"];
    CheckRoom(heading.file, "skin/title", heading.text, TextRoom::CreditsHeading);
    // Each line as the screen joins it: the label, " : ", the value from skin.ini.
    const std::string skinIni = SkinIniShown();
    // The finding goes to the longer part, the one to shorten: skin.ini's name or the label.
    auto line = [&](const char* key, const std::string& value, bool given) {
      const SText& name = labels[key];
      const std::string text = name.text + " : " + value;
      const STextRoomRow& row = RoomOf(TextRoom::CreditsLine);
      // Only a value that the skin gives can be blamed. A built-in value such as "Anonymous"
      // cannot be shortened by the designer, so the finding then goes to the label.
      if (given && !path_.empty() && TextWidth(value, row) > TextWidth(name.text, row)) {
        CheckRoom(skinIni, std::string("credits/") + key, text, TextRoom::CreditsLine);
      } else {
        CheckRoom(name.file, std::string("skin/") + key, text, TextRoom::CreditsLine);
      }
    };
    // What the engine made of a skin.ini that is no text is its own finding.
    if (unreadable("skin")) return;
    const std::string& author = engine_->creditsAuthor;
    line("author", author.empty() ? "Anonymous" : author, !author.empty());
    const bool modifier = !engine_->creditsModifier.empty();
    // Without a modifier the screen has no such line, so its label is not measured either.
    if (modifier) line("modifier", engine_->creditsModifier, true);
    const std::vector<std::string>& description = engine_->creditsDescription;
    // A modifier line takes room from the descriptions, so the number shown depends on whether
    // there is one.
    const int shown = CreditsLinesShown(modifier);
    for (size_t i = 0; i < description.size(); ++i) {
      char key[16];
      // Counts from 1 as the keys do: index 0 is "credits/desc01". With two digits that is 14
      // characters and the closing null, within the 16 given.
      std::snprintf(key, sizeof(key), "credits/desc%02d", static_cast<int>(i + 1));
      // With no skin the built-in line is shown.
      const std::string file = path_.empty() ? "" : skinIni;
      // A line that is not shown whole is reported once for that and not measured for width as
      // well.
      if (static_cast<int>(i) >= shown) {
        Error(file, key,
              "\"" + description[i] + "\" falls below the screen: the credits screen shows " +
                  Number(shown) + " description lines whole" +
                  (modifier ? " under a modifier line" : "") +
                  " and does not scroll; join or drop lines");
        continue;
      }
      CheckRoom(file, key, description[i], TextRoom::CreditsLine);
    }
  }
}

// Gathers the background pixels under every area where a colour slot is drawn, then compares the
// slot's colour with them. A slot used in several places is judged once, over all its areas
// together, because one colour has to serve them all.
void CSkinCheck::CheckContrast() {
  // Each slot's pixels, taken together over all its areas.
  struct SSlot {
    const STextArea* first = nullptr;
    std::vector<int32_t> pixels;
    std::string picture;  // the file the pixels come from
  };
  // A vector rather than a map, so that the findings follow the order of textAreaList; there are
  // few enough slots for a plain search.
  std::vector<std::pair<std::string, SSlot>> slots;
  std::map<std::string, SurfacePtr> pictures;
  std::map<std::string, std::string> pictureFiles;
  for (const STextArea* area = textAreaList; area->category != nullptr; ++area) {
    const std::string slotKey = Key(area->category, area->name);
    const std::string pictureKey = Key(area->pictureCategory, area->pictureName);
    // Several areas may lie on one picture, so each is loaded once. A null result is kept too, and
    // a missing picture is not tried again for each area.
    if (pictures.count(pictureKey) == 0) {
      // As the screen shows it: the fallbacks, the title bar, the dithering, flat on 320 x 240.
      SPictureSource source;
      pictures[pictureKey] = engine_->LoadPicture(area->pictureCategory, area->pictureName,
                                                  CSkinEngine::Finish::Titled, "", &source);
      pictureFiles[pictureKey] = source.file;
    }
    auto slot = std::find_if(slots.begin(), slots.end(),
                             [&](const auto& entry) { return entry.first == slotKey; });
    if (slot == slots.end()) {
      slots.push_back({slotKey, SSlot()});
      // Adding an element may move the others, so the iterator has to be taken anew.
      slot = slots.end() - 1;
      // The first area stands for the slot in the message, giving the screen, the description and
      // the picture to name.
      slot->second.first = area;
      slot->second.picture = pictureFiles[pictureKey];
    }
    SDL_Surface* picture = pictures[pictureKey].get();
    if (picture == nullptr) continue;
    if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
    const SDL_Rect& r = area->area;
    const int bytes = picture->format->BytesPerPixel;
    // The area is cut to the picture on all four sides, so a picture smaller than the screen is
    // never read beyond its edges; an area wholly outside adds no pixels.
    for (int y = std::max(0, int(r.y)); y < std::min(picture->h, r.y + r.h); ++y) {
      for (int x = std::max(0, int(r.x)); x < std::min(picture->w, r.x + r.w); ++x) {
        const Uint8* at =
            static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bytes;
        Uint32 value = 0;
        // Copies only the bytes of this pixel: at 2 or 3 bytes each, a plain 32-bit read would
        // take in part of the next pixel and might be misaligned.
        std::memcpy(&value, at, static_cast<size_t>(std::min(bytes, 4)));
        Uint8 red, green, blue;
        SDL_GetRGB(value, picture->format, &red, &green, &blue);
        // Packed as 0xRRGGBB, the form ParseColor gives, so that both sides of the comparison use
        // the same layout.
        slot->second.pixels.push_back(red << 16 | green << 8 | blue);
      }
    }
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
  }

  const std::string skinIni = SkinIniShown();
  CIniFile ini;
  const auto skinText = texts_.find("skin");
  // The colours of a skin.ini that is no text are garbage: its own finding says so.
  if (skinText != texts_.end() && !skinText->second.readable) return;
  // Without a skin.ini the object stays empty, and every colour is then described below as the
  // default.
  if (skinText != texts_.end()) {
    SDL_RWops* stream = SDL_RWFromConstMem(skinText->second.data.data(),
                                           static_cast<int>(skinText->second.data.size()));
    ini.LoadStream(stream);
    if (stream != nullptr) SDL_RWclose(stream);
  }
  for (auto& [slotKey, slot] : slots) {
    // There may be no pixels at all, for a missing picture for instance; the percentile below
    // needs at least one.
    if (slot.pixels.empty()) continue;
    const STextArea& area = *slot.first;
    const auto category = engine_->colors.find(area.category);
    if (category == engine_->colors.end()) continue;
    const auto found = category->second.find(area.name);
    // A slot that the engine holds no colour for, or a negative one, has nothing to compare.
    if (found == category->second.end() || found->second < 0) continue;
    const int32_t color = found->second;
    // The tenth percentile: a texture's few dots of the text's own tone do not count, a colour
    // lost on a tenth of its area does. The worst pixel alone would fault every textured picture.
    std::vector<std::pair<double, int32_t>> ratios;
    ratios.reserve(slot.pixels.size());
    for (int32_t pixel : slot.pixels) ratios.emplace_back(ContrastRatio(color, pixel), pixel);
    // Of 1000 pixels this is index 100, so 100 others read as badly or worse. Below 10 pixels it
    // is 0, the worst one.
    const size_t tenth = ratios.size() / 10;
    // Puts just this one element in its sorted place, which is all that is needed and cheaper than
    // a full sort. Equal ratios are ordered by pixel colour, so the colour reported does not
    // depend on the order of the pixels.
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(tenth), ratios.end());
    const auto [ratio, under] = ratios[tenth];
    if (ratio >= kLeastContrast) continue;
    char figure[16];
    // Cut down rather than rounded: a ratio just under the limit would otherwise be printed as the
    // limit itself, in a message that says it is below it.
    std::snprintf(figure, sizeof(figure), "%.1f", std::floor(ratio * 10) / 10);
    const std::string key = std::string(area.name) + "color";
    // A colour the skin leaves to its default is mended by setting it.
    const bool set = ParseColor(ini.ReadText(area.category, key.c_str(), "")) >= 0;
    // Reported at skin.ini, where the colour can be set; with the default theme there is none, and
    // the picture is named instead.
    Warn(skinIni.empty() ? slot.picture : skinIni, std::string(area.category) + "/" + key,
         ColorText(color) + (set ? "" : " (the default)") + " text on " + ColorText(under) +
             " reads at " + figure + " : 1 on the " + area.screen + " screen (" + area.what +
             ", over " + slot.picture + "; a tenth of that area reads worse), below " +
             Number(long(kLeastContrast)) + " : 1: set [" + area.category + "] " + key +
             " in skin.ini to a lighter or darker colour, or change the picture under it");
  }
}

bool CSkinCheck::HasErrors() const {
  // Warnings alone do not count, and a check without findings gives false.
  for (const SSkinFinding& finding : findings_) {
    if (finding.severity == SSkinFinding::Severity::Error) return true;
  }
  return false;
}

// One finding to a line, in the form "error: file: item: reason".
void CSkinCheck::WriteLines(std::FILE* out) const {
  for (const SSkinFinding& f : findings_) {
    // A field that does not apply is left out rather than printed empty.
    std::fprintf(out, "%s: ", f.severity == SSkinFinding::Severity::Error ? "error" : "warning");
    if (!f.file.empty()) std::fprintf(out, "%s: ", f.file.c_str());
    if (!f.item.empty()) std::fprintf(out, "%s: ", f.item.c_str());
    std::fprintf(out, "%s\n", f.reason.c_str());
  }
}

// Writes the findings as one array, which is "[]" when there are none. Bytes that are not valid
// UTF-8 are written as the replacement character; by default the library would throw on them, and
// the whole report would be lost.
void CSkinCheck::WriteJson(std::FILE* out) const {
  // Ordered, so each object reads as a line does: severity, file, item, reason.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const SSkinFinding& f : findings_) {
    // Unlike WriteLines, every object has all four fields, with an empty string where one does not
    // apply, so a reader need not test for missing keys.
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
