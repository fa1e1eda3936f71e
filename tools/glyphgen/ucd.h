// TOVI Theme Studio
// glyphgen: the Unicode character data the font is built and checked against — each BMP code
// point's general category and its decomposition into one other code point.
#pragma once

#include <string>
#include <vector>

namespace glyphgen {

class CUnicodeData {
 public:
  // Reads UnicodeData.txt (Debian's unicode-data package ships it). False and a message when the
  // file cannot be read.
  bool Load(const std::string& path, std::string& error);

  // The two-letter general category ("Lu", "Mn", "Zs", …); "Cn" for an unassigned code point.
  const std::string& Category(unsigned code) const { return category_[code]; }
  bool Assigned(unsigned code) const { return category_[code] != "Cn"; }
  bool Surrogate(unsigned code) const { return category_[code] == "Cs"; }
  bool PrivateUse(unsigned code) const { return category_[code] == "Co"; }
  bool Space(unsigned code) const { return category_[code] == "Zs"; }
  // A graphic character as Unicode defines it: a letter, mark, number, punctuation, symbol or
  // space (not a control, format character, line or paragraph separator, surrogate, private use
  // or unassigned code point).
  bool Graphic(unsigned code) const;

  // The one code point `code` decomposes to, canonically or as a plain compatibility variant
  // (<compat>, <font>, <narrow>, <wide>); 0 when it has no such single decomposition.
  unsigned Variant(unsigned code) const { return variant_[code]; }

 private:
  std::vector<std::string> category_ = std::vector<std::string>(0x10000, "Cn");
  std::vector<unsigned> variant_ = std::vector<unsigned>(0x10000, 0);
};

}  // namespace glyphgen
