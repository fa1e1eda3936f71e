// TOVI Theme Studio
// demogen: fills a working directory's storage roots with demo games, photos, music, films and
// books.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "books.h"
#include "canvas.h"
#include "demofiles.h"
#include "imagefile.h"
#include "media.h"
#include "scenes.h"
#include "textdraw.h"

using namespace tovidemo;
using tovitheme::Canvas;

namespace {

const char* const kUsage =
    "usage: demogen [--fonts DIR] [--licenses DIR] [--version FILE] ROOT\n"
    "Creates ROOT/sd and ROOT/nand with demo files, and with --version the console's version\n"
    "file FILE (the working directory's \"version\", beside ROOT); a file that already exists\n"
    "is left alone.\n";

// What the information screen shows as the console's software version: its first line.
const char kVersionText[] = "2.1.0 (studio demo)\n";

// A folder counts as existing too. Links are followed, so a dangling link counts as missing, as
// does a path that stat cannot reach for some other reason.
bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Creates every folder of `path` that is missing.
bool MakeDirs(const std::string& path) {
  // The error_code form reports failure without throwing. Its bool result is ignored on purpose,
  // since it is false when the folders were already there, which is a success here.
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return !error;
}

// The result says whether the file could be opened; an empty file gives true and an empty `out`.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Stream buffer iterators pass on every byte, whereas formatted reading would skip whitespace
  // bytes.
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// One file to create. `make` receives the temporary name ending in .part, not the final one, so it
// must not derive the format from the extension; it returns false on failure.
struct Job {
  std::string path;  // below ROOT, or as given when `given`
  std::function<bool(const std::string& file)> make;
  bool given = false;
};

// Content and format are chosen separately: the first switch paints the canvas, the second encodes
// it. The aurora entry, for instance, paints a Night landscape with variant 4 on 4000 x 3000
// pixels and then goes out as a baseline JPEG.
bool WritePhoto(const DemoPhoto& photo, tovitheme::TextDraw& text, const std::string& file) {
  Canvas c(photo.width, photo.height);
  switch (photo.content) {
    case PhotoContent::Dawn:
      PaintLandscape(c, Mood::Dawn, photo.variant);
      break;
    case PhotoContent::Noon:
      PaintLandscape(c, Mood::Noon, photo.variant);
      break;
    case PhotoContent::Dusk:
      PaintLandscape(c, Mood::Dusk, photo.variant);
      break;
    case PhotoContent::Night:
      PaintLandscape(c, Mood::Night, photo.variant);
      break;
    case PhotoContent::Mist:
      PaintLandscape(c, Mood::Mist, photo.variant);
      break;
    case PhotoContent::Stripes:
      PaintStripes(c);
      break;
    case PhotoContent::Tiles:
      PaintTiles(c);
      break;
    case PhotoContent::Ripples:
      PaintRipples(c);
      break;
    case PhotoContent::Badge:
      PaintBadge(c, text, "TOVI");
      break;
    case PhotoContent::ComicPage:
      PaintComicPage(c, text, photo.variant);
      break;
    case PhotoContent::ComicSpread:
      PaintComicSpread(c, text, photo.variant);
      break;
  }
  // The format comes from the table entry, not from the file name, so the two must be kept in step
  // in kDemoPhotos.
  switch (photo.format) {
    case PhotoFormat::Jpeg:
      return tovitheme::WriteJpeg(file, c, 88, false);
    case PhotoFormat::ProgressiveJpeg:
      return tovitheme::WriteJpeg(file, c, 88, true);
    case PhotoFormat::Png:
      return tovitheme::WritePng(file, c, false);
    case PhotoFormat::Gif:
      return tovitheme::WriteGif(file, c);
    case PhotoFormat::Bmp:
      return tovitheme::WriteBmp(file, c);
  }
  // Reached only with a value outside the enumeration; the job then counts as failed.
  return false;
}

// Only builds the list; painting, reading and encoding wait until main calls `make`, so files that
// already exist cost nothing. The photo jobs keep a reference to `text`, which must therefore
// outlive the list.
std::vector<Job> Jobs(tovitheme::TextDraw& text, const std::string& fonts,
                      const std::string& licenses) {
  std::vector<Job> jobs;
  // The stored function holds its own copy of `make`, because the arguments are gone by the time
  // the job runs.
  auto bytes = [&jobs](const std::string& path, std::function<std::vector<uint8_t>()> make) {
    jobs.push_back(
        {path, [make](const std::string& file) { return tovitheme::WriteFile(file, make()); }});
  };
  // The source is opened only when the job runs, so a missing font or licence fails that one job,
  // and only if its target is not there yet.
  auto copy = [&jobs](const std::string& path, const std::string& source) {
    jobs.push_back({path, [source](const std::string& file) {
                      std::vector<uint8_t> data;
                      if (!ReadFile(source, data)) {
                        std::fprintf(stderr, "demogen: cannot read %s\n", source.c_str());
                        return false;
                      }
                      return tovitheme::WriteFile(file, data);
                    }});
  };
  // Queues the program and, unless `icon` is negative, a 32 x 32 picture beside it.
  auto program = [&](const std::string& path, int icon) {
    const std::string name = path.substr(path.rfind('/') + 1);
    bytes(path, [name] { return ProgramStub(name); });
    if (icon >= 0) {
      // Cuts off four characters, so the path must end in a dot and three letters:
      // sd/games/blockfall.vqe gives sd/games/blockfall.png.
      jobs.push_back({path.substr(0, path.size() - 4) + ".png", [icon](const std::string& file) {
                        Canvas c(32, 32);
                        PaintProgramIcon(c, icon);
                        return tovitheme::WritePng(file, c, true);
                      }});
    }
  };
  // The extension picks the kind of file, and anything other than .mp3 or .ogg in lower case
  // becomes a WAV. The title reaches the first two kinds, the album only the MP3 tag.
  auto song = [&](const std::string& path, const std::string& title, const std::string& album) {
    const std::string ext = path.substr(path.size() - 4);
    if (ext == ".mp3")
      bytes(path, [title, album] { return TaggedMp3(title, "The Demo Tapes", album); });
    else if (ext == ".ogg")
      bytes(path, [title] { return OggStub("TOVI demo song: " + title); });
    else
      bytes(path, [] { return SilentWav(); });
  };
  auto text8 = [&bytes](const std::string& path, std::function<std::string()> make) {
    bytes(path, [make] {
      const std::string s = make();
      return std::vector<uint8_t>(s.begin(), s.end());
    });
  };

  // These 16 calls queue 24 jobs, as 8 of them name an icon. The mix gives the launchers programs
  // both with and without a picture, in nested folders and on both roots.
  program("sd/games/blockfall.vqe", 0);
  program("sd/games/solitaire.vqe", 1);
  program("sd/games/minefield.vqe", -1);
  program("sd/games/arcade/starfighter.vqe", 2);
  program("sd/games/arcade/caverns.vqe", -1);
  program("sd/games/arcade/retro/paddle.vqe", 4);
  program("sd/games/puzzle/gemswap.vqe", 3);
  program("sd/games/puzzle/sliding.vqe", -1);
  program("sd/utilities/calculator.vqu", 5);
  program("sd/utilities/clock.vqu", -1);
  program("sd/utilities/notepad.vqu", -1);
  program("sd/utilities/system/diskcheck.vqu", -1);
  program("sd/utilities/system/backup.vqu", -1);
  program("nand/games/snake.vqe", 4);
  program("nand/games/cards/memory.vqe", 1);
  program("nand/utilities/hexview.vqu", -1);

  for (const DemoPhoto& photo : kDemoPhotos) {
    // The table entry is copied into the job, while `text` is shared by reference.
    jobs.push_back({photo.path, [&text, photo](const std::string& file) {
                      return WritePhoto(photo, text, file);
                    }});
  }

  song("sd/music/Northern Lights/01 - Northern Road.mp3", "Northern Road", "Northern Lights");
  song("sd/music/Northern Lights/02 - Paper Boats.ogg", "Paper Boats", "Northern Lights");
  song("sd/music/Northern Lights/03 - Morning Light.mp3", "Morning Light", "Northern Lights");
  song("sd/music/Northern Lights/04 - Field Recording.wav", "Field Recording", "Northern Lights");
  song("sd/music/Live/01 - Harbour (live).ogg", "Harbour", "Live");
  song("sd/music/Live/02 - Last Train (live).mp3", "Last Train", "Live");
  song("sd/music/Demo Single.mp3", "Demo Single", "Singles");
  song("nand/music/Voice Memo.wav", "Voice Memo", "");

  // Stays out of kDemoPhotos because it is not painted and encoded: it is a bare JPEG header with
  // no image data behind it.
  bytes("sd/photos/formats/cut_short.jpg", CutShortJpeg);

  bytes("sd/movies/Harbour Lights.avi", [] { return AviStub("TOVI demo film: Harbour Lights"); });
  bytes("sd/movies/trips/Mountain Walk.ogm",
        [] { return OggStub("TOVI demo film: Mountain Walk"); });
  bytes("sd/movies/trips/Lake Day.avi", [] { return AviStub("TOVI demo film: Lake Day"); });
  bytes("nand/movies/Clip.avi", [] { return AviStub("TOVI demo film: Clip"); });

  text8("sd/books/readme.txt", ReadmeText);
  text8("sd/books/story.txt", StoryText);
  // Not a text8 job, because the conversion can fail and has to be reported. The Korean text is
  // never empty, so an empty result can only mean failure.
  jobs.push_back({"sd/books/hangul.txt", [](const std::string& file) {
                    const std::string uhc = Convert(KoreanText(), "UHC");
                    if (uhc.empty()) {
                      std::fprintf(stderr, "demogen: iconv cannot convert to UHC\n");
                      return false;
                    }
                    return tovitheme::WriteFile(file, uhc);
                  }});
  // 4u << 20 asks for 4194304 bytes. The lambda supplies the size, since text8 takes a function
  // without arguments.
  text8("sd/books/long-road.txt", [] { return LongBook(4u << 20); });
  // The source names are fixed, so a folder given with --licenses must hold files called GPL-3,
  // Apache-2.0 and BSD.
  copy("sd/books/licenses/COPYING", licenses + "/GPL-3");
  copy("sd/books/licenses/LICENSE", licenses + "/Apache-2.0");
  text8("nand/books/notes.txt", NotesText);
  copy("nand/books/LICENSE", licenses + "/BSD");

  copy("sd/fonts/DejaVuSans.ttf", fonts + "/DejaVuSans.ttf");
  copy("sd/fonts/DejaVuSerif.ttf", fonts + "/DejaVuSerif.ttf");
  copy("nand/fonts/DejaVuSansMono.ttf", fonts + "/DejaVuSansMono.ttf");
  return jobs;
}

}  // namespace

