// TOVI Theme Studio
// skintool: the designer's command line in a studio working directory: check a skin, list,
// unpack and pack packages, photograph every screen, compare two skins, record a screen switch or
// an icon menu's animation, choose the skin in use, make a new skin. Checking, new skins and
// packages need only the engine; the commands that run the shell go to skintool-shell, beside this
// program, with the same arguments.
// Exit status: 0 done, 1 failed (or errors found by check), 2 a wrong command line; diff: 0 the
// same, 1 different, 2 failed.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "skin/skincheck.h"
#include "skin/skinfiles.h"
#include "skinmaker.h"
#include "skinpacker.h"
#include "skintoolcli.h"
#include "workdir.h"

namespace {

// The result is always 1, so a command can return it directly. Where the command line itself is
// wrong, the caller ignores it and returns 2.
int Fail(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "skintool %s: %s\n", command.c_str(), message.c_str());
  return 1;
}

int Check(const std::string& text, bool json) {
  std::string name, error;
  if (!StudioSkinName(text, &name, &error)) return Fail("check", error);
  CSkinCheck check;
  check.Run(name);
  if (json) {
    check.WriteJson(stdout);
  } else {
    check.WriteLines(stdout);
  }
  return check.HasErrors() ? 1 : 0;
}

// The package file `text` names, for the commands that read a package wherever it lies.
bool PackageOf(const std::string& text, std::string* path, std::string* error) {
  SSkinArgument skin;
  if (!ResolveSkin(text, &skin, error)) return false;
  if (skin.kind == SSkinArgument::Kind::Default) {
    *error = "the default theme is no package";
    return false;
  }
  if (skin.kind == SSkinArgument::Kind::Folder) {
    *error = skin.path + ": a folder skin, not a package";
    // Its package beside it, as F8 and pack name it, is what was most likely meant.
    if (!skin.name.empty() && IsRegularFile(SkinExportPath(skin.name))) {
      *error += " (did you mean " + skin.name + skinPackageExtension + "?)";
    } else {
      *error += " (skintool pack makes one)";
    }
    return false;
  }
  *path = skin.path;
  return true;
}

int Pack(const std::string& text, const std::string& out) {
  SSkinArgument skin;
  std::string error;
  if (!ResolveSkin(text, &skin, &error) || !RequireInSkinFolder(skin, &error)) {
    return Fail("pack", error);
  }
  if (skin.kind != SSkinArgument::Kind::Folder) {
    return Fail("pack",
                (skin.kind == SSkinArgument::Kind::Default ? std::string("the default theme")
                                                           : skin.path + ": a package") +
                    " has no folder to pack; name a folder skin in skin/");
  }
  if (!CSkinPacker::Pack(skin.name, out, &error)) return Fail("pack", error);
  std::printf("%s\n", out.empty() ? SkinExportPath(skin.name).c_str() : out.c_str());
  return 0;
}

int New(const std::string& name, const std::string& base) {
  SSkinArgument from;
  std::string summary, error;
  if (!ResolveSkin(base, &from, &error)) return Fail("new", "--from: " + error);
  if (!CSkinMaker(TOVI_FONT_DIR).Make(name, from, &summary, &error)) return Fail("new", error);
  std::printf("%s\n", summary.c_str());
  return 0;
}

// The program that runs the shell: beside this one in a build folder, in the private program
// folder of an install (TOVI_SHELL_INSTALLED, relative to this one's folder); "" when this
// program's own path is unknown.
std::string ShellProgram() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (length <= 0) return "";
  const std::string path(self, static_cast<size_t>(length));
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  const std::string beside = folder + "skintool-shell";
  if (access(beside.c_str(), X_OK) == 0) return beside;
  return folder + TOVI_SHELL_INSTALLED;
}

}  // namespace

int main(int argc, char* argv[]) {
  SSkintoolArguments a;
  const int parsed = ParseSkintool(argc, argv, &a);
  if (parsed >= 0) return parsed;
  if (NeedsTheShell(a.command)) {
    const std::string program = ShellProgram();
    if (!program.empty()) execv(program.c_str(), argv);
    const int failed = Fail(a.command, program + ": cannot be run (" + std::strerror(errno) + ")");
    // diff's 1 says that the skins differ: its failures are 2.
    return a.command == "diff" ? 2 : failed;
  }
  std::string error;
  if (!EnterWorkdir(a.workdir, &error)) return Fail(a.command, error);
  int status = 0;
  if (a.command == "check") {
    status = Check(a.skin, a.json);
  } else if (a.command == "list") {
    std::string package;
    if (!PackageOf(a.package, &package, &error) || !CSkinPacker::List(package, stdout, &error)) {
      status = Fail("list", error);
    }
  } else if (a.command == "unpack") {
    std::string package;
    if (!PackageOf(a.package, &package, &error) ||
        !CSkinPacker::Unpack(package, a.folder, &error)) {
      status = Fail("unpack", error);
    }
  } else if (a.command == "pack") {
    status = Pack(a.skin, a.out);
  } else if (a.command == "new") {
    status = New(a.skin, a.base);
  }
  std::fflush(stdout);
  return status;
}
