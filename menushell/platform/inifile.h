// TOVI Theme Studio
// INI file access: one current settings or skin text file, read and written by section and key.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

// One INI text held as its lines, so that a save writes back every line the program did not touch
// (comments, unknown keys, the designer's spelling) exactly as it was.
class CIniFile {
 public:
  // Replaces the held text with the file's. Returns false when the file could not be read; the text
  // is then empty. A file that exists but could not be read is never overwritten by Commit.
  bool Load(const char* path);
  // Replaces the held text with what the stream yields; nothing is ever written back.
  bool LoadStream(SDL_RWops* rw);
  void Clear();

  // The returned pointer stays valid until the next Write or Load/Clear.
  const char* ReadText(const char* section, const char* key, const char* def) const;
  int ReadInt(const char* section, const char* key, int def) const;
  int ReadBool(const char* section, const char* key, int def) const;
  void WriteText(const char* section, const char* key, const char* value);

  // One line of the held text as the reader sees it, so a checker can tell typos and lines that
  // are ignored from keys that are read.
  struct SLineInfo {
    enum Kind { BLANK, SECTION, KEY, IGNORED };  // BLANK also for comments
    int number = 0;                              // from 1
    Kind kind = BLANK;
    std::string section;  // the section the line lies in ("" above the first header)
    std::string name;     // section or key name, trimmed
    std::string value;    // key value, trimmed
  };
  std::vector<SLineInfo> Outline() const;

  // Writes the held text over the loaded file when something was written: into a temporary file
  // beside it, then renamed over it, so a crash leaves either the old or the new file. A symbolic
  // link is written through to the file it names, and a file nobody may write is left alone.
  // Returns false when the file was not replaced; it is then exactly as before.
  bool Commit();

 private:
  enum LineKind { LINE_OTHER, LINE_SECTION, LINE_KEY };
  struct Line {
    std::string text;  // the line as found, without its ending
    std::string eol;   // "\n", "\r\n", or empty for a last line without one
    LineKind kind = LINE_OTHER;
    std::string name;    // section or key name, trimmed
    std::string value;   // key value, trimmed
    size_t valueAt = 0;  // where the value starts in text, so a rewrite keeps "key = "
  };

  void Parse(const std::string& data);
  std::string Serialise() const;
  const Line* FindKey(const char* section, const char* key) const;
  Line MakeLine(const std::string& text) const;

  std::vector<Line> lines_;
  std::string path_;
  std::string eol_ = "\n";
  bool bom_ = false;
  bool writable_ = false;
  bool dirty_ = false;
};

// The current file between an open and the matching close. A new open closes the previous file
// first. Reads without an open file give the default, writes without one do nothing.
int INI_Open(const char* path);               // 0, or -1 when unreadable (then it reads as empty)
int INI_Open_RW(SDL_RWops* rw, int freesrc);  // freesrc != 0: the stream is closed here, always
const char* INI_ReadText(const char* section, const char* key, const char* def);
int INI_ReadInt(const char* section, const char* key, int def);
int INI_ReadBool(const char* section, const char* key, int def);
void INI_WriteText(const char* section, const char* key, const char* value);
void INI_WriteInt(const char* section, const char* key, int value);
void INI_WriteBool(const char* section, const char* key, int value);
// Writes the file back only when values were written; false when that write failed (the file is
// then as it was before the open).
bool INI_Close();