// Exits with 0 when nothing failed, 1 when at least one file could not be made and 2 for wrong
// arguments. One failed file does not stop the others.
int main(int argc, char** argv) {
  std::string fonts = TOVI_FONT_DIR, licenses = "/usr/share/common-licenses", root, version;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, without its value, fails this test and falls through to the usage
    // message, as its leading dash keeps it from being taken for ROOT.
    if (arg == "--fonts" && i + 1 < argc) {
      fonts = argv[++i];
    } else if (arg == "--licenses" && i + 1 < argc) {
      licenses = argv[++i];
    } else if (arg == "--version" && i + 1 < argc) {
      version = argv[++i];
    } else if (root.empty() && !arg.empty() && arg[0] != '-') {
      root = arg;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (root.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Declared before the job list, so it is destroyed after the jobs that refer to it.
  tovitheme::TextDraw text(fonts);
  int failures = 0, made = 0;
  std::vector<Job> jobs = Jobs(text, fonts, licenses);
  if (!version.empty()) {
    // The final true sets `given`, which keeps main from putting ROOT in front of the path.
    jobs.push_back(
        {version, [](const std::string& file) { return tovitheme::WriteFile(file, kVersionText); },
         true});
  }
  for (const Job& job : jobs) {
    const std::string file = job.given ? job.path : root + "/" + job.path;
    // Whatever is there already, possibly changed by the user, stays as it is.
    if (Exists(file)) continue;
    const size_t slash = file.rfind('/');
    // A bare name such as "version" has no folder part, so the current directory is used.
    const std::string dir = slash == std::string::npos ? "." : file.substr(0, slash);
    // Sits in the same folder as the target, so the rename stays within one file system and the
    // finished file appears in a single step.
    const std::string partial = file + ".part";
    // Written under a temporary name first, so an interrupted run leaves no half file that a
    // later run would then keep.
    if (!MakeDirs(dir) || !job.make(partial) || std::rename(partial.c_str(), file.c_str()) != 0) {
      std::fprintf(stderr, "demogen: cannot write %s\n", file.c_str());
      // The failure may have come before the partial file existed; remove then does nothing, and
      // its result is ignored.
      std::remove(partial.c_str());
      ++failures;
      continue;
    }
    ++made;
  }
  // Silent when nothing was missing. The count includes the version file, even though that may lie
  // outside ROOT.
  if (made > 0) std::printf("demogen: %d demo files written under %s\n", made, root.c_str());
  return failures == 0 ? 0 : 1;
}
