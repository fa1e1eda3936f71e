// TOVI Theme Studio
// Skin packages: the byte layout written by an export, export and load round trips, refusals,
// and a table of corrupt and hostile packages that must leave the default skin in force.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <libdeflate.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/clock.h"
#include "draw/surface.h"
#include "skin/picturefile.h"
#include "skin/skincheck.h"
#include "skintest.h"

namespace {

uint32_t Word(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
  return value;
}

// A colour JPEG of `width` x `height` with a pattern in every block.
std::string JpegOf(int width, int height) {
  jpeg_compress_struct jpeg = {};
  jpeg_error_mgr errors = {};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &out, &size);
  jpeg.image_width = width;
  jpeg.image_height = height;
  jpeg.input_components = 3;
  jpeg.in_color_space = JCS_RGB;
  jpeg_set_defaults(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
  while (jpeg.next_scanline < jpeg.image_height) {
    const int y = static_cast<int>(jpeg.next_scanline);
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<JSAMPLE>(x * 4);
      row[3 * x + 1] = static_cast<JSAMPLE>(y * 5);
      row[3 * x + 2] = static_cast<JSAMPLE>((x ^ y) * 8);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&jpeg, rows, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  std::string bytes(reinterpret_cast<char*>(out), size);
  std::free(out);
  return bytes;
}

// The findings of `check` that say a picture does not decode.
int UndecodedPictures(const CSkinCheck& check) {
  int count = 0;
  for (const SSkinFinding& finding : check.Findings()) {
    count += finding.reason.find("does not decode") != std::string::npos;
  }
  return count;
}

}  // namespace

class PackageTest : public SkinTest {};

// A picture is decoded from exactly the bytes it is given, read into memory (up to 4 MB) or
// through a window on the file (beyond): at its offset it decodes, and without its end chunk it
// does not, though the bytes after it hold one.
TEST_F(PackageTest, PictureAtDecodesExactlyItsBytes) {
  const SurfacePtr status = LoadPictureFile("root/image/imgbattery/status.png");
  ASSERT_NE(status, nullptr);
  const std::string small = PngOf(status.get());
  ASSERT_FALSE(small.empty());
  const std::string filler = "prIv" + std::string(5 << 20, 'x');
  const uint32_t crc = libdeflate_crc32(0, filler.data(), filler.size());
  const std::string large = small.substr(0, small.size() - 12) +
                            Be32(static_cast<uint32_t>(filler.size() - 4)) + filler + Be32(crc) +
                            small.substr(small.size() - 12);
  for (const std::string* png : {&small, &large}) {
    SCOPED_TRACE(png == &small ? "in memory" : "through a window");
    workdir->Write("entries", "head" + *png + *png);
    const long size = static_cast<long>(png->size());
    const SurfacePtr whole = LoadPictureAt("entries", 4, size);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(SamePicture(whole.get(), status.get()));
    std::string problem;
    EXPECT_EQ(LoadPictureAt("entries", 4, size - 12, &problem), nullptr);
    EXPECT_EQ(problem, "the PNG ends before its end chunk");
    EXPECT_EQ(LoadPictureAt("entries", 4 + size, size + 1, &problem), nullptr);
    EXPECT_EQ(problem, "the file is shorter than the place of the picture in it");
  }
}

// A JPEG cut short, which libjpeg still decodes (the rest grey), shows from a package as from its
// folder, and checks the same: the entry is decoded from its own bytes, not on into the next one's.
TEST_F(PackageTest, EntryDecodesFromItsOwnBytesAlone) {
  const std::string jpeg = JpegOf(64, 48);
  const std::string cut = jpeg.substr(0, jpeg.size() * 2 / 3);
  const std::string next = workdir->Read("root/image/imgbattery/status.png");
  ASSERT_FALSE(next.empty());
  workdir->Write("skin/Cut/skin.ini", "[credits]\n");
  workdir->Write("skin/Cut/imgbattery/status.jpg", cut);
  workdir->Write("skin/Cut/imgbattery/title.png", next);
  workdir->Write("skin/Cut.vqs", MakePackage({{"config", "skin", "[credits]\n"},
                                              {"battery", "status", cut},
                                              {"battery", "title", next}}));
  UseSkin("Cut");
  const SurfacePtr fromFolder(theApp.LoadImage("battery", "status", nullptr));
  ASSERT_NE(fromFolder, nullptr);
  ASSERT_EQ(fromFolder->w, 64);  // the cut JPEG, not the default picture
  CSkinCheck check;
  check.Run("Cut");
  EXPECT_EQ(UndecodedPictures(check), 0);

  UseSkin("Cut.vqs");
  ASSERT_TRUE(theApp.config.skinUse);
  const SurfacePtr fromPackage(theApp.LoadImage("battery", "status", nullptr));
  ASSERT_NE(fromPackage, nullptr);
  EXPECT_TRUE(SamePicture(fromPackage.get(), fromFolder.get()));
  check.Run("Cut.vqs");
  EXPECT_EQ(UndecodedPictures(check), 0);
}

TEST_F(PackageTest, SkinThatOnlyHasSkinIni) {
  const std::string ini = "[credits]\nauthor=Plain\n";
  workdir->Write("skin/Plain/skin.ini", ini);
  workdir->Write("skin/Plain/imgcommon/title.png", workdir->Read("root/image/imgcommon/title.png"));
  UseSkin("Plain");
  ASSERT_TRUE(theApp.SkinExport());
  const std::string package = workdir->Read("skin/Plain.vqs");
  ASSERT_EQ(package.size(), 40 + ini.size());
  EXPECT_EQ(package.substr(0, 4), std::string("VQS\0", 4));
  EXPECT_EQ(Word(package, 4), 1u);
  EXPECT_EQ(Word(package, 8), 1u);  // the title equal to the default is left out
  EXPECT_EQ(Word(package, 12), 40u);
  EXPECT_EQ(package.substr(16, 16), std::string("config\0\0skin\0\0\0\0", 16));
  EXPECT_EQ(Word(package, 32), 40u);
  EXPECT_EQ(Word(package, 36), ini.size());
  EXPECT_EQ(package.substr(40), ini);
}

// A picture that does not decode gives way to the next file type or leaves its row out; one equal
// to its default, by bytes or by pixels alone, is left out; one that differs only in its last row
// is packed as its own file.
TEST_F(PackageTest, ExportPacksPicturesThatDecodeAndDiffer) {
  const std::string changed = WriteMixedSkin("Mixed");
  ASSERT_FALSE(changed.empty());
  // The title must really be written anew, or its case is the copy's.
  ASSERT_NE(workdir->Read("skin/Mixed/imgcommon/title.png"),
            workdir->Read("root/image/imgcommon/title.png"));
  UseSkin("Mixed");
  ASSERT_TRUE(theApp.SkinExport());
  EXPECT_EQ(workdir->Read("skin/Mixed.vqs"),
            MakePackage(
                {{"config", "skin", "[credits]\nauthor=Mixed\n"}, {"battery", "status", changed}}));
  EXPECT_EQ(theApp.SkinItem("battery", "status").file, "./skin/Mixed/imgbattery/status.png");
}

// The export's comparison with a default picture, which stops reading a plain PNG at the first row
// that differs: each case against the decoded picture, in RGB and in RGBA.
TEST_F(PackageTest, PictureFileEqualsOnlyTheSamePicture) {
  SurfacePtr rgba(
      SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 30, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000));
  ASSERT_NE(rgba, nullptr);
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      const Uint32 pixel = SDL_MapRGBA(rgba->format, x * 6, y * 8, 200, x + y);
      std::memcpy(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4, &pixel, 4);
    }
  }
  workdir->Write("rgba.png", PngOf(rgba.get()));
  for (const char* source : {"root/image/imgcommon/body.png", "rgba.png"}) {
    SCOPED_TRACE(source);
    const SurfacePtr picture = LoadPictureFile(source);
    ASSERT_NE(picture, nullptr);
    SDL_Surface* p = picture.get();
    const std::string png = PngOf(p);
    auto* first = static_cast<Uint8*>(p->pixels);
    first[1] ^= 0x40;
    const std::string firstRow = PngOf(p);
    first[1] ^= 0x40;
    SurfacePtr cropped(SDL_CreateRGBSurface(SDL_SWSURFACE, p->w, p->h - 1, p->format->BitsPerPixel,
                                            p->format->Rmask, p->format->Gmask, p->format->Bmask,
                                            p->format->Amask));
    for (int y = 0; y < cropped->h; ++y) {
      std::memcpy(static_cast<Uint8*>(cropped->pixels) + y * cropped->pitch, first + y * p->pitch,
                  p->w * p->format->BytesPerPixel);
    }
    SDL_SaveBMP(p, "same.bmp");
    const struct {
      const char* name;
      std::string bytes;
      bool equal;
    } cases[] = {
        {"the same file", workdir->Read(source), true},
        {"the same pixels in other bytes", png, true},
        {"the first row differs", firstRow, false},
        {"only the last row differs", LastRowChanged(p), false},
        {"one row less", PngOf(cropped.get()), false},
        {"cut short", png.substr(0, png.size() / 2), false},
        {"the first row differs and the rest is cut off", firstRow.substr(0, firstRow.size() / 2),
         false},
        {"the same pixels as a BMP, another format", workdir->Read("same.bmp"), false},
        {"not a picture", "\x89PNG\r\n\x1a\n but no more", false},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      workdir->Write("other.png", c.bytes);
      EXPECT_EQ(PictureFileEquals("other.png", p), c.equal);
    }
    EXPECT_FALSE(PictureFileEquals("missing.png", p));
  }
}

