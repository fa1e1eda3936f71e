// TOVI Theme Studio
// skintool: the designer's command line in a studio working directory: check a skin, list,
// unpack and pack packages, photograph every screen, compare two skins, record a screen switch or
// an icon menu's animation, choose the skin in use. Checking and packages need only the engine;
// the commands that run the shell go to skintool-shell, beside this program, with the same
// arguments.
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
#include "skinpacker.h"
#include "skintoolcli.h"
#include "workdir.h"

namespace {

int Fail(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "skintool %s: %s\n", command.c_str(), message.c_str());
  return 1;
}

int Check(const std::string& skin, bool json) {
  CSkinCheck check;
  check.Run(SkinNameOf(skin));
  if (json) {
    check.WriteJson(stdout);
  } else {
    check.WriteLines(stdout);
  }
  return check.HasErrors() ? 1 : 0;
}

int Pack(const std::string& skin, const std::string& out) {
  const std::string name = SkinNameOf(skin);
  if (name.empty() || !IsFolder(SkinPath(name))) {
    return Fail("pack", "no folder skin \"" + skin + "\" in skin/ of the working directory");
  }
  std::string error;
  if (!CSkinPacker::Pack(name, out, &error)) return Fail("pack", error);
  std::printf("%s\n", out.empty() ? SkinExportPath(name).c_str() : out.c_str());
  return 0;
}

// The program beside this one that runs the shell: its path, "" when this one's is unknown.
std::string ShellProgram() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (length <= 0) return "";
  std::string path(self, static_cast<size_t>(length));
  return path.substr(0, path.rfind('/') + 1) + "skintool-shell";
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
    if (!CSkinPacker::List(a.package, stdout, &error)) status = Fail("list", error);
  } else if (a.command == "unpack") {
    if (!CSkinPacker::Unpack(a.package, a.folder, &error)) status = Fail("unpack", error);
  } else if (a.command == "pack") {
    status = Pack(a.skin, a.out);
  }
  std::fflush(stdout);
  return status;
}
