// TOVI Theme Studio
// The installed studio, as `cmake --install` lays it out under a scratch prefix: the programs
// find their libraries in the prefix, tovi-studio makes and refreshes a working directory from
// the installed files, every program tells its version, the manual pages name every option the
// programs take, and the bash completion of skintool offers its commands and the skins.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "toolrun.h"

namespace fs = std::filesystem;

namespace {

class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new TempDir;
    std::string out;
    installed_ = RunTool(Quote(CMAKE_PATH) + " --install " + Quote(kBuilt) + " --prefix " +
                             Quote(Prefix()) + " 2>&1",
                         &out) == 0;
    if (!installed_) std::fprintf(stderr, "%s", out.c_str());
  }
  static void TearDownTestSuite() {
    delete scratch_;
    scratch_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(installed_) << "cmake --install failed"; }

  static std::string Prefix() { return scratch_->path() + "/prefix"; }
  // An installed program with `args`, from a folder of its own, its output and errors in `out`
  // (replaced).
  static int Program(const std::string& path, const std::string& args, std::string* out) {
    out->clear();
    // A home of its own: nothing here touches the real one's data folder.
    return RunTool("cd " + Quote(scratch_->path()) + " && HOME=" + Quote(scratch_->path()) +
                       " XDG_DATA_HOME= " + Quote(Prefix() + "/" + path) + " " + args + " 2>&1",
                   out);
  }
  // The words of a bash command line completed by the installed completion, with skintool taken
  // from the prefix; the offers sorted, one per line.
  static std::string Complete(const std::string& line) {
    const std::string script =
        "PATH=" + Quote(Prefix() + "/bin") + ":$PATH; . " +
        Quote(Prefix() + "/share/bash-completion/completions/skintool") +
        "; COMP_LINE=" + Quote(line) + "; read -r -a COMP_WORDS <<<\"$COMP_LINE\"; " +
        "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=(''); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); " +
        "_skintool; [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\\n' \"${COMPREPLY[@]}\" | LC_ALL=C "
        "sort";
    std::string out;
    RunTool("bash -c " + Quote(script), &out);
    return out;
  }

  static TempDir* scratch_;
  static bool installed_;
};
TempDir* Installed::scratch_ = nullptr;
bool Installed::installed_ = false;

// Every long option ("--name") in `text`, the troff's "\-" read as "-".
std::set<std::string> LongOptions(std::string text) {
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
    options.insert(it->str());
  return options;
}

// The lines of a manual page that name an item of a list (the line after each .TP), within the
// section `section` (all sections when empty).
std::string ItemLines(const std::string& page, const std::string& section = "") {
  std::istringstream in(page);
  std::string line, items, current;
  bool next = false;
  while (std::getline(in, line)) {
    if (line.rfind(".SH ", 0) == 0) current = line.substr(4);
    if (next && (section.empty() || current == section)) items += line + "\n";
    next = line == ".TP";
  }
  return items;
}

// The first word of each entry of a section of CLI11's help ("Subcommands:").
std::set<std::string> HelpSection(const std::string& help, const std::string& section) {
  std::istringstream in(help);
  std::string line;
  std::set<std::string> words;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != ' ') inside = line == section + ":";
    if (inside && line.rfind("  ", 0) == 0 && line[2] != ' ')
      words.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  return words;
}

}  // namespace

TEST_F(Installed, ProgramsFindTheirLibrariesInThePrefix) {
  for (const char* program :
       {"bin/menushell", "bin/skintool", "libexec/tovi-studio/skintool-shell"}) {
    SCOPED_TRACE(program);
    std::string out;
    ASSERT_EQ(RunTool("ldd " + Quote(Prefix() + "/" + program), &out), 0);
    EXPECT_EQ(out.find("not found"), std::string::npos) << out;
    for (const char* library : {"libtovi.so", "libglyphbank.so"}) {
      const size_t at = out.find(std::string(library) + " => ");
      if (std::string(program) == "bin/skintool" && std::string(library) == "libtovi.so") continue;
      ASSERT_NE(at, std::string::npos) << out;
      const std::string path = out.substr(at + std::strlen(library) + 4, Prefix().size());
      EXPECT_EQ(fs::path(path), fs::path(Prefix())) << out;
    }
  }
}

