// TOVI Theme Studio
// CEBookReader: the e-book text engine.
#include "ebook/ebookreader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utf8proc.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "glyphbank/glyphbank.h"
#include "platform/inifile.h"
#include "text/codeconv.h"

namespace {

const char kBookmarkFile[] = "root/ebook.ini";

// Line starts are ints, and the buffer holds the file, an LF and a zero byte.
constexpr long long kLargestBook = INT_MAX - 2;

// Copies `text` into a fixed field; false, leaving the field as it was, when it does not fit.
bool CopyName(char (&field)[CEBookReader::kNameRoom], const char* text) {
  if (text == nullptr) return false;
  const size_t length = std::strlen(text);
  // The terminating zero needs a byte too: 255 bytes fit the field, 256 are refused.
  if (length >= sizeof(field)) return false;
  std::memcpy(field, text, length + 1);
  return true;
}

// The glyph width of an ASCII character: one column.
constexpr int kColumnPixels = 6;
constexpr uint16_t kReplacement = 0xFFFD;

struct SUtf8Char {
  int bytes;
  uint16_t unit;
};

// The UTF-8 character at `at`, reading no byte past a zero byte. A byte that begins no
// well-formed sequence is a character of one byte, and it and a character beyond 16 bits read as
// U+FFFD.
SUtf8Char ReadUtf8(const unsigned char* at) {
  int left = 0;
  while (left < 4 && at[left] != 0) ++left;
  utf8proc_int32_t code = -1;
  const utf8proc_ssize_t bytes = utf8proc_iterate(at, left, &code);
  if (bytes <= 0) return {1, kReplacement};
  return {static_cast<int>(bytes), code > 0xFFFF ? kReplacement : static_cast<uint16_t>(code)};
}

// Two columns for a character whose glyph is wider than an ASCII one, as for a pair: so a line
// of the built-in font stays inside the 53 columns' 318 pixels.
int Columns(uint16_t unit) {
  uint16_t rows[12];
  int height = 0, width = 0;
  GetFont(unit, rows, &height, &width);
  return width > kColumnPixels ? 2 : 1;
}

// How many bytes from `at` on, at most `most`, are printable ASCII (0x20 to 0x7F): one column
// each, and none of them ends a line. They are most of any book, so they are stepped over eight at
// a time while the buffer, which ends at `limit` (null: unknown), holds eight more.
int PlainRun(const unsigned char* at, const unsigned char* limit, int most) {
  int run = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  if (limit != nullptr) {
    while (run + 8 <= most && limit - (at + run) >= 8) {
      uint64_t word;
      std::memcpy(&word, at + run, sizeof(word));
      // The top bit of every byte below 0x20 or from 0x80 on. Borrows run only upwards from a
      // byte below 0x20, so the lowest byte marked, the first in memory, is always a true one.
      const uint64_t other =
          (((word - 0x2020202020202020ull) & ~word) | word) & 0x8080808080808080ull;
      if (other != 0) return run + __builtin_ctzll(other) / 8;
      run += 8;
    }
  }
#else
  (void)limit;
#endif
  while (run < most && at[run] >= 0x20 && at[run] < 0x80) ++run;
  return run;
}

// One display line from `text` (see CalcOneLine), by UTF-8 sequences or by bytes and pairs; a
// template so that the pair walk, which every other character set takes, stays as lean as it was.
// `limit` ends the buffer `text` lies in, or is null when it is not known.
template <bool kUtf8>
int Measure(const char* text, const unsigned char* limit, int* columns, int tabWidth,
            int wrapWidth) {
  const auto* at = reinterpret_cast<const unsigned char*>(text);
  int taken = 0;
  int width = 0;
  bool lead = false;  // whether this byte is the first of a two-byte character
  for (;; ++at) {
    // Every plain byte clears the lead state and takes a column; the line ends when the columns
    // reach the wrap width, after a plain byte, so nothing is given back.
    const int run = PlainRun(at, limit, wrapWidth - width);
    if (run > 0) {
      at += run;
      taken += run;
      width += run;
      lead = false;
      if (width >= wrapWidth) break;
    }
    const unsigned char byte = *at;
    if (byte == 0) break;
    if (kUtf8 && byte >= 0x80) {
      const SUtf8Char character = ReadUtf8(at);
      const int wide = Columns(character.unit);
      // A wide character that would start at the last column moves whole to the next line.
      if (width + wide > wrapWidth && width > 0) break;
      taken += character.bytes;
      width += wide;
      at += character.bytes - 1;
      if (width >= wrapWidth) break;
      continue;
    }
    lead = (byte & 0x80) != 0 && !lead;
    if (byte == '\t') width += tabWidth - 1;
    if (byte == '\n') {
      ++taken;
      ++width;
      break;
    }
    ++taken;
    if (byte == '\r') continue;
    ++width;
    if (width >= wrapWidth) {
      // The two-byte character moves whole to the next line.
      if (lead) {
        --taken;
        --width;
      }
      break;
    }
  }
  *columns = width;
  return taken;
}

bool ValidColor(int index) { return index >= 0 && index < CEBookReader::kColorCount; }

bool SameStatus(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The whole regular file at `path` in a new malloc'ed buffer, followed by an LF and a zero byte;
// null when it cannot be opened, is not a regular file, is too large, cannot be read, or changed
// while it was read (a card pulled out, a writer at work).
char* ReadBook(const std::string& path, int* size) {
  // Without waiting: opening a named pipe would block until something writes to it.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat before;
  // The checks ask the open descriptor, not the path, so they describe the very file that is read
  // below.
  if (fstat(fd, &before) != 0 || !S_ISREG(before.st_mode) || before.st_size < 0 ||
      before.st_size > kLargestBook) {
    close(fd);
    return nullptr;
  }
  // Once this succeeds the stream owns the descriptor: the exits above close fd, those below close
  // only the stream.
  FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    close(fd);
    return nullptr;
  }
  const size_t length = static_cast<size_t>(before.st_size);
  char* text = static_cast<char*>(std::malloc(length + 2));
  if (text == nullptr) {
    std::fclose(file);
    return nullptr;
  }
  bool whole = std::fread(text, 1, length, file) == length;
  // A byte past the size taken at the start means the file grew meanwhile.
  whole = whole && std::fgetc(file) == EOF && !std::ferror(file);
  struct stat after;
  whole = whole && fstat(fileno(file), &after) == 0 && SameStatus(before, after);
  std::fclose(file);
  if (!whole) {
    std::free(text);
    return nullptr;
  }
  // The added LF ends a last line that has none of its own, and gives an empty file one line. A
  // file "ab" LF is cut into two lines, "ab" and an empty one.
  text[length] = '\n';
  text[length + 1] = '\0';
  *size = static_cast<int>(length);
  return text;
}

}  // namespace

