// TOVI Theme Studio
// CEBookReader: the e-book text engine — one book in memory cut into display lines, the reading
// position, the display settings of the e-book screens and 25 bookmarks, kept in root/ebook.ini.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Owned by the application object for the whole run, so the book, the position and the settings
// survive switching between the e-book screens. Only the event loop's thread uses it.
//
// A column is one byte of the text: an ASCII character takes one, a two-byte character two, a
// tab `tab width` columns and CR none. A display line holds at most `wrap width` columns and
// never splits a two-byte character. With the UTF-8 character set a character is a UTF-8
// sequence instead: one column, or two when it is wide (its glyph in the built-in font is wider
// than an ASCII one: Hangul, kana, ideographs); a byte of no well-formed sequence is a character
// of its own, read as U+FFFD, and so is a character beyond 16 bits.
class CEBookReader {
 public:
  // Room of the fixed path fields (the font name, the last book, each bookmark's book): at most
  // kNameRoom - 1 bytes and a terminating zero.
  static constexpr int kNameRoom = 256;
  // Longest folder part and file name part of a path given to TextLoad, in bytes.
  static constexpr int kPartLimit = 511;
  static constexpr int kBookmarkCount = 25;
  // Entries of the e-book screens' colour table; the two colour settings index it.
  static constexpr int kColorCount = 10;
  // Units of the buffer readLine fills.
  static constexpr int kLineRoom = 512;

  // Defaults, then root/ebook.ini; the colours and font read there become the live ones.
  CEBookReader();
  // Frees the text and saves root/ebook.ini.
  ~CEBookReader();
  CEBookReader(const CEBookReader&) = delete;
  CEBookReader& operator=(const CEBookReader&) = delete;

  // Loads the book at `path` ("folder/name", or a name alone in the current folder). True on
  // success; on any failure the text, the line table and the position stay as they were, the
  // folder becomes the path's folder and the file name becomes empty. Refused: folder or name
  // parts over kPartLimit bytes, a full path that the last-book field cannot hold, anything but a
  // regular file, a file too large for memory or for the line table's int positions, and a file
  // that changed size or time while it was read.
  // The book already in memory is not read again; it is only cut anew, keeping the current line
  // at its place in the text, when the character set changed from or to UTF-8 meanwhile. A
  // resumed position taken from a table cut the other way goes to the same place in the text.
  bool TextLoad(const char* path);
  // Rebuilds the line table from the text in memory (empty when there is none), cut for the
  // configured character set.
  void MakeLineInfo();
  // Measures one display line from `text` in the configured character set: returns the bytes it
  // takes, its columns in `columns`. `text` must end with a zero byte.
  int CalcOneLine(const char* text, int* columns) const;
  // The display line at current line + row as zero-terminated UTF-16, in one static buffer that
  // the next call overwrites; empty outside the book. CR and LF are dropped, tabs kept.
  uint16_t* readLine(int row);
  // Converts at most `count` bytes of the zero-terminated `src` the way readLine does; `dst`
  // holds count + 1 units and always ends with a zero unit.
  void toUnicode(uint16_t* dst, const char* src, int count);
  // 1: 1000 lines back, 2: a page back, 3: a line back, 4: a line forward, 5: a page forward,
  // 6: 1000 lines forward; any other type only clamps.
  void Scroll(int type);

  // 0 current line, 1 total lines, 2 font colour, 3 background colour, 4..6 spacing, 7..9 line
  // pitch, 10 lines per page; 0 for any other index.
  int getSetting(int index) const;
  // Sets 2 and 3 (a colour of the table) and 10 (lines per page, not negative; the position is
  // clamped after it). Values out of range and other indices change nothing.
  void setSetting(int index, int value);
  const char* getFont() const { return fontName_; }
  // A name that does not fit the font name field is refused and the font stays.
  void setFont(const char* name);
  const char* getName() const { return fileName_.c_str(); }
  const char* getPath() const { return folder_.c_str(); }
  // Stores `folder` without its trailing "/" and "\".
  void setPath(const char* folder);
  // Frees the text and saves root/ebook.ini.
  void clear();

  bool InitBookmark();
  bool LoadBookmark();
  // Writes root/ebook.ini (atomically). The "last" keys carry the position in the book in
  // memory; with no book in memory they keep what the file said, so a run that opens no book
  // leaves the last book's resume line alone.
  void SaveBookmark();
  // Stores the last book, current line and total lines in `slot` and saves.
  void MarkBookmark(int slot);
  // Opens the slot's book; on success the current line becomes the slot's line (moved, as a
  // resumed one, to the same place in the text when it was taken from a table cut the other way).
  bool RecallBookmark(int slot);
  // "" for a free slot or a slot number out of range.
  const char* getBookmarkName(int slot) const;
  // kind 0: the slot's line; kind 1: its total; 0 otherwise.
  int getBookmarkInfo(int slot, int kind) const;

  // Whether a book is in memory.
  bool loaded() const { return text_ != nullptr; }
  // The line table: each display line's start in the text and its length in bytes.
  const std::vector<int>& lineStarts() const { return lineStart_; }
  const std::vector<int>& lineLengths() const { return lineLength_; }

 private:
  struct SBookmark {
    int line = 0;
    int total = 0;
    char book[kNameRoom] = {};
  };

  // Decodes at most `bytes` bytes of `src` (stopping at a zero byte) into `dst`, which has room
  // for `room` units including the terminating zero; UTF-8 sequences or bytes and pairs.
  static void Decode(const char* src, int bytes, uint16_t* dst, int room, bool utf8);
  // CalcOneLine by UTF-8 sequences or by bytes and pairs; `limit` ends the buffer `text` lies in
  // (null: not known), so that the walk may read ahead in it.
  int MeasureLine(const char* text, const unsigned char* limit, int* columns, bool utf8) const;
  // Cuts `text`, a buffer of `bytes` bytes holding a zero byte, into lines; false when the table
  // could not be allocated.
  bool CutLines(const char* text, size_t bytes, bool utf8, std::vector<int>* starts,
                std::vector<int>* lengths) const;
  // Cuts the text in memory anew for `utf8`, keeping the current line at its place in the text.
  void Recut(bool utf8);
  // The current table's line for `line` of a table of `total` lines: itself, unless `total` is
  // the count of the table cut the other way, whose line it then moves to the same place.
  int Relocate(int line, int total) const;
  // The display line that holds byte `offset` of the text.
  int LineAt(int offset) const;
  void Clamp();
  // Frees the text and empties the line table, noting the position first as the last one.
  void Release();

  int currentLine_ = 0;
  int fontColor_ = 0;
  int fontHeight_ = 12;
  int backgroundColor_ = 1;
  int lineGap_ = 4;
  int spacing_ = 0;
  int tabWidth_ = 4;
  int linesPerPage_ = 15;
  int wrapWidth_ = 53;
  char fontName_[kNameRoom] = {};
  char* text_ = nullptr;  // the file, one LF and a zero byte; malloc'ed
  size_t textBytes_ = 0;  // the size of text_'s buffer
  int totalLines_ = 0;
  std::vector<int> lineStart_;
  std::vector<int> lineLength_;
  bool utf8_ = false;  // whether the line table was cut by UTF-8 sequences
  int storedFontColor_ = 0;
  int storedBackgroundColor_ = 1;
  char storedFontName_[kNameRoom] = {};
  int lastLine_ = 0;
  int lastTotal_ = 0;
  char lastBook_[kNameRoom] = {};
  SBookmark bookmarks_[kBookmarkCount];
  std::string folder_;
  std::string fileName_;
  std::string loadedPath_;
};