TEST_F(Installed, EveryProgramTellsItsVersionAndHelps) {
  for (const char* program : {"bin/menushell", "bin/skintool", "bin/tovi-studio"}) {
    SCOPED_TRACE(program);
    const std::string name = fs::path(program).filename();
    std::string out;
    EXPECT_EQ(Program(program, "--version", &out), 0);
    EXPECT_EQ(out, name + " " + TOVI_VERSION + "\n");
    EXPECT_EQ(Program(program, "--help", &out), 0);
    EXPECT_NE(out.find("--version"), std::string::npos) << out;
  }
}

TEST_F(Installed, TheStudioMakesItsWorkingDirectoryWhereTheDataGoes) {
  const std::string home = scratch_->path() + "/home", data = scratch_->path() + "/data";
  const struct {
    const char* name;
    std::string environment;
    std::string workdir;
  } cases[] = {
      {"XDG_DATA_HOME", "HOME=" + Quote(home) + " XDG_DATA_HOME=" + Quote(data),
       data + "/tovi-studio/workspace"},
      {"HOME alone",
       "HOME=" + Quote(home) + " XDG_DATA_HOME=", home + "/.local/share/tovi-studio/workspace"},
      // The base directories count an XDG_DATA_HOME that is not absolute as unset.
      {"a relative XDG_DATA_HOME", "HOME=" + Quote(home) + " XDG_DATA_HOME=relative",
       home + "/.local/share/tovi-studio/workspace"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home);
    fs::remove_all(data);
    // The first case makes the demo storage as well; the others start from a copy of it, which
    // keeps the generator's part short.
    if (&c != &cases[0]) {
      fs::create_directories(c.workdir);
      fs::copy(DEMO_FIXTURE, c.workdir + "/root", fs::copy_options::recursive);
    }
    std::string out;
    ASSERT_EQ(RunTool("cd " + Quote(scratch_->path()) + " && env " + c.environment + " " +
                          Quote(Prefix() + "/bin/tovi-studio") + " --dry-run 2>&1",
                      &out),
              0)
        << out;
    EXPECT_NE(out.find("ready in " + c.workdir + ";"), std::string::npos) << out;
    EXPECT_NE(out.find(Prefix() + "/bin/menushell --scale auto --watch"), std::string::npos) << out;
    for (const char* file : {"root/common.ini", "root/image/imgmain/button.png", "root/movie.png",
                             "root/sd", "skin/Ember/skin.ini", "version"}) {
      EXPECT_TRUE(fs::exists(c.workdir + "/" + file)) << file;
    }
  }
  EXPECT_FALSE(fs::exists(scratch_->path() + "/relative"));
}

TEST_F(Installed, AWorkingDirectoryOfAnOlderInstallIsRefreshedAndKeepsTheSkins) {
  const std::string work = scratch_->path() + "/older";
  fs::create_directories(work);
  fs::copy(DEMO_FIXTURE, work + "/root", fs::copy_options::recursive);
  std::string out;
  ASSERT_EQ(Program("bin/tovi-studio", "--dry-run " + Quote(work), &out), 0) << out;
  // An older install drew other pictures; the designer has a skin and settings of their own.
  WriteAll(work + "/root/.theme-stamp", "an older drawing\n");
  WriteAll(work + "/root/image/imgmain/button.png", "older button");
  WriteAll(work + "/root/image/imgold/dropped.png", "dropped since");
  WriteAll(work + "/skin/Mine/skin.ini", "[credits]\nauthor=me\n");
  WriteAll(work + "/skin/Ember/skin.ini", "[credits]\nauthor=edited\n");
  ASSERT_EQ(Program("bin/skintool", "-C " + Quote(work) + " use Mine", &out), 0) << out;
  const std::string settings = ReadAll(work + "/root/common.ini");

  ASSERT_EQ(Program("bin/tovi-studio", Quote(work) + " --dry-run", &out), 0) << out;
  const std::string installed = Prefix() + "/share/tovi-studio";
  EXPECT_EQ(ReadAll(work + "/root/image/imgmain/button.png"),
            ReadAll(installed + "/root/image/imgmain/button.png"));
  EXPECT_FALSE(fs::exists(work + "/root/image/imgold"));
  EXPECT_EQ(FilesBelow(work + "/root/image"), FilesBelow(installed + "/root/image"));
  EXPECT_EQ(ReadAll(work + "/skin/Mine/skin.ini"), "[credits]\nauthor=me\n");
  EXPECT_EQ(ReadAll(work + "/skin/Ember/skin.ini"), "[credits]\nauthor=edited\n");
  EXPECT_EQ(ReadAll(work + "/root/common.ini"), settings);
}