TEST_F(PackageTest, TextFieldsArePaddedToFourBytes) {
  workdir->Write("skin/Odd/skin.ini", "");
  SDL_Surface* bar = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 28, 24, 0xFF, 0xFF00, 0xFF0000, 0);
  SDL_FillRect(bar, nullptr, 0x123456);
  ::mkdir("skin/Odd/imgmusic", 0755);
  ASSERT_EQ(SDL_SaveBMP(bar, "skin/Odd/imgmusic/playertitle.bmp"), 0);
  SDL_FreeSurface(bar);
  UseSkin("Odd");
  ASSERT_TRUE(theApp.SkinExport());
  const std::string package = workdir->Read("skin/Odd.vqs");
  EXPECT_EQ(Word(package, 8), 2u);
  EXPECT_NE(package.find(std::string("music\0\0\0playertitle\0", 20)), std::string::npos);
  EXPECT_EQ(Word(package, 12), 16u + (8 + 8 + 8) + (8 + 12 + 8));
}

TEST_F(PackageTest, RoundTripGivesTheSamePictures) {
  UseSkin("Blue");
  // An existing package of the same name is replaced.
  workdir->Write("skin/Blue.vqs", "old package");
  ASSERT_TRUE(theApp.SkinExport());
  std::vector<std::vector<uint8_t>> folder;
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    folder.push_back(PixelBytes(SurfacePtr(theApp.LoadImage(row->category, row->name, "")).get()));
  }
  const std::string author = theApp.skin.creditsAuthor;
  const auto description = theApp.skin.creditsDescription;

  UseSkin("Blue.vqs");
  ASSERT_TRUE(theApp.config.skinUse);
  EXPECT_GT(theApp.SkinItem("battery", "status").offset, 40);
  size_t i = 0;
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row, ++i) {
    SCOPED_TRACE(std::string(row->category) + "/" + row->name);
    EXPECT_EQ(PixelBytes(SurfacePtr(theApp.LoadImage(row->category, row->name, "")).get()),
              folder[i]);
  }
  EXPECT_EQ(theApp.skin.creditsAuthor, author);
  EXPECT_EQ(theApp.skin.creditsDescription, description);
  EXPECT_EQ(theApp.skin.colors["system"]["texton"], 0xFF0000);
  EXPECT_EQ(theApp.creditsView.Label("skin", "title"), "SKIN INFO");
  EXPECT_EQ(theApp.systemView.labels["effect"]["wipe"], "Sweep");
  EXPECT_EQ(theApp.skin.mainAnimation.frames[2], 4);
}

