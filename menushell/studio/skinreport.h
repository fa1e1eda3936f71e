// TOVI Theme Studio
// CSkinReport: the skin in use checked after a reload, its findings written to a report file
// beside the skin and put into words for the studio's message panel, with what an export did.
#pragma once

#include <string>

#include "platform/config.h"
#include "skin/skincheck.h"
#include "studio/studiooverlay.h"

struct SExportResult;

class CSkinReport {
 public:
  static constexpr const char* kHeldBackTitle = "Export held back: ";

  // Checks the skin `config` puts in use (the default pictures alone when none is), then writes
  // the findings, one line each as `skintool check` prints them, to the report file; a clean
  // check removes an old report, so a report on disk always tells of the skin as it is. Nothing
  // is written for a skin that does not exist or when no skin is in use. Uses a skin engine of
  // its own: the skin in force and the INI file module are left as they were.
  void Run(const SConfig& config);

  // "skin/<name>.check.txt" beside the folder "skin/<name>" or the package "skin/<name>.vqs".
  static std::string ReportPath(const std::string& skinName);

  const CSkinCheck& Check() const { return check_; }
  // The report file written, "" when none was.
  const std::string& Report() const { return written_; }

  // What the message panel shows: the export's outcome when `exported` is given, then the
  // check's summary and findings, the errors before the warnings. An export held back is titled
  // kHeldBackTitle and the skin's name.
  SStudioMessage Message(const SExportResult* exported = nullptr) const;

 private:
  CSkinCheck check_;
  std::string skin_;     // "" for the default theme
  std::string written_;  // the report written
  std::string failed_;   // the report that could not be written
  int writeError_ = 0;   // and why
};
