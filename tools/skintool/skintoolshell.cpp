// TOVI Theme Studio
// skintool-shell: the skintool commands that run the console's shell headless in the working
// directory — photographs of every state of every screen, the frames of a screen switch, the skin
// put in use as the system settings screen writes it, the item table with the states that show
// each picture, the state table with the pictures each state shows. skintool hands them over with
// its own arguments. Exit status: 0 done, 1 failed (or, for shots, a picture shown in no state), 2
// a wrong command line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "browse/dirlist.h"
#include "core/mainmenuapp.h"
#include "core/statelist.h"
#include "core/viewlist.h"
#include "coverage.h"
#include "headlessstudio.h"
#include "itemtable.h"
#include "platform/config.h"
#include "skin/skinfiles.h"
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

int Frames(const std::string& skin, const std::string& fromText, const std::string& toText,
           const std::string& effectText, const std::string& folder, bool reverse) {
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
  if (!WritableFolder(folder, &error)) return Fail("frames", error);
  CHeadlessStudio studio;
  if (!studio.Start(name, static_cast<uint8_t>(effect), &error)) {
    return Fail("frames", error);
  }
  const int frames = CTransitionGrab(folder).Run(from, to, reverse, &error);
  studio.Stop();
  if (frames < 0) return Fail("frames", error);
  std::printf("%d frames in %s\n", frames, folder.c_str());
  return 0;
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
  if (!CHeadlessStudio::Enter(a.workdir, &error)) return Fail(a.command, error);
  int status = 0;
  if (a.command == "shots") {
    status = Shots(a.skin, a.folder, a.json);
  } else if (a.command == "frames") {
    status = Frames(a.skin, a.from, a.to, a.effect, a.folder, a.reverse);
  } else if (a.command == "use") {
    status = Use(a.skin);
  } else if (a.command == "items" || a.command == "states") {
    status = Table(a.command);
  }
  std::fflush(stdout);
  CHeadlessStudio::Leave();
  return status;
}