CEBookReader::CEBookReader() {
  if (!LoadBookmark()) {
    InitBookmark();
    return;
  }
  // LoadBookmark fills only the stored fields; they become the live settings here. The last book
  // is not opened, only remembered for TextLoad to compare with.
  fontColor_ = storedFontColor_;
  backgroundColor_ = storedBackgroundColor_;
  CopyName(fontName_, storedFontName_);
}

CEBookReader::~CEBookReader() {
  // Release comes before the save because it notes the reading position in the last-book fields,
  // which SaveBookmark then writes.
  Release();
  loadedPath_.clear();
  SaveBookmark();
}

bool CEBookReader::TextLoad(const char* path) {
  if (path == nullptr) return false;
  const std::string whole = path;
  size_t cut = whole.rfind('/');
  if (cut == std::string::npos) cut = whole.rfind('\\');
  const std::string folder = cut == std::string::npos ? folder_ : whole.substr(0, cut);
  const std::string name = cut == std::string::npos ? whole : whole.substr(cut + 1);
  const std::string full = folder + "/" + name;
  const bool utf8 = ConfiguredCharsetIsUTF8();
  if (text_ != nullptr && full == loadedPath_) {
    // After a failed load the name was emptied while this book stayed: name it again.
    folder_ = folder;
    fileName_ = name;
    if (utf8 != utf8_) Recut(utf8);
    return true;
  }

  // The full path becomes the last book, whose field must hold it whole.
  const bool fits = folder.size() <= kPartLimit && name.size() <= kPartLimit &&
                    full.size() < static_cast<size_t>(kNameRoom);
  int size = 0;
  char* text = fits ? ReadBook(full, &size) : nullptr;
  std::vector<int> starts;
  std::vector<int> lengths;
  if (text == nullptr || !CutLines(text, size + 2, utf8, &starts, &lengths)) {
    std::free(text);
    folder_ = folder;
    fileName_.clear();
    return false;
  }

  Release();
  text_ = text;
  textBytes_ = static_cast<size_t>(size) + 2;
  lineStart_.swap(starts);
  lineLength_.swap(lengths);
  utf8_ = utf8;
  totalLines_ = static_cast<int>(lineStart_.size());
  folder_ = folder;
  fileName_ = name;
  loadedPath_ = full;
  if (std::strcmp(lastBook_, full.c_str()) == 0) {
    currentLine_ = Relocate(lastLine_, lastTotal_);
  } else {
    CopyName(lastBook_, full.c_str());
    currentLine_ = 0;
  }
  return true;
}

