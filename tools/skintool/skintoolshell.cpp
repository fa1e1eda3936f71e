// TOVI Theme Studio
// skintool-shell: the skintool commands that run the console's shell headless in the working
// directory — photographs of every state of every screen, two skins compared state by state, the
// frames of a screen switch or of a menu's icon animation (PNG files or one GIF), the skin
// put in use as the system settings screen writes it, the item table with the states that show
// each picture, the state table with the pictures each state shows. skintool hands them over with
// its own arguments. Exit status: 0 done, 1 failed (or, for shots, a picture shown in no state), 2
// a wrong command line; for diff 0 when nothing differs, 1 when something does, 2 on any error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "browse/dirlist.h"
#include "core/mainmenuapp.h"
#include "core/statelist.h"
#include "core/viewlist.h"
#include "coverage.h"
#include "gifanimation.h"
#include "headlessstudio.h"
#include "iconanimation.h"
#include "itemtable.h"
#include "platform/config.h"
#include "skin/skinfiles.h"
#include "skindiff.h"
#include "skinshots.h"
#include "skintoolcli.h"
#include "transitiongrab.h"
#include "workdir.h"

namespace fs = std::filesystem;

namespace {

const char* const effectNameList[] = {"none", "blink", "overlap", "wipe", "blind", "scroll"};

int Fail(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "skintool %s: %s\n", command.c_str(), message.c_str());
  return 1;
}

// A folder that exists (made when missing) and takes new files.
bool WritableFolder(const std::string& folder, std::string* error) {
  std::error_code code;
  fs::create_directories(folder, code);
  if (!fs::is_directory(folder, code)) {
    *error = folder + ": not a folder and cannot be made";
    return false;
  }
  const std::string probe = folder + "/.skintool-probe";
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (file == nullptr) {
    *error = folder + ": cannot be written to";
    return false;
  }
  std::fclose(file);
  std::remove(probe.c_str());
  return true;
}

int Shots(const std::string& skin, const std::string& folder, bool json) {
  std::string name, error;
  if (!StudioSkinName(skin, &name, &error)) return Fail("shots", error);
  if (!WritableFolder(folder, &error)) return Fail("shots", error);
  return ShotsCommand({name, folder, json}, ScreenStates());
}

int Diff(const std::string& a, const std::string& b, const std::string& folder, bool json,
         bool exact) {
  std::string nameA, nameB, error;
  if (!StudioSkinName(a, &nameA, &error) || !StudioSkinName(b, &nameB, &error) ||
      !WritableFolder(folder, &error)) {
    Fail("diff", error);
    return 2;
  }
  return DiffCommand({nameA, nameB, folder, json, exact}, ScreenStates());
}

// The item table or the state table of docs/skins.md, measured with the default theme.
int Table(const std::string& command) {
  CCoverage coverage;
  std::string error;
  if (!MeasureCoverage("", ScreenStates(), &coverage, &error)) return Fail(command, error);
  const std::string table =
      command == "items" ? ItemTable(coverage) : StateTable(ScreenStates(), coverage);
  std::fputs(table.c_str(), stdout);
  return 0;
}

// Where recorded frames go: the folder, made when missing, and the GIF's. 0 when they will do,
// else the exit status, the reason said: 2 when neither was asked for, 1 when the folder cannot
// be written.
int Destinations(const std::string& command, const std::string& folder, const std::string& gif) {
  if (folder.empty() && gif.empty()) {
    Fail(command, "give a folder DIR for the frames, --gif FILE for one animated picture, or both");
    return 2;
  }
  std::string error;
  if (!folder.empty() && !WritableFolder(folder, &error)) return Fail(command, error);
  return 0;
}

// The frames as PNG files in `folder` and as one GIF at `gif`, each when asked for.
int WriteFrames(const std::string& command, const std::vector<SAnimationFrame>& frames,
                const std::string& folder, const std::string& gif) {
  std::string error;
  if (!folder.empty() && !CTransitionGrab::WritePictures(frames, folder, &error)) {
    return Fail(command, error);
  }
  if (!gif.empty() && !WriteAnimatedGif(gif, frames, &error)) return Fail(command, error);
  uint64_t ms = 0;
  for (const SAnimationFrame& frame : frames) ms += frame.ms;
  std::printf("%zu frames, %.2f s, in %s\n", frames.size(), static_cast<double>(ms) / 1000.0,
              folder.empty() ? gif.c_str()
              : gif.empty()  ? folder.c_str()
                             : (folder + " and " + gif).c_str());
  return 0;
}

