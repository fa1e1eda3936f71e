// TOVI Theme Studio
#include "skin/skincheck.h"

#include "skin/skinfiles.h"

// Placeholder until the checker lands: only whether the skin exists.
void CSkinCheck::Run(const std::string& name) {
  findings_.clear();
  if (!PathExists(SkinPath(name))) {
    findings_.push_back({SSkinFinding::Severity::Error, SkinPath(name), "", "no such skin"});
  }
}

bool CSkinCheck::HasErrors() const {
  for (const SSkinFinding& finding : findings_) {
    if (finding.severity == SSkinFinding::Severity::Error) return true;
  }
  return false;
}

void CSkinCheck::WriteLines(std::FILE* out) const {
  for (const SSkinFinding& f : findings_) {
    std::fprintf(out, "%s: %s: %s: %s\n",
                 f.severity == SSkinFinding::Severity::Error ? "error" : "warning", f.file.c_str(),
                 f.item.c_str(), f.reason.c_str());
  }
}

void CSkinCheck::WriteJson(std::FILE* out) const { std::fputs("[]\n", out); }