void CEBookReader::MakeLineInfo() {
  utf8_ = ConfiguredCharsetIsUTF8();
  if (!CutLines(text_, textBytes_, utf8_, &lineStart_, &lineLength_)) {
    lineStart_.clear();
    lineLength_.clear();
  }
  totalLines_ = static_cast<int>(lineStart_.size());
}

bool CEBookReader::CutLines(const char* text, size_t bytes, bool utf8, std::vector<int>* starts,
                            std::vector<int>* lengths) const {
  starts->clear();
  lengths->clear();
  if (text == nullptr) return true;
  const auto* limit = reinterpret_cast<const unsigned char*>(text) + bytes;
  try {
    int at = 0;
    while (text[at] != '\0') {
      int columns = 0;
      const int taken = MeasureLine(text + at, limit, &columns, utf8);
      if (columns != 0) {
        starts->push_back(at);
        lengths->push_back(taken);
      }
      at += taken;
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void CEBookReader::Recut(bool utf8) {
  std::vector<int> starts;
  std::vector<int> lengths;
  if (!CutLines(text_, textBytes_, utf8, &starts, &lengths)) return;
  const bool inside = currentLine_ >= 0 && currentLine_ < totalLines_;
  const int offset = inside ? lineStart_[static_cast<size_t>(currentLine_)] : 0;
  lineStart_.swap(starts);
  lineLength_.swap(lengths);
  utf8_ = utf8;
  totalLines_ = static_cast<int>(lineStart_.size());
  if (inside) currentLine_ = LineAt(offset);
}

int CEBookReader::Relocate(int line, int total) const {
  if (text_ == nullptr || total == totalLines_ || line < 0 || line >= total) return line;
  std::vector<int> starts;
  std::vector<int> lengths;
  if (!CutLines(text_, textBytes_, !utf8_, &starts, &lengths)) return line;
  if (static_cast<int>(starts.size()) != total) return line;
  return LineAt(starts[static_cast<size_t>(line)]);
}

int CEBookReader::LineAt(int offset) const {
  const auto after = std::upper_bound(lineStart_.begin(), lineStart_.end(), offset);
  return after == lineStart_.begin() ? 0 : static_cast<int>(after - lineStart_.begin()) - 1;
}

int CEBookReader::CalcOneLine(const char* text, int* columns) const {
  return MeasureLine(text, nullptr, columns, ConfiguredCharsetIsUTF8());
}

int CEBookReader::MeasureLine(const char* text, const unsigned char* limit, int* columns,
                              bool utf8) const {
  return utf8 ? Measure<true>(text, limit, columns, tabWidth_, wrapWidth_)
              : Measure<false>(text, limit, columns, tabWidth_, wrapWidth_);
}

void CEBookReader::Decode(const char* src, int bytes, uint16_t* dst, int room, bool utf8) {
  const auto* at = reinterpret_cast<const unsigned char*>(src);
  int out = 0;
  for (int i = 0; i < bytes && out < room - 1; ++i) {
    const unsigned char byte = at[i];
    if (byte == 0) break;
    if (byte == '\r' || byte == '\n') continue;
    uint16_t unit = byte;
    if (utf8 && byte >= 0x80) {
      const SUtf8Char character = ReadUtf8(at + i);
      // A character that the count cuts ends the text, as a pair does.
      if (character.bytes > bytes - i) break;
      unit = character.unit;
      i += character.bytes - 1;
    } else if (byte >= 0x80) {
      // A first byte whose second one is not there ends the text.
      if (i + 1 >= bytes || at[i + 1] == 0) break;
      unit = ExtKS2Uni(static_cast<uint16_t>(byte << 8 | at[i + 1]));
      ++i;
    }
    if (unit == 0) break;
    dst[out++] = unit;
  }
  dst[out] = 0;
}

uint16_t* CEBookReader::readLine(int row) {
  static uint16_t uni[kLineRoom];
  uni[0] = 0;
  const long long index = static_cast<long long>(currentLine_) + row;
  if (text_ == nullptr || index < 0 || index >= totalLines_) return uni;
  const size_t line = static_cast<size_t>(index);
  Decode(text_ + lineStart_[line], lineLength_[line], uni, kLineRoom, utf8_);
  return uni;
}

void CEBookReader::toUnicode(uint16_t* dst, const char* src, int count) {
  if (count < 0) count = 0;
  Decode(src, count, dst, count + 1, ConfiguredCharsetIsUTF8());
}

void CEBookReader::Scroll(int type) {
  // The move is worked out in 64 bits and cut back to an int before Clamp, so even an extreme
  // stored line cannot overflow.
  long long line = currentLine_;
  switch (type) {
    case 1:
      line -= 1000;
      break;
    case 2:
      line -= linesPerPage_;
      break;
    case 3:
      line -= 1;
      break;
    case 4:
      line += 1;
      break;
    case 5:
      line += linesPerPage_;
      break;
    case 6:
      line += 1000;
      break;
    default:
      break;
  }
  // The position read from the file may be anything an int holds.
  if (line > INT_MAX) line = INT_MAX;
  if (line < INT_MIN) line = INT_MIN;
  currentLine_ = static_cast<int>(line);
  Clamp();
}

void CEBookReader::Clamp() {
  if (static_cast<long long>(currentLine_) + linesPerPage_ >= totalLines_) {
    currentLine_ = totalLines_ - linesPerPage_;
  }
  if (currentLine_ < 0) currentLine_ = 0;
}

int CEBookReader::getSetting(int index) const {
  switch (index) {
    case 0:
      return currentLine_;
    case 1:
      return totalLines_;
    case 2:
      return fontColor_;
    case 3:
      return backgroundColor_;
    case 4:
    case 5:
    case 6:
      return spacing_;
    case 7:
    case 8:
    case 9:
      return fontHeight_ + lineGap_;
    case 10:
      return linesPerPage_;
    default:
      return 0;
  }
}

void CEBookReader::setSetting(int index, int value) {
  switch (index) {
    case 2:
      if (ValidColor(value)) fontColor_ = value;
      break;
    case 3:
      if (ValidColor(value)) backgroundColor_ = value;
      break;
    case 10:
      if (value < 0) break;
      linesPerPage_ = value;
      Clamp();
      break;
    default:
      break;
  }
}

void CEBookReader::setFont(const char* name) { CopyName(fontName_, name); }

void CEBookReader::setPath(const char* folder) {
  // TextLoad joins folder and name with its own "/". A separator left here would be doubled, and
  // the book in memory would no longer match loadedPath_.
  std::string kept = folder != nullptr ? folder : "";
  while (!kept.empty() && (kept.back() == '/' || kept.back() == '\\')) kept.pop_back();
  folder_ = kept;
}

void CEBookReader::Release() {
  if (text_ != nullptr) {
    lastLine_ = currentLine_;
    lastTotal_ = totalLines_;
  }
  std::free(text_);
  text_ = nullptr;
  textBytes_ = 0;
  lineStart_.clear();
  lineLength_.clear();
  totalLines_ = 0;
  currentLine_ = 0;
}

void CEBookReader::clear() {
  Release();
  loadedPath_.clear();
  SaveBookmark();
}

bool CEBookReader::InitBookmark() {
  lastLine_ = 0;
  lastTotal_ = 0;
  lastBook_[0] = '\0';
  for (SBookmark& mark : bookmarks_) mark = SBookmark();
  // The stored settings are taken from the live ones; nothing is written to the file here.
  storedFontColor_ = fontColor_;
  storedBackgroundColor_ = backgroundColor_;
  CopyName(storedFontName_, fontName_);
  std::printf("Bookmark Initialize...\n");
  return true;
}

bool CEBookReader::LoadBookmark() {
  INI_Open(kBookmarkFile);
  // A colour outside the table, or a name too long for its field, reads as the default.
  const int font = INI_ReadInt("color", "font", fontColor_);
  storedFontColor_ = ValidColor(font) ? font : fontColor_;
  const int background = INI_ReadInt("color", "bg", backgroundColor_);
  storedBackgroundColor_ = ValidColor(background) ? background : backgroundColor_;
  if (!CopyName(storedFontName_, INI_ReadText("font", "name", fontName_))) {
    CopyName(storedFontName_, fontName_);
  }
  lastLine_ = INI_ReadInt("last", "last", 0);
  lastTotal_ = INI_ReadInt("last", "total", 0);
  // CopyName leaves the field alone when it refuses a name, so the field is emptied here rather
  // than keeping an earlier book; the bookmark slots below do the same.
  if (!CopyName(lastBook_, INI_ReadText("last", "name", ""))) lastBook_[0] = '\0';
  for (int slot = 0; slot < kBookmarkCount; ++slot) {
    char section[16];
    std::snprintf(section, sizeof(section), "mark%d", slot);
    SBookmark& mark = bookmarks_[slot];
    mark.line = INI_ReadInt(section, "last", 0);
    mark.total = INI_ReadInt(section, "total", 0);
    if (!CopyName(mark.book, INI_ReadText(section, "name", ""))) mark.book[0] = '\0';
  }
  INI_Close();
  return true;
}

void CEBookReader::SaveBookmark() {
  INI_Open(kBookmarkFile);
  // The live colours and font are written, not the stored copies, so a setting changed during the
  // run reaches the file with the next save of any kind.
  INI_WriteInt("color", "font", fontColor_);
  INI_WriteInt("color", "bg", backgroundColor_);
  INI_WriteText("font", "name", fontName_);
  if (text_ != nullptr) {
    lastLine_ = currentLine_;
    lastTotal_ = totalLines_;
  }
  INI_WriteInt("last", "last", lastLine_);
  INI_WriteInt("last", "total", lastTotal_);
  INI_WriteText("last", "name", lastBook_);
  for (int slot = 0; slot < kBookmarkCount; ++slot) {
    char section[16];
    std::snprintf(section, sizeof(section), "mark%d", slot);
    const SBookmark& mark = bookmarks_[slot];
    INI_WriteInt(section, "last", mark.line);
    INI_WriteInt(section, "total", mark.total);
    INI_WriteText(section, "name", mark.book);
  }
  INI_Close();
  sync();
}

void CEBookReader::MarkBookmark(int slot) {
  if (slot < 0 || slot >= kBookmarkCount) return;
  SBookmark& mark = bookmarks_[slot];
  mark.line = currentLine_;
  mark.total = totalLines_;
  // lastBook_ holds the full path, unlike fileName_, so the slot can be recalled whatever folder
  // is current by then.
  CopyName(mark.book, lastBook_);
  SaveBookmark();
}

bool CEBookReader::RecallBookmark(int slot) {
  if (slot < 0 || slot >= kBookmarkCount) return false;
  const SBookmark mark = bookmarks_[slot];
  if (!TextLoad(mark.book)) return false;
  currentLine_ = Relocate(mark.line, mark.total);
  return true;
}

const char* CEBookReader::getBookmarkName(int slot) const {
  if (slot < 0 || slot >= kBookmarkCount) return "";
  // The pointer leads into the slot itself, so a later MarkBookmark on that slot changes the text
  // behind it.
  return bookmarks_[slot].book;
}

int CEBookReader::getBookmarkInfo(int slot, int kind) const {
  if (slot < 0 || slot >= kBookmarkCount) return 0;
  if (kind == 0) return bookmarks_[slot].line;
  if (kind == 1) return bookmarks_[slot].total;
  return 0;
}
