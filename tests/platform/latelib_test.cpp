// TOVI Theme Studio
// Libraries loaded at their first use: the loader itself, what the program loads at start, and
// SDL_ttf's initialisation counted until a font needs the library.
#include "platform/latelib.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// The file names of the libraries the dynamic loader loads with `program`, before any of its code
// runs (what ldd lists).
std::set<std::string> LoadedAtStart(const std::string& program) {
  std::set<std::string> names;
  const std::string command = "env LD_TRACE_LOADED_OBJECTS=1 '" + program + "' 2>&1";
  std::FILE* listing = popen(command.c_str(), "r");
  if (listing == nullptr) return names;
  char line[4096];
  while (std::fgets(line, sizeof(line), listing) != nullptr) {
    char name[4096];
    if (std::sscanf(line, " %4095s", name) != 1) continue;
    std::string path = name;
    names.insert(path.substr(path.rfind('/') + 1));
  }
  pclose(listing);
  return names;
}

}  // namespace

TEST(LateLibraryTest, FindsWhatIsThereAndSaysWhatIsNot) {
  CLateLibrary present("libz.so.1");
  EXPECT_FALSE(present.Loaded());
  EXPECT_NE(present.Symbol("inflate"), nullptr);
  EXPECT_TRUE(present.Loaded());
  EXPECT_EQ(present.Symbol("no_such_function_anywhere"), nullptr);
  EXPECT_NE(std::string(SDL_GetError()).find("no_such_function_anywhere"), std::string::npos);

  CLateLibrary missing("libtovi-no-such-library.so.0");
  EXPECT_EQ(missing.Symbol("inflate"), nullptr);
  EXPECT_FALSE(missing.Loaded());
  EXPECT_NE(std::string(SDL_GetError()).find("libtovi-no-such-library.so.0"), std::string::npos);
}

// The photo loader's thread may ask for a picture decoder while the screens do: the library is
// loaded once and every thread gets the same entry point.
TEST(LateLibraryTest, ThreadsAskingTogetherGetOneLibrary) {
  CLateLibrary library("libz.so.1");
  std::vector<void*> found(8, nullptr);
  std::vector<std::thread> threads;
  for (void*& address : found) {
    threads.emplace_back([&library, &address] { address = library.Symbol("crc32"); });
  }
  for (std::thread& thread : threads) thread.join();
  ASSERT_NE(found[0], nullptr);
  for (void* address : found) EXPECT_EQ(address, found[0]);
}

// The start loads the two libraries of the system and none of those the first frame does not
// need, nor what they would bring with them.
TEST(LateLibraryTest, TheProgramStartsWithoutTheLateLibraries) {
  const std::set<std::string> loaded =
      LoadedAtStart(std::string(TOVI_BUILD_DIR) + "/bin/menushell");
  ASSERT_FALSE(loaded.empty());
  for (const char* wanted : {"libglyphbank.so", "libtovi.so"}) {
    EXPECT_EQ(loaded.count(wanted), 1u) << wanted;
  }
  for (const std::string& name : loaded) {
    for (const char* late : {"libSDL_image", "libSDL_ttf", "libsystemd", "libjpeg", "libutf8proc",
                             "libfreetype", "libtiff", "libwebp"}) {
      EXPECT_NE(name.rfind(late, 0), 0u) << name << " is loaded at start";
    }
  }
}

// Until a font is opened, SDL_ttf's initialisation is a count: TTF_WasInit and TTF_Quit answer
// from it as the library would. Opening a font loads the library and initialises it as often.
TEST(LateLibraryTest, FontLibraryInitialisedWhenAFontNeedsIt) {
  const char kFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  EXPECT_EQ(TTF_WasInit(), 0);
  EXPECT_EQ(TTF_OpenFont(kFont, 12), nullptr) << "no font before TTF_Init";
  EXPECT_EQ(TTF_Init(), 0);
  EXPECT_NE(TTF_WasInit(), 0);
  TTF_Quit();
  EXPECT_EQ(TTF_WasInit(), 0);
  TTF_Quit();  // one too many changes nothing
  EXPECT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont(kFont, 12);
  ASSERT_NE(font, nullptr) << SDL_GetError();
  EXPECT_NE(TTF_WasInit(), 0);
  const Uint16 text[] = {'T', 'O', 'V', 'I', 0};
  SDL_Surface* line = TTF_RenderUNICODE_Solid(font, text, SDL_Color{255, 255, 255, 0});
  ASSERT_NE(line, nullptr);
  EXPECT_GT(line->w, 0);
  SDL_FreeSurface(line);
  TTF_CloseFont(font);
  TTF_Quit();
  EXPECT_EQ(TTF_WasInit(), 0);
}
