// TOVI Theme Studio
// Skin diff: every state with two skins, compared pixel by pixel.
#include "skindiff.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "contactsheet.h"
#include "core/mainmenuapp.h"
#include "core/viewlist.h"
#include "headlessstudio.h"
#include "platform/atomicfile.h"
#include "pngout.h"
#include "screenshots.h"
#include "skin/skincheck.h"
#include "skin/skinfiles.h"
#include "skinshots.h"
#include "textdraw.h"

namespace {

constexpr int kGap = CContactSheet::kGap;
constexpr int kCaption = CContactSheet::kCaption;
const tovitheme::Rgba kPaper = tovitheme::Hex(0x202428);
const tovitheme::Rgba kInk = tovitheme::Hex(0xE8ECF0);
// The first line of summary.txt: what marks a folder as a diff's, whose old pictures may go.
const char kSummaryHead[] = "skintool diff ";

// Two fifths of the value, worked out as an int so that it cannot overflow: 255 gives 102, 100
// gives 40. No dimmed channel exceeds 102, so a dimmed pixel cannot be mistaken for a magenta one.
uint8_t Dim(uint8_t value) { return static_cast<uint8_t>(value * 2 / 5); }

void Magenta(uint8_t* pixel) {
  pixel[0] = 255;
  pixel[1] = 0;
  pixel[2] = 255;
  pixel[3] = 255;
}

// The levels of the screen's 16-bit colour: 5 bits of red, 6 of green, 5 of blue.
const int kLevelShift[3] = {3, 2, 3};
// What error diffusion may make of one colour in two pictures: one level where it runs once, two
// where it runs twice under a translucent picture (a package's backgrounds are dithered when
// packed and again once the title bar lies over them; a folder's only then).
constexpr int kDitherLevels = 2;

// Whether two screen pixels show the same colour: exactly, or up to `tolerance` levels of each
// channel.
bool Same(const uint8_t* a, const uint8_t* b, int tolerance) {
  // The low bits are dropped before comparing, so even tolerance 0 is not byte equality: red 96
  // and 103 are both level 12, while 103 and 104 are levels 12 and 13, one apart. Alpha is not
  // compared.
  for (int c = 0; c < 3; ++c) {
    if (std::abs((a[c] >> kLevelShift[c]) - (b[c] >> kLevelShift[c])) > tolerance) return false;
  }
  return true;
}

long Differing(const tovitheme::Canvas& a, const tovitheme::Canvas& b, int tolerance) {
  // Pictures of different sizes cannot be paired pixel by pixel, so the whole area spanning both
  // counts: 10 x 20 against 20 x 10 gives 400.
  if (a.width() != b.width() || a.height() != b.height()) {
    return static_cast<long>(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
  }
  long count = 0;
  for (size_t i = 0; i < a.pixels().size(); i += 4) {
    count += !Same(&a.pixels()[i], &b.pixels()[i], tolerance);
  }
  return count;
}

std::string Shown(const std::string& skin) { return skin.empty() ? "the default theme" : skin; }

// The check's errors of `skin`, one line each as `skintool check` prints them.
std::vector<std::string> CheckErrors(const std::string& skin) {
  std::vector<std::string> lines;
  CSkinCheck check;
  check.Run(skin);
  for (const SSkinFinding& finding : check.Findings()) {
    // Findings of other severities are left out. The line is built as error, file, item, reason,
    // with an empty file or item skipped along with its colon.
    if (finding.severity != SSkinFinding::Severity::Error) continue;
    std::string line = "error: ";
    if (!finding.file.empty()) line += finding.file + ": ";
    if (!finding.item.empty()) line += finding.item + ": ";
    lines.push_back(line + finding.reason);
  }
  return lines;
}

// Removes what an earlier diff into `folder` wrote that this one does not write again: only in a
// folder whose summary.txt a diff wrote, only the names a diff gives.
void RemoveStale(const std::string& folder, const std::vector<SScreenState>& states,
                 const SDiffResult& result) {
  std::string summary;
  // Without a summary that starts with the head nothing is removed, so pictures in a folder that
  // no diff has written to stay.
  if (!ReadWholeFile(folder + "/summary.txt", &summary) ||
      summary.compare(0, std::strlen(kSummaryHead), kSummaryHead) != 0) {
    return;
  }
  // With an error code the removals do not throw. The code is not looked at: a file that was never
  // there or cannot be removed does not fail the diff.
  std::error_code code;
  for (const SScreenState& state : states) {
    const std::string name = CScreenShots::NameOf(state);
    bool differs = false;
    for (const SDiffResult::SState& d : result.differ) differs = differs || d.name == name;
    if (!differs) std::filesystem::remove(folder + "/" + name + ".png", code);
  }
  // When something differs the sheet is left for DiffSkins to replace.
  if (result.differ.empty()) std::filesystem::remove(folder + "/diff.png", code);
  // Removed whether or not this diff writes JSON, so that an old one cannot lie beside a newer
  // summary.txt.
  std::filesystem::remove(folder + "/summary.json", code);
}

std::string SummaryJson(const SSkinDiff& diff, const SDiffResult& result) {
  nlohmann::ordered_json json;
  // The default theme, an empty name, is written as null, which a default-constructed json is. The
  // ordered type keeps the keys in the order they are set here.
  json["a"] = diff.a.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(diff.a);
  json["b"] = diff.b.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(diff.b);
  json["compared"] = result.compared;
  json["states"] = nlohmann::ordered_json::array();
  for (const SDiffResult::SState& state : result.differ) {
    json["states"].push_back({{"state", state.name}, {"pixels", state.pixels}});
  }
  json["total"] = result.total;
  json["errors"] = {{"a", result.aErrors}, {"b", result.bErrors}};
  return json.dump(2) + "\n";
}

}  // namespace

tovitheme::Canvas MarkedHalf(const tovitheme::Canvas& a, const tovitheme::Canvas& b,
                             int tolerance) {
  // `a` must have the size of `b`, as both are read below with the stride of `b`. Half must not
  // round an odd size up, or the last block would reach past the edge.
  tovitheme::Canvas half = CContactSheet::Half(b);
  const size_t stride = static_cast<size_t>(b.width()) * 4;
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      uint8_t* out = &half.pixels()[(static_cast<size_t>(y) * half.width() + x) * 4];
      // The top left pixel of the block behind (x, y). With `b` 800 wide the stride is 3200, and
      // (3, 2) gives 4 * 3200 + 6 * 4 = 12824, the pixel (6, 4); the four offsets then reach (6,
      // 4), (7, 4), (6, 5) and (7, 5).
      const size_t at = static_cast<size_t>(2 * y) * stride + static_cast<size_t>(2 * x) * 4;
      bool changed = false;
      for (const size_t offset : {size_t{0}, size_t{4}, stride, stride + 4}) {
        changed = changed || !Same(&a.pixels()[at + offset], &b.pixels()[at + offset], tolerance);
      }
      if (changed) {
        Magenta(out);
      } else {
        for (int c = 0; c < 3; ++c) out[c] = Dim(out[c]);
      }
    }
  }
  return half;
}

