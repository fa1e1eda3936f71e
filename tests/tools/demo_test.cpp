// TOVI Theme Studio
// Demo storage: what demogen writes into root/sd and root/nand, and that it keeps what exists.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <string>
#include <vector>

#include "demofiles.h"
#include "toolrun.h"

using namespace tovidemo;
namespace fs = std::filesystem;

namespace {

// Written once at build time from the generator; the tests read it.
const std::string kDemo = DEMO_FIXTURE;

// The text converted from `charset` to UTF-8; false when iconv refuses it.
bool Decode(const std::string& bytes, const char* charset, std::string* utf8) {
  iconv_t cd = iconv_open("UTF-8", charset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = bytes;
  std::vector<char> out(bytes.size() * 4 + 16);
  char* src = in.data();
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1) || srcLeft != 0) return false;
  if (utf8) utf8->assign(out.data(), out.size() - dstLeft);
  return true;
}

// The frame type of a JPEG: the first start-of-frame marker's second byte (0xC0 baseline,
// 0xC2 progressive), or 0 when there is none.
int JpegFrameMarker(const std::string& data) {
  size_t i = 2;
  while (i + 4 <= data.size()) {
    if (static_cast<unsigned char>(data[i]) != 0xFF) return 0;
    const int marker = static_cast<unsigned char>(data[i + 1]);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return marker;
    const int length =
        (static_cast<unsigned char>(data[i + 2]) << 8) | static_cast<unsigned char>(data[i + 3]);
    i += 2 + length;
  }
  return 0;
}

}  // namespace

TEST(DemoStorage, PhotosDecodeAtTheirSizes) {
  ASSERT_EQ(SDL_Init(0), 0);
  for (const DemoPhoto& photo : kDemoPhotos) {
    SCOPED_TRACE(photo.path);
    SDL_Surface* s = IMG_Load((kDemo + "/" + photo.path).c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, photo.width);
    EXPECT_EQ(s->h, photo.height);
    SDL_FreeSurface(s);
    const std::string data = ReadAll(kDemo + "/" + photo.path);
    if (photo.format == PhotoFormat::Jpeg) {
      EXPECT_EQ(JpegFrameMarker(data), 0xC0);
    } else if (photo.format == PhotoFormat::ProgressiveJpeg) {
      EXPECT_EQ(JpegFrameMarker(data), 0xC2);
    }
  }
}

TEST(DemoStorage, CoversEveryKindOfFile) {
  // At least one of each kind a browser lists, on both storages, in nested folders.
  const char* const expected[] = {"sd/games/blockfall.vqe",
                                  "sd/games/arcade/retro/paddle.vqe",
                                  "sd/games/minefield.vqe",
                                  "sd/utilities/calculator.vqu",
                                  "sd/utilities/system/backup.vqu",
                                  "sd/music/Northern Lights/01 - Northern Road.mp3",
                                  "sd/music/Northern Lights/02 - Paper Boats.ogg",
                                  "sd/music/Northern Lights/04 - Field Recording.wav",
                                  "sd/movies/Harbour Lights.avi",
                                  "sd/movies/trips/Mountain Walk.ogm",
                                  "sd/books/readme.txt",
                                  "sd/books/story.txt",
                                  "sd/books/licenses/COPYING",
                                  "sd/books/licenses/LICENSE",
                                  "nand/games/snake.vqe",
                                  "nand/utilities/hexview.vqu",
                                  "nand/music/Voice Memo.wav",
                                  "nand/movies/Clip.avi",
                                  "nand/books/notes.txt",
                                  "nand/fonts/DejaVuSansMono.ttf"};
  for (const char* path : expected) EXPECT_TRUE(fs::is_regular_file(kDemo + "/" + path)) << path;
  EXPECT_FALSE(fs::exists(kDemo + "/ext")) << "the external card must stay absent";
  // Launchers show a program's own picture when a .png of its name lies beside it.
  for (const char* icon : {"sd/games/blockfall.png", "sd/games/arcade/retro/paddle.png",
                           "nand/games/snake.png", "sd/utilities/calculator.png"}) {
    SDL_Surface* s = IMG_Load((kDemo + "/" + icon).c_str());
    ASSERT_NE(s, nullptr) << icon;
    EXPECT_EQ(s->w, 32);
    EXPECT_EQ(s->h, 32);
    SDL_FreeSurface(s);
  }
  EXPECT_FALSE(fs::exists(kDemo + "/sd/games/minefield.png"));
  // Licence texts are copies of the system's own.
  EXPECT_EQ(ReadAll(kDemo + "/sd/books/licenses/COPYING"),
            ReadAll("/usr/share/common-licenses/GPL-3"));
  EXPECT_GT(fs::file_size(kDemo + "/sd/books/long-road.txt"), 3u << 20);
}

