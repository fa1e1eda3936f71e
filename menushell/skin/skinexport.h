// TOVI Theme Studio
// CSkinExport: one export of the folder skin in use into a package, step by step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "skin/skinengine.h"

class CPackageWriter;

class CSkinExport {
 public:
  explicit CSkinExport(CSkinEngine* engine) : engine_(engine) {}

  // Writes "<skin>.vqs" beside the folder skin in use, or `target` when one is given; false when
  // refused or not written whole. The item table keeps each packed item's index entry and file
  // until the next load.
  bool Run(const std::string& target = "");

 private:
  // No skin in use, the skin in use is a package already, or a folder stands at `target`.
  bool Refused(const std::string& target) const;
  // One index entry per catalogue row the skin has a file of its own for; returns their number.
  uint32_t WriteIndex(CPackageWriter* package);
  // The file to pack for a catalogue row: the first picture that decodes unless it equals the
  // default, or a configuration file; "" leaves the row out of the package.
  std::string FileOf(const SSkinListRow& row) const;
  // The data of every entry, patched into its index entry.
  void WriteData(CPackageWriter* package);
  // A full-screen item as the PNG of its flattened picture; false leaves the package at `data`.
  bool WriteFlattened(CPackageWriter* package, const SSkinListRow& row, long entry, long data);
  // The item's file copied whole; false when it cannot be read.
  bool CopyFile(CPackageWriter* package, const SKIN_ITEM& item, long data);

  CSkinEngine* engine_;
  std::vector<uint8_t> buffer_ = std::vector<uint8_t>(65536);
};