TEST_F(Installed, TheInstalledSkintoolChecksAndRunsTheShell) {
  const std::string work = scratch_->path() + "/tools";
  fs::create_directories(work);
  fs::copy(DEMO_FIXTURE, work + "/root", fs::copy_options::recursive);
  std::string out;
  ASSERT_EQ(Program("bin/tovi-studio", "--dry-run " + Quote(work), &out), 0) << out;
  EXPECT_EQ(Program("bin/skintool", "-C " + Quote(work) + " check Ember", &out), 0) << out;
  // use goes through skintool-shell, in the install's private program folder.
  EXPECT_EQ(Program("bin/skintool", "-C " + Quote(work) + " use Ember", &out), 0) << out;
  EXPECT_NE(ReadAll(work + "/root/common.ini").find("Ember"), std::string::npos);
  EXPECT_EQ(Program("bin/tovi-studio", Quote(work) + " --skin Nosuch --dry-run", &out), 1) << out;
}

TEST_F(Installed, ManualPagesNameEveryOptionAndCommand) {
  std::string help, out;
  const std::string man = Prefix() + "/share/man/man1/";
  // menushell and tovi-studio: the options of --help are the options the page lists.
  for (const char* program : {"menushell", "tovi-studio"}) {
    SCOPED_TRACE(program);
    ASSERT_EQ(Program(std::string("bin/") + program, "--help", &help), 0);
    std::string page;
    ASSERT_EQ(RunTool("gzip -dc " + Quote(man + program + ".1.gz"), &page), 0);
    out.clear();
    EXPECT_EQ(LongOptions(ItemLines(page)), LongOptions(help)) << help;
    EXPECT_NE(page.find("\"TOVI Theme Studio " TOVI_VERSION "\""), std::string::npos);
  }
  // skintool: the commands, and the options of skintool and of each command.
  std::string page;
  ASSERT_EQ(RunTool("gzip -dc " + Quote(man + "skintool.1.gz"), &page), 0);
  ASSERT_EQ(Program("bin/skintool", "--help", &help), 0);
  const std::set<std::string> commands = HelpSection(help, "Subcommands");
  std::set<std::string> options = LongOptions(help), listed;
  options.insert("--version");
  for (const std::string& command : commands) {
    ASSERT_EQ(Program("bin/skintool", command + " --help", &out), 0) << command;
    for (const std::string& option : LongOptions(out)) options.insert(option);
  }
  EXPECT_EQ(LongOptions(ItemLines(page)), options);
  std::istringstream items(ItemLines(page, "COMMANDS"));
  std::string line;
  while (std::getline(items, line)) {
    std::smatch word;
    if (std::regex_search(line, word, std::regex("^\\.BI? \"?([a-z]+)"))) listed.insert(word[1]);
  }
  EXPECT_EQ(listed, commands);
  // Each page renders without a warning from the formatter.
  for (const char* program : {"menushell", "tovi-studio", "skintool"}) {
    out.clear();
    ASSERT_EQ(RunTool("MANWIDTH=80 man --warnings -l " + Quote(man + program + ".1.gz") +
                          " 2>&1 >/dev/null",
                      &out),
              0);
    EXPECT_EQ(out, "") << program;
  }
}

TEST_F(Installed, CompletionOffersCommandsOptionsAndSkins) {
  const std::string work = scratch_->path() + "/complete";
  WriteAll(work + "/skin/Ember/skin.ini", "");
  WriteAll(work + "/skin/Mine/skin.ini", "");
  WriteAll(work + "/skin/Packed.vqs", "");
  WriteAll(work + "/skin/notes.txt", "");
  const std::string c = "skintool -C " + work + " ";
  const struct {
    std::string line;
    std::string offers;
  } cases[] = {
      {"skintool ch", "check\n"},
      {"skintool u", "unpack\nuse\n"},
      {c + "check ", "Ember\nMine\nPacked.vqs\n"},
      {c + "shots M", "Mine\n"},
      {c + "shots ", "-\nEmber\nMine\nPacked.vqs\n"},
      // The second argument of shots is a folder to write, not a skin.
      {c + "shots Ember Mi", ""},
      {c + "list skin/P", "skin/Packed.vqs\n"},
      {c + "frames --r", "--reverse\n"},
      {"skintool check --j", "--json\n"},
      {"skintool --w", "--workdir\n"},
      // A working directory typed in quotes, as COMP_WORDS then holds it.
      {"skintool --workdir '" + work + "' use P", "Packed.vqs\n"},
  };
  for (const auto& t : cases) {
    EXPECT_EQ(Complete(t.line), t.offers) << t.line;
  }
}
