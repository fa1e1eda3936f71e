// TOVI Theme Studio
// INI file access: one current settings or skin text file, read and written by section and key.
#include "platform/inifile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/atomicfile.h"

namespace {

// Keeps an INI file as a list of lines with their original text, so that saving preserves
// comments, spacing and line ends. Load and LoadStream go through Clear and Parse, and MakeLine
// classifies the lines; the readers and WriteText look keys up with FindKey. WriteText changes the
// lines in memory and marks them dirty, and Commit hands the joined text to ReplaceFile. The INI_
// functions work on one shared current file: opening another closes it first, and closing is what
// saves the changes.
const char kBom[] = "\xEF\xBB\xBF";
const char kSpace[] = " \t\r\v\f";

std::string Trim(const std::string& s) {
  size_t first = s.find_first_not_of(kSpace);
  if (first == std::string::npos) return std::string();
  size_t last = s.find_last_not_of(kSpace);
  return s.substr(first, last - first + 1);
}

// ASCII only, so the result never depends on the locale; skin designers write "[Main]".
bool SameName(const std::string& a, const char* b) {
  // Bytes outside A to Z are compared as they are, so accented letters in UTF-8 must match in
  // case.
  size_t n = strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A line break inside a written value would start a line of its own and could plant any key.
std::string OneLine(const char* s) {
  std::string out = s ? s : "";
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

// The path is remembered even if the file cannot be opened, because Commit needs it to create a
// missing one. A false result leaves no lines, and the readers then give their defaults.
bool CIniFile::Load(const char* path) {
  Clear();
  if (!path) return false;
  path_ = path;
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Only a file that is not there may be created by a save; one that exists but could not be
    // read would otherwise be replaced by the few keys written, losing the rest of it.
    writable_ = errno == ENOENT;
    return false;
  }
  std::string data;
  char buffer[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  // After a read error the file counts as not writable, since saving would replace it with content
  // that was not completely read.
  writable_ = ok;
  if (!ok) return false;
  Parse(data);
  return true;
}

// Leaves path_ empty, so a changed stream can be read back from memory but Commit refuses to save
// it. Closing `rw` is left to the caller.
bool CIniFile::LoadStream(SDL_RWops* rw) {
  Clear();
  if (!rw) return false;
  std::string data;
  char buffer[65536];
  for (;;) {
    int n = SDL_RWread(rw, buffer, 1, static_cast<int>(sizeof buffer));
    if (n < 0) return false;
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  Parse(data);
  return true;
}

void CIniFile::Clear() {
  lines_.clear();
  path_.clear();
  eol_ = "\n";
  bom_ = false;
  writable_ = false;
  dirty_ = false;
}

void CIniFile::Parse(const std::string& data) {
  size_t pos = 0;
  if (data.compare(0, 3, kBom) == 0) {
    bom_ = true;
    pos = 3;
  }
  bool eolKnown = false;
  // A final line break does not create an extra empty line: "a=1\n" is one line with an end, and
  // "a=1" is one line whose end is empty. That difference lets Serialise reproduce the file's last
  // byte.
  while (pos < data.size()) {
    size_t nl = data.find('\n', pos);
    std::string text, eol;
    if (nl == std::string::npos) {
      text = data.substr(pos);
      pos = data.size();
    } else {
      text = data.substr(pos, nl - pos);
      pos = nl + 1;
      eol = "\n";
      if (!text.empty() && text.back() == '\r') {
        text.pop_back();
        eol = "\r\n";
      }
      // The first line end found becomes the style for lines added later; existing lines keep
      // their own, even in a mixed file.
      if (!eolKnown) {
        eol_ = eol;
        eolKnown = true;
      }
    }
    Line line = MakeLine(text);
    line.eol = eol;
    lines_.push_back(std::move(line));
  }
}

// Lines that are neither a header nor a key keep just their text, which is enough to write them
// back unchanged. The line end is not set here; callers have to fill it in.
CIniFile::Line CIniFile::MakeLine(const std::string& text) const {
  Line line;
  line.text = text;
  std::string trimmed = Trim(text);
  // No inline comments: colour values such as "#FF0000" must reach the reader whole.
  if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') return line;
  if (trimmed[0] == '[') {
    // Text after the bracket is ignored, so "[Main] x" is section Main. A line that opens a
    // bracket without closing it is not taken as a key either, even if it contains "=".
    size_t close = trimmed.find(']', 1);
    if (close != std::string::npos) {
      line.kind = LINE_SECTION;
      line.name = Trim(trimmed.substr(1, close - 1));
    }
    return line;
  }
  size_t eq = text.find('=');
  if (eq == std::string::npos) return line;
  std::string key = Trim(text.substr(0, eq));
  if (key.empty()) return line;
  size_t at = text.find_first_not_of(kSpace, eq + 1);
  line.kind = LINE_KEY;
  line.name = key;
  // An offset into the untrimmed text, so that WriteText can replace the value and keep what
  // stands before it. In "Size = 12" it is 7 and the value is "12"; for an empty value it is the
  // end of the line.
  line.valueAt = at == std::string::npos ? text.size() : at;
  line.value = Trim(text.substr(eq + 1));
  return line;
}

std::string CIniFile::Serialise() const {
  std::string out;
  if (bom_) out += kBom;
  for (size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i].text;
    if (!lines_[i].eol.empty())
      out += lines_[i].eol;
    else if (i + 1 < lines_.size())
      out += eol_;
  }
  return out;
}

// The first match in file order wins, and a section whose header appears twice is searched in both
// places. The pointer refers into lines_, so inserting a line or clearing the file invalidates it.
const CIniFile::Line* CIniFile::FindKey(const char* section, const char* key) const {
  if (!section || !key) return nullptr;
  // Keys above the first header belong to the unnamed section.
  bool inSection = section[0] == '\0';
  for (const Line& line : lines_) {
    if (line.kind == LINE_SECTION)
      inSection = SameName(line.name, section);
    else if (line.kind == LINE_KEY && inSection && SameName(line.name, key))
      return &line;
  }
  return nullptr;
}

// A key that is present but empty yields "" and not `def`. The text belongs to the line, so it
// must be copied if it is needed after a write to that key, an insertion or a close.
const char* CIniFile::ReadText(const char* section, const char* key, const char* def) const {
  const Line* line = FindKey(section, key);
  return line ? line->value.c_str() : def;
}

// Gives one entry per line, numbered from 1, so the numbers agree with a text editor. A header
// already carries its own name as section, because the name is updated before it is stored.
std::vector<CIniFile::SLineInfo> CIniFile::Outline() const {
  std::vector<SLineInfo> outline;
  std::string section;
  int number = 0;
  for (const Line& line : lines_) {
    SLineInfo info;
    info.number = ++number;
    if (line.kind == LINE_SECTION) {
      section = line.name;
      info.kind = SLineInfo::SECTION;
    } else if (line.kind == LINE_KEY) {
      info.kind = SLineInfo::KEY;
      info.value = line.value;
    } else {
      const std::string trimmed = Trim(line.text);
      const bool comment = trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#';
      info.kind = comment ? SLineInfo::BLANK : SLineInfo::IGNORED;
    }
    info.section = section;
    info.name = line.name;
    outline.push_back(std::move(info));
  }
  return outline;
}

int CIniFile::ReadInt(const char* section, const char* key, int def) const {
  const Line* line = FindKey(section, key);
  if (!line) return def;
  const char* text = line->value.c_str();
  char* end = nullptr;
  long n = strtol(text, &end, 10);
  // Without a leading number the default applies; otherwise trailing text is ignored. "12px" gives
  // 12, "abc" gives `def`, and numbers beyond int are clamped to its limits.
  if (end == text) return def;
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

int CIniFile::ReadBool(const char* section, const char* key, int def) const {
  static const char* const trueWords[] = {"1", "true", "yes", "on"};
  static const char* const falseWords[] = {"0", "false", "no", "off"};
  // The default is reduced to 0 or 1, so callers get one of these two even if they pass something
  // else.
  int fallback = def != 0 ? 1 : 0;
  const Line* line = FindKey(section, key);
  if (!line) return fallback;
  for (const char* word : trueWords)
    if (SameName(line->value, word)) return 1;
  for (const char* word : falseWords)
    if (SameName(line->value, word)) return 0;
  const char* text = line->value.c_str();
  char* end = nullptr;
  // Values that are no known word still count as numbers: "2" gives 1, "00" gives 0, and "maybe"
  // gives the default.
  long n = strtol(text, &end, 10);
  if (end == text) return fallback;
  return n != 0 ? 1 : 0;
}

void CIniFile::WriteText(const char* section, const char* key, const char* value) {
  if (!section || !key) return;
  const std::string text = OneLine(value);
  dirty_ = true;

  if (const Line* found = FindKey(section, key)) {
    // FindKey returns a const pointer, so its distance from the start of the list is used to reach
    // the line that may be changed.
    Line& line = lines_[static_cast<size_t>(found - lines_.data())];
    std::string eol = line.eol;
    // Parsing the rebuilt text again keeps value, valueAt and text in step. MakeLine returns a
    // line without an end, which is why the old one is saved before and restored after.
    line = MakeLine(line.text.substr(0, line.valueAt) + text);
    line.eol = eol;
    return;
  }

  const std::string keyLine = OneLine(key) + "=" + text;
  // Keys before the first header form the unnamed section, which has no header line of its own.
  bool unnamed = section[0] == '\0';
  size_t i = 0;
  if (!unnamed) {
    while (i < lines_.size() &&
           !(lines_[i].kind == LINE_SECTION && SameName(lines_[i].name, section)))
      ++i;
  }
  if (unnamed || i < lines_.size()) {
    // After the section's last key, so that comments or blank lines leading into the next
    // section stay with it.
    size_t at = unnamed ? 0 : i + 1;
    // Stops at the next header and remembers the place after the last key seen. With "[A]", "x=1",
    // a blank line and "[B]", a new key for A goes to index 2, ahead of the blank line. A section
    // without keys gets it right below its header.
    for (size_t j = at; j < lines_.size() && lines_[j].kind != LINE_SECTION; ++j)
      if (lines_[j].kind == LINE_KEY) at = j + 1;
    // The line before may be the last of a file without a final line break; without this the new
    // key would be glued to it, as in "x=1y=2".
    if (at > 0 && lines_[at - 1].eol.empty()) lines_[at - 1].eol = eol_;
    Line line = MakeLine(keyLine);
    line.eol = eol_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    return;
  }

  if (!lines_.empty()) {
    if (lines_.back().eol.empty()) lines_.back().eol = eol_;
    // Sets a new section apart with one blank line, unless the file already ends with one.
    if (!Trim(lines_.back().text).empty()) {
      Line blank;
      blank.eol = eol_;
      lines_.push_back(std::move(blank));
    }
  }
  Line header = MakeLine("[" + OneLine(section) + "]");
  header.eol = eol_;
  lines_.push_back(std::move(header));
  Line line = MakeLine(keyLine);
  line.eol = eol_;
  lines_.push_back(std::move(line));
}

// Having nothing to save counts as success. After a failed write dirty_ stays set, so a later call
// tries again.
bool CIniFile::Commit() {
  if (!dirty_) return true;
  if (path_.empty() || !writable_) return false;
  if (!ReplaceFile(path_, Serialise())) return false;
  dirty_ = false;
  return true;
}

namespace {

struct CurrentFile {
  CIniFile file;
  bool open = false;
};

// Settings are read while global objects are being constructed and may be saved while they are
// destroyed, so the current file is made on first use and never destroyed.
CurrentFile& Current() {
  static CurrentFile* current = new CurrentFile;
  return *current;
}

}  // namespace

int INI_Open(const char* path) {
  INI_Close();
  CurrentFile& current = Current();
  // Set before loading and whatever its result, so that keys can be written to a file that does
  // not exist yet and INI_Close then creates it. The return value -1 therefore does not mean that
  // no file is current.
  current.open = true;
  return current.file.Load(path) ? 0 : -1;
}

int INI_Open_RW(SDL_RWops* rw, int freesrc) {
  INI_Close();
  CurrentFile& current = Current();
  current.open = true;
  bool ok = current.file.LoadStream(rw);
  // Closed on request even if loading failed, so the caller must not use the stream afterwards in
  // either case.
  if (rw && freesrc) SDL_RWclose(rw);
  return ok ? 0 : -1;
}

const char* INI_ReadText(const char* section, const char* key, const char* def) {
  CurrentFile& current = Current();
  return current.open ? current.file.ReadText(section, key, def) : def;
}

int INI_ReadInt(const char* section, const char* key, int def) {
  CurrentFile& current = Current();
  return current.open ? current.file.ReadInt(section, key, def) : def;
}

int INI_ReadBool(const char* section, const char* key, int def) {
  CurrentFile& current = Current();
  if (!current.open) return def != 0 ? 1 : 0;
  return current.file.ReadBool(section, key, def);
}

void INI_WriteText(const char* section, const char* key, const char* value) {
  CurrentFile& current = Current();
  if (current.open) current.file.WriteText(section, key, value);
}

void INI_WriteInt(const char* section, const char* key, int value) {
  // Sixteen bytes are enough for a 32-bit int: "-2147483648" takes eleven characters and the
  // terminator.
  char text[16];
  snprintf(text, sizeof text, "%d", value);
  INI_WriteText(section, key, text);
}

void INI_WriteBool(const char* section, const char* key, int value) {
  INI_WriteText(section, key, value != 0 ? "1" : "0");
}

// False means that changes could not be saved; they are dropped all the same, since the file is
// cleared either way. Text obtained from INI_ReadText must not be used after this call.
bool INI_Close() {
  CurrentFile& current = Current();
  if (!current.open) return true;
  const bool written = current.file.Commit();
  current.file.Clear();
  current.open = false;
  return written;
}
