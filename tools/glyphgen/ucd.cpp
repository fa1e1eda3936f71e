// TOVI Theme Studio
// glyphgen: the Unicode character data the font is built and checked against.
#include "ucd.h"

#include <fstream>
#include <sstream>

namespace glyphgen {

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, ';');) fields.push_back(field);
  return fields;
}

// "0041" or "<wide> 0041": the single code point, or 0 for a longer or tagged-otherwise mapping.
unsigned SingleVariant(const std::string& mapping) {
  std::string rest = mapping;
  if (!rest.empty() && rest[0] == '<') {
    const size_t end = rest.find("> ");
    if (end == std::string::npos) return 0;
    const std::string tag = rest.substr(0, end + 1);
    if (tag != "<compat>" && tag != "<font>" && tag != "<narrow>" && tag != "<wide>") return 0;
    rest = rest.substr(end + 2);
  }
  if (rest.empty() || rest.find(' ') != std::string::npos) return 0;
  const unsigned long code = std::stoul(rest, nullptr, 16);
  return code < 0x10000 ? static_cast<unsigned>(code) : 0;
}

}  // namespace

bool CUnicodeData::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read (Debian package unicode-data)";
    return false;
  }
  unsigned first = 0;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() < 6) continue;
    const unsigned long code = std::stoul(f[0], nullptr, 16);
    if (code > 0xFFFF) continue;
    // Large blocks are given as a first and a last line.
    if (f[1].find(", First>") != std::string::npos) {
      first = static_cast<unsigned>(code);
      continue;
    }
    if (f[1].find(", Last>") != std::string::npos) {
      for (unsigned c = first; c <= code; ++c) category_[c] = f[2];
      continue;
    }
    category_[code] = f[2];
    variant_[code] = SingleVariant(f[5]);
  }
  if (category_['A'] != "Lu") {
    error = path + ": not the Unicode character data";
    return false;
  }
  return true;
}

bool CUnicodeData::Graphic(unsigned code) const {
  const std::string& c = category_[code];
  return c[0] == 'L' || c[0] == 'M' || c[0] == 'N' || c[0] == 'P' || c[0] == 'S' || c == "Zs";
}

}  // namespace glyphgen
