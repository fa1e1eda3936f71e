// TOVI Theme Studio
// skintool's command line.
#include "skintoolcli.h"

#include <CLI/CLI.hpp>

namespace {

// Every command names a skin the same way (workdir.h, ResolveSkin).
const char kSkinHelp[] =
    "A skin: a name in skin/ (Ember, Ember.vqs), a path to a folder or a .vqs file, or - for "
    "the default theme";
const char kPackageHelp[] = "A package: a name in skin/ (Ember.vqs) or a path to a .vqs file";

}  // namespace

// CLI11 writes each value straight into the fields of `a` while it parses, and several commands
// share a field. `skin` takes SKINDIR for pack, the new NAME for new and A for diff, while `from`
// takes the first screen for frames and the MENU for icons. Only the form of the line is checked
// here; whether a skin or screen exists is found out later by the command that runs.
int ParseSkintool(int argc, char* argv[], SSkintoolArguments* a) {
  CLI::App app{"skintool: checks, packs and photographs TOVI skins in a studio working directory"};
  // Exactly one command must be given; reading the first parsed subcommand at the end relies on
  // this.
  app.require_subcommand(1);
  app.set_version_flag("--version", "skintool " TOVI_VERSION);
  // This option belongs to the program and not to a command, so it goes before the command's name:
  // `skintool -C work check Ember`.
  app.add_option("-C,--workdir", a->workdir,
                 "The studio working directory (default: the current directory); every other "
                 "path is relative to it");

  CLI::App* check = app.add_subcommand("check", "Check a skin; exit status 1 when it has errors");
  check->add_option("SKIN", a->skin, kSkinHelp)->required();
  check->add_flag("--json", a->json, "The findings as JSON");
  CLI::App* list = app.add_subcommand("list", "List the entries of a package");
  list->add_option("PACKAGE", a->package, kPackageHelp)->required();
  CLI::App* unpack = app.add_subcommand("unpack", "Unpack a package into a folder skin");
  unpack->add_option("PACKAGE", a->package, kPackageHelp)->required();
  unpack->add_option("DIR", a->folder, "The folder to make (absent or empty)")->required();
  CLI::App* pack = app.add_subcommand("pack", "Pack a folder skin as F8 does");
  // SKINDIR may resolve to a package or to the default theme too; Pack refuses those afterwards
  // with status 1, not as a wrong command line.
  pack->add_option("SKINDIR", a->skin, "A folder skin in skin/: a name (Ember) or a path")
      ->required();
  pack->add_option("OUT", a->out, "The package to write (default: skin/<name>.vqs)");
  CLI::App* make = app.add_subcommand(
      "new",
      "Make a folder skin in skin/, complete from the start: every picture, the three INI "
      "files with every key commented, and guides/ with each sheet's cells and areas");
  make->add_option("NAME", a->skin, "The new folder's name in skin/")->required();
  // Without --from the field keeps its initial "-", which ResolveSkin takes as the default theme.
  make->add_option("--from", a->base,
                   std::string("The skin to start from (default: -). ") + kSkinHelp);
  CLI::App* shots = app.add_subcommand(
      "shots",
      "Photograph every state of every screen with a skin, with a contact sheet, a preview and "
      "coverage.txt, the states that show each picture; exit status 1 when a picture a screen "
      "can draw is shown in no state");
  shots->add_option("SKIN", a->skin, kSkinHelp)->required();
  shots->add_option("DIR", a->folder, "Where the files go: <screen>-<state>.png for each state")
      ->required();
  shots->add_flag("--json", a->json, "The coverage report as coverage.json too");
  CLI::App* frames = app.add_subcommand(
      "frames", "Record the frames of a screen switch, as PNG files, one animated GIF or both");
  frames->add_option("SKIN", a->skin, kSkinHelp)->required();
  frames->add_option("FROM", a->from, "The screen shown first (name or number)")->required();
  frames->add_option("TO", a->to, "The screen switched to (name or number)")->required();
  // Screens and effects are taken as plain text here. Frames looks them up itself and also answers
  // an unknown one with 2, so `wipe` and `3` both reach it unchanged.
  frames->add_option("EFFECT", a->effect, "0-5 or none, blink, overlap, wipe, blind, scroll")
      ->required();
  // DIR stays optional because --gif alone is enough; Destinations ends with 2 when both are
  // empty.
  frames->add_option("DIR", a->folder, "Where the frames go, 00.png onwards (or only --gif)");
  frames->add_flag("--reverse", a->reverse, "The backward switch, as leaving a screen plays it");
  frames->add_option("--gif", a->gif, "The switch as one looping GIF at its real speed");
  CLI::App* icons = app.add_subcommand(
      "icons",
      "Record the icon animation of the main or the settings menu at the skin's icondelay");
  icons->add_option("SKIN", a->skin, kSkinHelp)->required();
  // Any other word is refused while parsing, so Icons can take whatever is not "main" as the
  // settings menu.
  icons->add_option("MENU", a->from, "main or setting")
      ->required()
      ->check(CLI::IsMember({"main", "setting"}));
  icons->add_option("DIR", a->folder, "Where the frames go, 00.png onwards (or only --gif)");
  icons->add_option("--gif", a->gif, "The animation as one looping GIF at its real speed");
  // The range leaves out 0, which stays the mark for every icon in turn. `--icon 3` stores 3, and
  // Icons then records index 2 alone.
  icons->add_option("--icon", a->icon, "Only icon N (1 to 8), played as long as it is selected")
      ->check(CLI::Range(1, 8));
  CLI::App* diff = app.add_subcommand(
      "diff",
      "Photograph every state with two skins and compare them: each differing state side by "
      "side with the changes marked, diff.png and summary.txt; exit status 0 when nothing "
      "differs, 1 when something does, 2 on an error");
  diff->add_option("A", a->skin, kSkinHelp)->required();
  diff->add_option("B", a->other, "The skin to compare it with, named the same way")->required();
  diff->add_option("DIR", a->folder,
                   "Where the files go: <screen>-<state>.png for each that "
                   "differs")
      ->required();
  diff->add_flag("--json", a->json, "The summary as summary.json too");
  diff->add_flag("--exact", a->exact,
                 "Count every pixel whose colour differs, also by the one level of the screen's "
                 "colours that dithering makes of the same colour");
  // The items and states commands take no arguments: Table measures them with the empty skin name,
  // the default theme.
  app.add_subcommand("items",
                     "Print the item table of docs/skins.md: every picture with its size, "
                     "layout and use, and the states that show it with the default theme");
  app.add_subcommand("states",
                     "Print the state table of docs/skins.md: every state of every screen, what "
                     "it is and the pictures it shows with the default theme");
  CLI::App* use = app.add_subcommand(
      "use",
      "Choose the skin in use, written to root/common.ini as the system settings screen does");
  use->add_option("SKIN", a->skin, kSkinHelp)->required();

  try {
    // --help and --version leave through the exception as well, so the catch handles more than
    // errors.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Prints the help, the version or the error and gives the library's own code. Every code but 0
    // becomes 2, because 1 is kept for a command that failed or, for diff, for skins that differ.
    const int status = app.exit(e);
    return status == 0 ? 0 : 2;
  }
  // Set only once the whole line has parsed; when a status is returned above, `command` is still
  // empty.
  a->command = app.get_subcommands().front()->get_name();
  // Cannot be mistaken for an exit status, as the other return gives only 0 or 2; both programs go
  // on only when the result is negative.
  return -1;
}

// Both programs ask this: skintool replaces itself with skintool-shell when it is true, and
// skintool-shell refuses the command when it is false. A new command that runs the shell must be
// named here and get its branch in skintool-shell's main.
bool NeedsTheShell(const std::string& command) {
  return command == "shots" || command == "frames" || command == "use" || command == "items" ||
         command == "states" || command == "diff" || command == "icons";
}