tovitheme::Canvas SideBySide(const tovitheme::Canvas& a, const tovitheme::Canvas& b,
                             const std::string& aName, const std::string& bName, long pixels,
                             int tolerance, const std::string& fontDir) {
  const int w = b.width(), h = b.height();
  tovitheme::Canvas marked = b;
  for (size_t i = 0; i < marked.pixels().size(); i += 4) {
    uint8_t* pixel = &marked.pixels()[i];
    // The size test comes first so that nothing is read past the end of a smaller `a`; pixels
    // beyond it are marked as changed.
    if (i < a.pixels().size() && Same(&a.pixels()[i], pixel, tolerance)) {
      for (int c = 0; c < 3; ++c) pixel[c] = Dim(pixel[c]);
    } else {
      Magenta(pixel);
    }
  }
  // A gap on the left, then three panels each followed by a gap; downwards a gap, the panel, its
  // caption and a gap. The loop below places the panels by the same sums.
  tovitheme::Canvas out(kGap + 3 * (w + kGap), kGap + h + kCaption + kGap);
  out.Clear(kPaper);
  const std::string captions[3] = {"A: " + aName, "B: " + bName,
                                   std::to_string(pixels) + " pixels differ"};
  const tovitheme::Canvas* panels[3] = {&a, &b, &marked};
  tovitheme::TextDraw text(fontDir);
  for (int i = 0; i < 3; ++i) {
    const int x = kGap + i * (w + kGap);
    out.Put(*panels[i], x, kGap);
    text.DrawCentred(out, tovitheme::Face::Sans, 11.0f, x + w / 2.0f,
                     kGap + h + kCaption / 2.0f + 1, captions[i], kInk);
  }
  return out;
}