// The photo browser lists it among the photos; no decoder takes it.
TEST(DemoStorage, APhotoThatCannotBeShown) {
  const std::string path = kDemo + "/sd/photos/formats/cut_short.jpg";
  ASSERT_TRUE(fs::is_regular_file(path));
  EXPECT_LT(fs::file_size(path), 64u);
  ASSERT_EQ(SDL_Init(0), 0);
  SDL_Surface* s = IMG_Load(path.c_str());
  EXPECT_EQ(s, nullptr);
  if (s != nullptr) SDL_FreeSurface(s);
}

// The information screen shows the first line of the working directory's "version".
TEST(DemoStorage, TheVersionFileBesideTheStorage) {
  EXPECT_EQ(ReadAll(DEMO_VERSION), "2.1.0 (studio demo)\n");
  EXPECT_FALSE(fs::exists(kDemo + "/version")) << "it lies beside root/, not in it";
  // Like every demo file, it is written only where there is none.
  TempDir dir;
  const std::string root = dir.path() + "/root", version = dir.path() + "/version";
  fs::copy(kDemo, root, fs::copy_options::recursive);
  WriteAll(version, "my own build\n");
  std::string out;
  ASSERT_EQ(
      RunTool(std::string(DEMOGEN_PATH) + " --version " + Quote(version) + " " + Quote(root), &out),
      0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(ReadAll(version), "my own build\n");
  fs::remove(version);
  ASSERT_EQ(
      RunTool(std::string(DEMOGEN_PATH) + " --version " + Quote(version) + " " + Quote(root), &out),
      0);
  EXPECT_EQ(ReadAll(version), ReadAll(DEMO_VERSION));
}

TEST(DemoStorage, FontsOpen) {
  ASSERT_EQ(TTF_Init(), 0);
  for (const char* font : {"sd/fonts/DejaVuSans.ttf", "sd/fonts/DejaVuSerif.ttf"}) {
    TTF_Font* f = TTF_OpenFont((kDemo + "/" + font).c_str(), 12);
    EXPECT_NE(f, nullptr) << font;
    if (f) TTF_CloseFont(f);
  }
  TTF_Quit();
}

// The Korean book is in UHC, the console's default character set, and uses syllables that only
// UHC's extension has, so a reader that falls back to plain EUC-KR shows the difference.
TEST(DemoStorage, KoreanBookIsUhc) {
  const std::string bytes = ReadAll(kDemo + "/sd/books/hangul.txt");
  ASSERT_FALSE(bytes.empty());
  std::string text;
  ASSERT_TRUE(Decode(bytes, "UHC", &text));
  EXPECT_NE(text.find(u8"똠방각하"), std::string::npos);
  EXPECT_NE(text.find(u8"작은 게임기 이야기"), std::string::npos);
  EXPECT_FALSE(Decode(bytes, "UTF-8", nullptr)) << "stored as UTF-8, not UHC";
  EXPECT_FALSE(Decode(bytes, "EUC-KR", nullptr)) << "no syllable beyond KS X 1001";
}

// A second run writes only what is missing: a changed file stays changed, a deleted one returns.
TEST(DemoStorage, SecondRunKeepsWhatExists) {
  TempDir dir;
  const std::string root = dir.path() + "/root";
  fs::copy(kDemo, root, fs::copy_options::recursive);
  WriteAll(root + "/sd/books/story.txt", "my own story\n");
  fs::remove(root + "/sd/books/readme.txt");
  fs::remove(root + "/sd/photos/formats/stripes_200x100.gif");
  std::string out;
  ASSERT_EQ(RunTool(std::string(DEMOGEN_PATH) + " " + Quote(root), &out), 0);
  EXPECT_EQ(out, "demogen: 2 demo files written under " + root + "\n");
  EXPECT_EQ(ReadAll(root + "/sd/books/story.txt"), "my own story\n");
  EXPECT_EQ(ReadAll(root + "/sd/books/readme.txt"), ReadAll(kDemo + "/sd/books/readme.txt"));
  EXPECT_EQ(ReadAll(root + "/sd/photos/formats/stripes_200x100.gif"),
            ReadAll(kDemo + "/sd/photos/formats/stripes_200x100.gif"));
  // Nothing half-written is left behind.
  for (const std::string& f : FilesBelow(root)) EXPECT_EQ(f.find(".part"), std::string::npos) << f;
}

// A copy whose source is missing fails the run, leaves no file, and does not stop the others.
TEST(DemoStorage, MissingSourceIsAnError) {
  TempDir dir;
  const std::string root = dir.path() + "/root";
  fs::copy(kDemo, root, fs::copy_options::recursive);
  fs::remove_all(root + "/sd/books/licenses");
  fs::remove(root + "/sd/books/readme.txt");
  const int status = RunTool(std::string(DEMOGEN_PATH) + " --licenses /nonexistent " + Quote(root) +
                             " 2>/dev/null");
  EXPECT_NE(status, 0);
  EXPECT_FALSE(fs::exists(root + "/sd/books/licenses/COPYING"));
  EXPECT_FALSE(fs::exists(root + "/sd/books/licenses/COPYING.part"));
  EXPECT_TRUE(fs::exists(root + "/sd/books/readme.txt"));
}
