// TOVI Theme Studio
// CSkinExport: one export of the folder skin in use into a package, step by step.
#pragma once

#include <cstdint>
#include <cstdio>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "skin/skinengine.h"

class CPackageWriter;

// What an export did, for a designer to read.
struct SExportResult {
  enum class Outcome {
    Written,         // the package is in place, `size` bytes
    NoSkin,          // refused: no skin in use
    SkinIsPackage,   // refused: the skin in use is a package already
    FolderAtTarget,  // refused: a folder stands where the package would go
    WriteFailed,     // the package could not be written whole; `error` is the errno
    HeldBack,        // not begun: the shell's hook held it back before anything was written
  };
  Outcome outcome = Outcome::NoSkin;
  std::string path;  // the package, as the export names it ("./skin/Blue.vqs")
  long long size = 0;
  int error = 0;
  // True when an older package stood at `path` before a failed write: it is still there whole.
  bool keptOld = false;

  bool Refused() const {
    return outcome == Outcome::NoSkin || outcome == Outcome::SkinIsPackage ||
           outcome == Outcome::FolderAtTarget;
  }
};

class CSkinExport {
 public:
  explicit CSkinExport(CSkinEngine* engine) : engine_(engine) {}

  // Writes "<skin>.vqs" beside the folder skin in use, or `target` when one is given; false when
  // refused or not written whole, with what happened in `result` when given. The item table keeps
  // each packed item's index entry and file until the next load.
  bool Run(const std::string& target = "", SExportResult* result = nullptr);
  // What Run would begin with, reading and writing nothing: the package's path, and the refusal,
  // or Written when the export would go ahead.
  SExportResult Planned(const std::string& target = "") const;

  // Items packed as their flattened picture rather than the designer's file.
  static bool IsFlattened(const char* name);
  // Writes a 24-bit canvas as an 8-bit RGB PNG at the file's current position; false when it
  // could not.
  static bool WritePng(FILE* file, SDL_Surface* canvas);

 private:
  // No skin in use, the skin in use is a package already, or a folder stands at `target`;
  // Written when none of these holds.
  SExportResult::Outcome Refusal(const std::string& target) const;
  // One index entry per catalogue row the skin has a file of its own for; returns their number.
  uint32_t WriteIndex(CPackageWriter* package);
  // The file to pack for a catalogue row: the first picture that decodes unless it equals the
  // default, or a configuration file; "" leaves the row out of the package. A picture packed
  // comes back decoded in `decoded`.
  std::string FileOf(const SSkinListRow& row, SurfacePtr* decoded) const;
  // The data of every entry, patched into its index entry.
  void WriteData(CPackageWriter* package);
  // A full-screen item's PNG, begun as soon as the index pass has decoded its picture.
  struct SPng {
    bool made = false;
    std::vector<uint8_t> bytes;
  };
  static SPng EncodedPng(SurfacePtr canvas);
  // Flattens the row's picture and begins its PNG; a picture that cannot be made flat gets none.
  void StartPng(const SSkinListRow& row, SurfacePtr picture);
  // A full-screen item as the PNG of its flattened picture; false, with nothing written, when it
  // has none and its file is to be copied instead.
  bool WriteFlattened(CPackageWriter* package, const SSkinListRow& row, long entry, long data);
  // The item's file copied whole; false when it cannot be read.
  bool CopyFile(CPackageWriter* package, const SKIN_ITEM& item, long data);

  CSkinEngine* engine_;
  std::vector<uint8_t> buffer_ = std::vector<uint8_t>(65536);
  // The PNGs of the flattened rows packed, under way.
  std::map<const SSkinListRow*, std::future<SPng>> pngs_;
};