std::string DiffSummary(const SSkinDiff& diff, const SDiffResult& result) {
  // The text must start with kSummaryHead, by which RemoveStale knows the folder again at the next
  // diff. A dash stands for the default theme.
  std::string text =
      kSummaryHead + (diff.a.empty() ? "-" : diff.a) + " " + (diff.b.empty() ? "-" : diff.b) + "\n";
  for (const SDiffResult::SState& state : result.differ) {
    text += state.name + " " + std::to_string(state.pixels) + "\n";
  }
  text += std::to_string(result.differ.size()) + " of " + std::to_string(result.compared) +
          " states differ, " + std::to_string(result.total) + " pixels in all\n";
  // Pointers, so the lists of errors are not copied into the pairs.
  for (const auto& [side, errors] :
       {std::make_pair("A", &result.aErrors), std::make_pair("B", &result.bErrors)}) {
    for (const std::string& line : *errors) text += side + std::string(" ") + line + "\n";
  }
  bool settings = false;
  for (const SDiffResult::SState& state : result.differ) settings |= state.view == VIEW_SYSTEM;
  if (settings && diff.a != diff.b) {
    text +=
        "note: the system settings screen shows the name of the skin in use, so its states differ "
        "by the two names too\n";
  }
  return text;
}

bool DiffSkins(const SSkinDiff& diff, const std::vector<SScreenState>& states, SDiffResult* result,
               std::string* error) {
  // The default theme has no skin path to look for, so an empty name passes.
  for (const std::string& skin : {diff.a, diff.b}) {
    if (!skin.empty() && !PathExists(SkinPath(skin))) {
      *error = "no skin \"" + skin + "\" in skin/ of the working directory";
      return false;
    }
  }
  // B started once before A's states are run, so that a package that cannot be read fails at
  // once rather than after every state of A.
  {
    // The block ends the probe's life before the first run of states begins.
    CHeadlessStudio probe;
    if (!probe.Start(diff.b, EFFECT_NONE, error)) return false;
  }
  // Gathered here and moved to `result` only at the end, so a failed diff leaves the caller's
  // result as it was.
  SDiffResult found;
  found.aErrors = CheckErrors(diff.a);
  found.bErrors = CheckErrors(diff.b);

  // A's pictures are all held in memory at full size until B's run is over, one per state in the
  // order taken.
  std::vector<tovitheme::Canvas> withA;
  const auto keepA = [&](CScreenShots::SShot&& shot, std::string*) {
    withA.push_back(CanvasOf(shot.picture.get()));
    return true;
  };
  if (!RunStates(diff.a, states, true, keepA, nullptr, error)) return false;

  std::vector<CContactSheet::SCell> cells;
  const auto keepB = [&](CScreenShots::SShot&& shot, std::string* why) {
    const tovitheme::Canvas b = CanvasOf(shot.picture.get());
    // The counter is also the index into A's pictures, so both runs must hand over the same states
    // in the same order. The reference stays valid because `withA` no longer grows.
    const tovitheme::Canvas& a = withA[found.compared++];
    const int tolerance = diff.exact ? 0 : kDitherLevels;
    const long pixels = Differing(a, b, tolerance);
    // A state without a difference is counted as compared but gets no picture, cell or line in the
    // summary.
    if (pixels == 0) return true;
    const std::string name = CScreenShots::NameOf(*shot.state);
    if (!WritePicture(
            diff.folder + "/" + name + ".png",
            SideBySide(a, b, Shown(diff.a), Shown(diff.b), pixels, tolerance, TOVI_FONT_DIR),
            why)) {
      return false;
    }
    found.differ.push_back({name, shot.state->view, pixels});
    found.total += pixels;
    // Kept at half size, so B's full pictures need not stay in memory for the sheet.
    cells.push_back({ScreenName(shot.state->view), shot.state->name, MarkedHalf(a, b, tolerance)});
    return true;
  };
  if (!RunStates(diff.b, states, true, keepB, nullptr, error)) return false;

  // Must come before the reports are written: it knows the folder by the earlier summary.txt, and
  // it would remove a new summary.json.
  RemoveStale(diff.folder, states, found);
  if (!cells.empty()) {
    tovitheme::Canvas sheet(1, 1);
    if (!CContactSheet(TOVI_FONT_DIR).Sheet(cells, &sheet)) {
      *error = "the caption font cannot be opened in " TOVI_FONT_DIR;
      return false;
    }
    if (!WritePicture(diff.folder + "/diff.png", sheet, error)) return false;
  }
  // summary.json is tried only once summary.txt is written.
  if (!WriteReport(diff.folder + "/summary.txt", DiffSummary(diff, found), error) ||
      (diff.json && !WriteReport(diff.folder + "/summary.json", SummaryJson(diff, found), error))) {
    return false;
  }
  *result = std::move(found);
  return true;
}

int DiffCommand(const SSkinDiff& diff, const std::vector<SScreenState>& states) {
  SDiffResult result;
  std::string error;
  if (!DiffSkins(diff, states, &result, &error)) {
    std::fprintf(stderr, "skintool diff: %s\n", error.c_str());
    return 2;
  }
  std::fputs(DiffSummary(diff, result).c_str(), stdout);
  std::printf("written to %s\n", diff.folder.c_str());
  return result.differ.empty() ? 0 : 1;
}
