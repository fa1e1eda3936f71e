// TOVI Theme Studio
// Skin shots: every state photographed, the contact sheet, the preview and the coverage report.
#include "skinshots.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "contactsheet.h"
#include "core/mainmenuapp.h"
#include "core/view.h"
#include "core/viewlist.h"
#include "headlessstudio.h"
#include "platform/atomicfile.h"
#include "pngout.h"
#include "screenshots.h"

namespace {

// The states of the preview: the first screen the user sees, a player, a list and a second icon
// menu, which between them show most of a skin's own pictures and colours (a photo or a book page
// would show the demo storage rather than the skin).
const char* const kPreviewStates[] = {"main-entered", "musicplay-entered", "photo-entered",
                                      "setting-entered"};

// The storage roots the states open files of, made by tools/workspace/prepare.sh.
const char* const kDemoRoots[] = {"root/sd", "root/nand"};

bool DemoStorage(std::string* error) {
  for (const char* root : kDemoRoots) {
    std::error_code code;
    if (!std::filesystem::is_directory(root, code)) {
      *error = "the demo storage " + std::string(root) +
               " is missing from the working directory: the states open its files (run "
               "tools/workspace/prepare.sh)";
      return false;
    }
  }
  return true;
}

// The title a screen lays over `item` when the item is its full-screen background; null for any
// other item.
const char* BackgroundTitle(const tovitheme::ThemeItem& item) {
  for (const SViewRow& row : viewList) {
    if (row.background != nullptr && std::strcmp(row.category, item.category) == 0 &&
        std::strcmp(row.background, item.name) == 0) {
      return row.title;
    }
  }
  return nullptr;
}

// Whether some screen's background falls back to the common one with the skin in force: else no
// screen draws common/body.
bool CommonBackgroundDrawn() {
  using From = SPictureSource::From;
  for (const SViewRow& row : viewList) {
    if (row.background == nullptr) continue;
    SPictureSource source;
    theApp.skin.FindPicture(row.category, row.background, row.title, &source, false);
    if (source.from == From::SkinBody || source.from == From::TitledBody) return true;
  }
  return false;
}

// For each picture no state showed, whether the skin in force lets a screen draw it at all: the
// fallbacks may put the skin's common background in its place, or find no picture anywhere; and
// the common background itself is drawn only in place of a screen's own.
void NoteStandIns(CCoverage* coverage) {
  using From = SPictureSource::From;
  for (const CCoverage::SRow& row : coverage->Rows()) {
    if (!row.states.empty() || row.shownByNoScreen != nullptr) continue;
    if (row.key == "common/body") {
      if (!CommonBackgroundDrawn()) {
        coverage->StandIn(row.key,
                          "every screen has a background of its own, which the screens show; the "
                          "common one only stands in for a missing one");
      }
      continue;
    }
    SPictureSource source;
    theApp.skin.FindPicture(row.item->category, row.item->name, BackgroundTitle(*row.item), &source,
                            false);
    if (source.from == From::SkinBody) {
      coverage->StandIn(row.key, "the screens show the skin's common/body in its place");
    } else if (source.from == From::TitledBody) {
      coverage->StandIn(row.key,
                        "neither the skin nor the default theme has it; the screens show the "
                        "default common/body with their title written on it");
    } else if (source.from == From::None) {
      coverage->StandIn(row.key, "neither the skin nor the default theme has it");
    }
  }
}

}  // namespace

bool RunStates(const std::string& skin, const std::vector<SScreenState>& states, bool pictures,
               const CScreenShots::Keep& keep, CCoverage* coverage, std::string* error) {
  if (!DemoStorage(error)) return false;
  CHeadlessStudio studio;
  if (!studio.Start(skin, EFFECT_NONE, error)) return false;
  const bool ok = CScreenShots(pictures).Take(states, keep, error);
  if (ok && coverage != nullptr) NoteStandIns(coverage);
  studio.Stop();
  return ok;
}

bool TakeSkinShots(const SSkinShots& shots, const std::vector<SScreenState>& states,
                   CCoverage* coverage, std::string* error) {
  CCoverage measured;
  std::vector<CContactSheet::SCell> cells;
  const auto keep = [&](CScreenShots::SShot&& shot, std::string* why) {
    const std::string name = CScreenShots::NameOf(*shot.state);
    const tovitheme::Canvas canvas = CanvasOf(shot.picture.get());
    if (!WritePicture(shots.folder + "/" + name + ".png", canvas, why)) return false;
    cells.push_back({ScreenName(shot.state->view), shot.state->name, CContactSheet::Half(canvas)});
    measured.Add(name, shot.labels);
    return true;
  };
  if (!RunStates(shots.skin, states, true, keep, &measured, error)) return false;

  tovitheme::Canvas sheet(1, 1), preview(1, 1);
  if (!CContactSheet(TOVI_FONT_DIR).Sheet(cells, &sheet)) {
    *error = "the caption font cannot be opened in " TOVI_FONT_DIR;
    return false;
  }
  if (!CContactSheet::Preview(cells, {std::begin(kPreviewStates), std::end(kPreviewStates)},
                              &preview)) {
    *error = "the states of the preview are missing from the table of states";
    return false;
  }
  if (!WritePicture(shots.folder + "/contact.png", sheet, error) ||
      !WritePicture(shots.folder + "/preview.png", preview, error) ||
      !WriteReport(shots.folder + "/coverage.txt", measured.Text(shots.skin), error) ||
      (shots.json &&
       !WriteReport(shots.folder + "/coverage.json", measured.Json(shots.skin), error))) {
    return false;
  }
  *coverage = std::move(measured);
  return true;
}

bool MeasureCoverage(const std::string& skin, const std::vector<SScreenState>& states,
                     CCoverage* coverage, std::string* error) {
  CCoverage measured;
  const auto keep = [&](CScreenShots::SShot&& shot, std::string*) {
    measured.Add(CScreenShots::NameOf(*shot.state), shot.labels);
    return true;
  };
  if (!RunStates(skin, states, false, keep, &measured, error)) return false;
  *coverage = std::move(measured);
  return true;
}

int ShotsCommand(const SSkinShots& shots, const std::vector<SScreenState>& states) {
  CCoverage coverage;
  std::string error;
  if (!TakeSkinShots(shots, states, &coverage, &error)) {
    std::fprintf(stderr, "skintool shots: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu states, contact.png, preview.png%s in %s\n", states.size(),
              shots.json ? ", coverage.txt and coverage.json" : " and coverage.txt",
              shots.folder.c_str());
  const std::vector<std::string> unshown = coverage.Unshown();
  if (unshown.empty()) return 0;
  std::string names;
  for (const std::string& name : unshown) names += (names.empty() ? "" : ", ") + name;
  std::fflush(stdout);
  std::fprintf(stderr,
               "skintool shots: %zu pictures that screens draw are shown in no state (%s): %s\n",
               unshown.size(), (shots.folder + "/coverage.txt").c_str(), names.c_str());
  return 1;
}
