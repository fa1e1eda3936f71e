// TOVI Theme Studio
// Books: the texts of the demo storage's e-books, all written for this project.
#pragma once

#include <string>

namespace tovidemo {

// What the demo storage holds and why, in plain ASCII.
std::string ReadmeText();
// A short story in ASCII, a few pages long.
std::string StoryText();
// A short Korean text in UTF-8; the generator stores it in the console's default character set
// (UHC). It uses syllables that only the UHC extension has, not the older KS X 1001 set.
std::string KoreanText();
// A long generated novel of at least `bytes` bytes, for paging and bookmarks far into a book.
std::string LongBook(size_t bytes);
// Short notes for the internal memory.
std::string NotesText();
// Converts UTF-8 to the named character set with iconv; empty on failure.
std::string Convert(const std::string& utf8, const char* charset);

}  // namespace tovidemo