TEST_F(PackageTest, PackageWithoutSkinIniShowsItsName) {
  workdir->Write("skin/Named.vqs", MakePackage({{"config", "credits", "[skin]\ntitle=T\n"}}));
  UseSkin("Named.vqs");
  ASSERT_TRUE(theApp.config.skinUse);
  EXPECT_EQ(theApp.skin.creditsAuthor, "");
  EXPECT_EQ(theApp.skin.creditsDescription, std::vector<std::string>{"Named.vqs"});
  EXPECT_EQ(theApp.creditsView.Label("skin", "title"), "T");
}

TEST_F(PackageTest, ExportRefusals) {
  UseSkin("");
  EXPECT_FALSE(theApp.SkinExport());
  workdir->Write("skin/Pack.vqs", MakePackage({{"config", "skin", "[credits]\nauthor=P\n"}}));
  UseSkin("Pack.vqs");
  ASSERT_TRUE(theApp.config.skinUse);
  EXPECT_FALSE(theApp.SkinExport());  // the skin in use is a package already
  ::mkdir("skin/Blue.vqs", 0755);
  UseSkin("Blue");
  EXPECT_FALSE(theApp.SkinExport());  // the target is a folder
}

// F8 shows the refusal picture for two seconds; a wait hook looks at the screen meanwhile.
namespace {
Uint16 shownDuringWait = 0;
uint32_t waited = 0;
uint32_t HookTicks() { return 0; }
void HookWait(uint32_t ms) {
  waited += ms;
  const auto* row = static_cast<Uint8*>(theApp.screen->pixels) + 120 * theApp.screen->pitch;
  shownDuringWait = reinterpret_cast<const Uint16*>(row)[160];
}
}  // namespace