int Frames(const std::string& skin, const std::string& fromText, const std::string& toText,
           const std::string& effectText, const std::string& folder, const std::string& gif,
           bool reverse) {
  const ViewMode from = FindScreen(fromText), to = FindScreen(toText);
  for (const auto& [id, text] : {std::make_pair(from, fromText), std::make_pair(to, toText)}) {
    if (id == VIEW_NONE) {
      std::string names;
      for (int i = VIEW_MAIN; i <= VIEW_EBOOKFONT; ++i) {
        names += " " + ScreenName(static_cast<ViewMode>(i));
      }
      Fail("frames", "no screen \"" + text + "\"; the screens are 1 to 25 or" + names);
      return 2;
    }
  }
  int effect = -1;
  for (int i = 0; i < 6; ++i) {
    if (effectText == effectNameList[i] || effectText == std::to_string(i)) effect = i;
  }
  if (effect < 0) {
    Fail("frames", "no effect \"" + effectText +
                       "\"; the effects are 0 to 5 or none, blink, overlap, wipe, blind, scroll");
    return 2;
  }
  std::string name, error;
  if (!StudioSkinName(skin, &name, &error)) return Fail("frames", error);
  if (const int refused = Destinations("frames", folder, gif)) return refused;
  CHeadlessStudio studio;
  if (!studio.Start(name, static_cast<uint8_t>(effect), &error)) {
    return Fail("frames", error);
  }
  const std::vector<SAnimationFrame> frames = CTransitionGrab::Run(from, to, reverse);
  studio.Stop();
  return WriteFrames("frames", frames, folder, gif);
}

// The icon animation of the main or the settings menu: every icon in turn, or the one `icon`
// (1..8) alone.
int Icons(const std::string& skin, const std::string& menu, int icon, const std::string& folder,
          const std::string& gif) {
  if (const int refused = Destinations("icons", folder, gif)) return refused;
  std::vector<int> icons;
  for (int i = 0; i < 8; ++i) {
    if (icon == 0 || icon == i + 1) icons.push_back(i);
  }
  std::string name, error;
  if (!StudioSkinName(skin, &name, &error)) return Fail("icons", error);
  CHeadlessStudio studio;
  if (!studio.Start(name, EFFECT_NONE, &error)) return Fail("icons", error);
  std::vector<SAnimationFrame> frames;
  const bool recorded =
      RecordIconAnimation(menu == "main" ? VIEW_MAIN : VIEW_SETTING, icons, &frames, &error);
  studio.Stop();
  if (!recorded) return Fail("icons", error);
  return WriteFrames("icons", frames, folder, gif);
}

// Puts the skin in use as the system settings screen does: only a skin it offers (a folder or a
// package in skin/), every setting written back to root/common.ini.
int Use(const std::string& skin) {
  std::string name, error;
  if (!StudioSkinName(skin, &name, &error)) return Fail("use", error);
  if (!name.empty()) {
    CDirList dirList;
    SDirInfomation listing;
    dirList.GetDirInfo(&listing, "./skin", SELECT_SKIN);
    bool found = false;
    std::string names;
    for (int i = 0; i < listing.count; ++i) {
      found = found || listing.entries[i].name == name;
      names += (names.empty() ? "" : ", ") + listing.entries[i].name;
    }
    dirList.DeleteDirInfo(&listing);
    if (!found) {
      return Fail("use", "no skin \"" + skin + "\" in skin/ of the working directory; " +
                             (names.empty() ? "there is none" : "the skins there: " + names) +
                             " (or - for the default theme)");
    }
  }
  SConfig& config = theApp.config;
  config.skinUse = !name.empty();
  config.skinName = name;
  // A package that cannot be read is refused before anything is written.
  theApp.SkinLoad();
  if (config.skinUse != !name.empty()) {
    return Fail("use", SkinPath(name) +
                           ": the package cannot be read (skintool check names what is wrong)");
  }
  if (!theApp.ApplyConfig(true)) return Fail("use", "root/common.ini cannot be written");
  std::printf("skin in use: %s\n", name.empty() ? "the default theme" : name.c_str());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  SSkintoolArguments a;
  const int parsed = ParseSkintool(argc, argv, &a);
  if (parsed >= 0) return parsed;
  if (!NeedsTheShell(a.command)) return Fail(a.command, "is run by skintool itself");
  std::string error;
  if (!CHeadlessStudio::Enter(a.workdir, &error)) {
    const int failed = Fail(a.command, error);
    return a.command == "diff" ? 2 : failed;
  }
  int status = 0;
  if (a.command == "shots") {
    status = Shots(a.skin, a.folder, a.json);
  } else if (a.command == "frames") {
    status = Frames(a.skin, a.from, a.to, a.effect, a.folder, a.gif, a.reverse);
  } else if (a.command == "icons") {
    status = Icons(a.skin, a.from, a.icon, a.folder, a.gif);
  } else if (a.command == "diff") {
    status = Diff(a.skin, a.other, a.folder, a.json, a.exact);
  } else if (a.command == "use") {
    status = Use(a.skin);
  } else if (a.command == "items" || a.command == "states") {
    status = Table(a.command);
  }
  std::fflush(stdout);
  CHeadlessStudio::Leave();
  return status;
}
