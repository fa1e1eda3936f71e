// TOVI Theme Studio
// CSkinPacker: a skin package listed, unpacked into a folder skin, or made from one with the
// studio's own export (the bytes F8 writes).
#pragma once

#include <cstdio>
#include <string>

class CSkinPacker {
 public:
  // Each line of `out`: "category/name  offset  size". False with `error` set for a package that
  // is not whole and sound.
  static bool List(const std::string& package, std::FILE* out, std::string* error);
  // Writes every entry of `package` as the file a folder skin holds for it into `folder`, which
  // must not exist or be empty; the folder appears whole or not at all.
  static bool Unpack(const std::string& package, const std::string& folder, std::string* error);
  // Exports the folder skin `skin` (a name under skin/) as the studio's F8 does, into `target`
  // ("" for skin/<skin>.vqs, where F8 writes), with the settings of the working directory.
  static bool Pack(const std::string& skin, const std::string& target, std::string* error);

  // The extension of a picture file by its first bytes; null when it is no picture type a skin
  // folder may hold.
  static const char* PictureExtension(const std::string& data);

 private:
  // True for a name that stays inside its folder: not empty, no slash, not "." or "..".
  static bool SafeName(const std::string& name);
};
