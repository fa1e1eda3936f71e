// TOVI Theme Studio
// CSkinReport: the skin in use checked after a reload, with its report file and panel message.
#include "studio/skinreport.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/atomicfile.h"
#include "skin/skinexport.h"
#include "skin/skinfiles.h"

namespace {

// 1234567 as "1 234 567".
std::string Grouped(long long value) {
  std::string digits = std::to_string(value);
  // Goes from the right, so a blank put in never moves the places still to come: 1234567 becomes
  // "1234 567", then "1 234 567".
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, " ");
  return digits;
}

std::string Plural(size_t count, const char* word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// Puts an export's outcome into one panel line. Only Written is good news; every other outcome is
// shown as an error with its reason.
SStudioLine ExportLine(const SExportResult& result) {
  using Kind = SStudioLine::Kind;
  using Outcome = SExportResult::Outcome;
  const std::string path = ShownPath(result.path);
  switch (result.outcome) {
    case Outcome::Written:
      return {Kind::Good, "Package written: " + path + ", " + Grouped(result.size) + " bytes"};
    case Outcome::NoSkin:
      return {Kind::Error,
              "Export refused: no skin is in use, and the default theme is not "
              "exported"};
    case Outcome::SkinIsPackage:
      return {Kind::Error,
              "Export refused: the skin in use is a package already; only a skin "
              "folder in use can be exported"};
    case Outcome::FolderAtTarget:
      return {Kind::Error, "Export refused: a folder stands at " + path +
                               ", where the package "
                               "would go"};
    case Outcome::HeldBack:
      return {Kind::Error, "Not exported: the skin has errors; F8 again exports it anyway"};
    // Shares its text with any outcome not listed above. An error number of 0 would read as
    // success, so EIO stands in for it.
    case Outcome::WriteFailed:
    default:
      return {Kind::Error, "Package not written: " + path + ": " +
                               std::strerror(result.error != 0 ? result.error : EIO) +
                               (result.keptOld ? "; the old package is unchanged" : "")};
  }
}

}  // namespace

std::string CSkinReport::ReportPath(const std::string& skinName) {
  std::string path = ShownPath(SkinPath(skinName));
  const std::string extension = skinPackageExtension;
  // The extension goes whatever its case, but only when something is left before it. Trailing
  // slashes go too, so a path "skins/blue/" gives "skins/blue.check.txt", a file beside the folder
  // and not inside it.
  if (path.size() > extension.size() &&
      strcasecmp(path.c_str() + path.size() - extension.size(), extension.c_str()) == 0) {
    path.resize(path.size() - extension.size());
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path + ".check.txt";
}

// Checks the configured skin and brings its report file into line with the findings. Message()
// reads the fields set here, so it tells of the latest Run; they are cleared first so that nothing
// of an earlier skin or failure remains.
void CSkinReport::Run(const SConfig& config) {
  skin_ = config.skinUse ? config.skinName : "";
  written_.clear();
  failed_.clear();
  writeError_ = 0;
  check_.Run(skin_);
  // The check has run by now, so its findings can still be shown; the default theme and a skin
  // that is not there just get no report file.
  if (skin_.empty() || !PathExists(SkinPath(skin_))) return;

  const std::string report = ReportPath(skin_);
  if (check_.Findings().empty()) {
    // With nothing found, a report from an earlier check would be out of date, so it is removed.
    // Having had none (ENOENT) is no failure.
    if (unlink(report.c_str()) != 0 && errno != ENOENT) {
      failed_ = report;
      writeError_ = errno;
    }
    return;
  }
  char* text = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  if (out == nullptr) {
    failed_ = report;
    writeError_ = errno;
    return;
  }
  check_.WriteLines(out);
  // The stream's buffer and size are only sure to be complete once it is closed; the buffer is
  // then ours to free.
  std::fclose(out);
  const std::string lines(text, size);
  std::free(text);
  if (ReplaceFile(report, lines)) {
    written_ = report;
  } else {
    failed_ = report;
    writeError_ = errno;
  }
}

// Builds the panel's text from the last Run: title, export result if there is one, summary, a
// failed report, then the findings. A null `exported` means a plain check without an export.
SStudioMessage CSkinReport::Message(const SExportResult* exported) const {
  using Kind = SStudioLine::Kind;
  SStudioMessage message;
  const bool heldBack =
      exported != nullptr && exported->outcome == SExportResult::Outcome::HeldBack;
  message.title = std::string(heldBack              ? kHeldBackTitle
                              : exported != nullptr ? "Export: "
                                                    : "Skin check: ") +
                  (skin_.empty() ? "default theme" : skin_);
  if (exported != nullptr) message.lines.push_back(ExportLine(*exported));

  const auto& findings = check_.Findings();
  const bool errors = check_.HasErrors();
  if (findings.empty()) {
    message.lines.push_back({Kind::Good, "No findings"});
  } else {
    size_t errorCount = 0;
    for (const SSkinFinding& finding : findings) {
      if (finding.severity == SSkinFinding::Severity::Error) ++errorCount;
    }
    // What is not an error counts as a warning: 5 findings with 2 errors read "2 errors, 3
    // warnings".
    std::string summary =
        Plural(errorCount, "error") + ", " + Plural(findings.size() - errorCount, "warning");
    if (!written_.empty()) summary += ", listed in " + written_;
    message.lines.push_back({errors ? Kind::Error : Kind::Warning, summary});
  }
  if (!failed_.empty()) {
    message.lines.push_back(
        {Kind::Error, "Report not written: " + failed_ + ": " + std::strerror(writeError_)});
  }

  // The same lines the report holds, each coloured by its finding, the errors first.
  std::vector<SStudioLine> listed;
  char* text = nullptr;
  size_t size = 0;
  if (std::FILE* out = open_memstream(&text, &size)) {
    check_.WriteLines(out);
    std::fclose(out);
    size_t start = 0;
    // Pairs the n-th written line with the n-th finding to colour it, which relies on WriteLines
    // giving one line per finding in the order of Findings(). A change to that format must keep
    // this, or colours and the sorting below go to the wrong lines.
    for (const SSkinFinding& finding : findings) {
      if (start >= size) break;
      const char* end = static_cast<const char*>(std::memchr(text + start, '\n', size - start));
      const size_t stop = end != nullptr ? static_cast<size_t>(end - text) : size;
      const Kind kind =
          finding.severity == SSkinFinding::Severity::Error ? Kind::Error : Kind::Warning;
      listed.push_back({kind, std::string(text + start, stop - start)});
      start = stop + 1;
    }
    std::free(text);
  }
  // Stable, so errors and warnings each keep the order they had in the report.
  std::stable_partition(listed.begin(), listed.end(),
                        [](const SStudioLine& line) { return line.kind == Kind::Error; });
  message.lines.insert(message.lines.end(), listed.begin(), listed.end());
  message.rest = written_;
  const bool exportedWell =
      exported == nullptr || exported->outcome == SExportResult::Outcome::Written;
  // Warnings alone are enough to make the message lasting. It is a passing one only when there are
  // no findings, no report failure, and either no export or a written package.
  message.lasting = !findings.empty() || !failed_.empty() || !exportedWell;
  return message;
}