TEST_F(PackageTest, RefusedExportShowsTheErrorPicture) {
  UseSkin("");
  UseSpy();
  CClock::SetSource(HookTicks, HookWait);
  PushKey(SDLK_F8, true);
  Run();
  EXPECT_EQ(waited, 2000u);
  EXPECT_EQ(shownDuringWait, 0xF81F);  // the magenta "skinerror" picture at the centre
  EXPECT_EQ(spy.Take(),
            (std::vector<std::string>{"exit1", "init1", "draw", "exit1", "init1", "draw"}));
}

TEST_F(PackageTest, FailedExportKeepsTheOldPackage) {
  UseSkin("Blue");
  workdir->Write("skin/Blue.vqs", "the designer's previous package");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit = {64, 64};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(theApp.SkinExport() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);  // the export reported failure
  EXPECT_EQ(workdir->Read("skin/Blue.vqs"), "the designer's previous package");
  for (const auto& entry : std::filesystem::directory_iterator(workdir->path() + "/skin")) {
    const std::string name = entry.path().filename();
    EXPECT_TRUE(name == "Blue" || name == "Blue.vqs") << name;
  }
}

TEST_F(PackageTest, CorruptPackagesLeaveTheDefaultSkin) {
  const std::string good = MakePackage(
      {{"config", "skin", "[credits]\nauthor=Evil\n"}, {"battery", "status", "not a picture"}});
  auto with = [&](size_t at, const std::string& bytes) {
    std::string copy = good;
    copy.replace(at, bytes.size(), bytes);
    return copy;
  };
  // Entry 0: category at 16, name at 24, offset at 32, size at 36. Entry 1 starts at 40.
  const uint32_t end = Word(good, 12);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"short header", good.substr(0, 10)},
      {"wrong magic", with(0, "VQZ")},
      {"version 2", with(4, Le(2))},
      {"interrupted write: N and E still 0", with(8, Le(0) + Le(0))},
      {"index end below 16", with(12, Le(8))},
      {"index end past the file", with(12, Le(0x7FFFFFF0))},
      {"more entries than the index holds", with(8, Le(3))},
      {"entry count of four billion", with(8, Le(0xFFFFFFFF))},
      {"unterminated name", with(16, std::string(end - 16, 'x'))},
      {"offset past the end of the file", with(32, Le(0x10000000))},
      {"config entry of 2 GB", with(36, Le(0x80000000))},
      {"size past the end of the file", with(36, Le(0x7FFFFFFF))},
      {"cut in the middle of the data", good.substr(0, good.size() - 5)},
      {"cut in the middle of the index", good.substr(0, 30)},
      {"an entry in an empty index", std::string("VQS\0", 4) + Le(1) + Le(1) + Le(16)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    workdir->Write("skin/Bad.vqs", c.bytes);
    UseSkin("Bad.vqs");
    EXPECT_FALSE(theApp.config.skinUse);
    EXPECT_EQ(theApp.skin.creditsAuthor, "Lumbrook Holdings");
    SurfacePtr status(theApp.LoadImage("battery", "status", nullptr));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(Rgb(status.get(), 0, 0), 0xFF0000u);  // the default picture
  }
  // The unaltered package is accepted, so the cases above fail for their own reason.
  workdir->Write("skin/Bad.vqs", good);
  UseSkin("Bad.vqs");
  EXPECT_TRUE(theApp.config.skinUse);
  EXPECT_EQ(theApp.skin.creditsAuthor, "Evil");
  // A picture entry that does not decode falls back to the default picture.
  SurfacePtr status(theApp.LoadImage("battery", "status", nullptr));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(Rgb(status.get(), 0, 0), 0xFF0000u);
}
