// TOVI Theme Studio
// Books: the texts of the demo storage's e-books, all written for this project.
#include "books.h"

#include <iconv.h>

#include <cstdio>
#include <vector>

namespace tovidemo {

// The folder list mirrors the paths queued by Jobs() in demogen.cpp, such as .vqe under games/ and
// .vqu under utilities/, so a change there needs a matching edit here. A readme.txt already on the
// storage keeps its old wording, because the generator skips files that exist.
std::string ReadmeText() {
  return "TOVI Theme Studio - demo storage\n"
         "================================\n"
         "\n"
         "This card was filled by the studio so that every screen has something to show\n"
         "while you work on a skin.\n"
         "\n"
         "  games/       programs for the game launcher (.vqe), some with a picture of\n"
         "               their own beside them (a .png of the same name)\n"
         "  utilities/   programs for the utility launcher (.vqu)\n"
         "  photos/      JPEG, PNG, GIF and BMP pictures from 200 x 100 to 4000 x 3000,\n"
         "               a progressive JPEG, and a comic to read page by page\n"
         "  music/       songs (.mp3, .ogg, .wav) and movies/ films (.avi, .ogm); the\n"
         "               studio plays nothing, so these files only stand in for real ones\n"
         "  books/       this file, a short story, a Korean text stored as UHC, a long\n"
         "               book of several megabytes and two licence texts\n"
         "  fonts/       a TrueType font for the e-book reader\n"
         "\n"
         "Nothing here is needed: delete, rename or add files as you like. The studio\n"
         "never replaces a file that is already there.\n";
}

// The bytes go to the file exactly as typed, with no conversion step, so line breaks and wrapping
// are set by hand here.
std::string StoryText() {
  return "THE LIGHTHOUSE RADIO\n"
         "\n"
         "\n"
         "1.\n"
         "\n"
         "The lighthouse on Gull Point had not shone for eleven years when Mara climbed\n"
         "its stairs for the first time. She counted them on the way up - one hundred and\n"
         "four - and counted them again on the way down, because the first count had\n"
         "seemed too small for a tower that tall.\n"
         "\n"
         "At the top, under a blanket of dust, she found a radio. It was the size of a\n"
         "bread box, with two round dials and a grille of brass. A label on the back said\n"
         "PROPERTY OF THE HARBOUR BOARD in letters that had once been red.\n"
         "\n"
         "She carried it home in her bicycle basket, wrapped in her coat.\n"
         "\n"
         "\n"
         "2.\n"
         "\n"
         "Her grandfather looked at it for a long time before he said anything.\n"
         "\n"
         "\"That radio,\" he said at last, \"talked to ships. Fishing boats, ferries, the\n"
         "mail steamer. When the fog came in, the keeper would sit with it all night and\n"
         "tell them where the rocks were.\"\n"
         "\n"
         "\"Does it still work?\"\n"
         "\n"
         "\"Nothing works after eleven years in salt air.\" He turned it over in his big\n"
         "hands. \"But nothing is ever quite broken, either.\"\n"
         "\n"
         "\n"
         "3.\n"
         "\n"
         "They worked on it every evening for a month. He showed her how to clean the\n"
         "contacts with a pencil eraser, how to find a cracked joint with a magnifying\n"
         "glass, how to be patient with a soldering iron. She learned the names of things:\n"
         "valve, coil, trimmer, ground.\n"
         "\n"
         "On the thirtieth evening the dials lit up, amber and warm, and the speaker\n"
         "breathed a long soft hiss, like the sea heard from far away.\n"
         "\n"
         "\n"
         "4.\n"
         "\n"
         "The fog came in on a Tuesday in November, thick enough to hide the end of the\n"
         "street. Mara sat by the radio with a cup of tea going cold beside her, turning\n"
         "the left dial slowly, a hair at a time, the way her grandfather had taught her.\n"
         "\n"
         "At a quarter past nine a voice came out of the hiss.\n"
         "\n"
         "\"...anyone on this channel... this is the Petrel, out of Saltby... we have lost\n"
         "the shore... can anyone see the Point...\"\n"
         "\n"
         "Mara picked up the handset. Her own voice sounded strange to her, very small and\n"
         "very clear.\n"
         "\n"
         "\"Petrel, this is Gull Point,\" she said. \"I can hear you. Keep talking, and I\n"
         "will tell you where the rocks are.\"\n"
         "\n"
         "\n"
         "5.\n"
         "\n"
         "The Petrel came into harbour just after midnight, slow and careful, her lamps\n"
         "blurred to soft yellow balls in the fog. Half the town was on the quay by then.\n"
         "\n"
         "The next spring the Harbour Board put a new lamp in the lighthouse on Gull\n"
         "Point. It was electric and it turned by itself and it needed nobody at all.\n"
         "\n"
         "But on foggy nights, people say, if you tune an old radio very slowly, a hair at\n"
         "a time, you can still hear someone on the channel, keeping watch.\n"
         "\n"
         "\n"
         "THE END\n";
}

// The u8 prefix fixes the bytes as UTF-8 whatever the compiler's own character set, which
// Convert() relies on because it names UTF-8 as its source. From C++20 on such literals are
// char8_t and no longer initialise a std::string. A character that UHC lacks would make the whole
// conversion fail, not just drop that character.
std::string KoreanText() {
  return u8"작은 게임기 이야기\n"
         u8"\n"
         u8"이 파일은 TOVI Theme Studio의 예제 책입니다. 한국어 글자가 올바르게 보이는지\n"
         u8"확인하려고 만들었습니다. 글자는 확장 완성형(UHC)으로 저장되어 있습니다.\n"
         u8"\n"
         u8"첫째 장. 비 오는 날\n"
         u8"\n"
         u8"비가 내리던 토요일 오후, 민수는 서랍 속에서 오래된 휴대용 게임기를 찾았습니다.\n"
         u8"화면은 작았지만 전원을 켜자 익숙한 메뉴가 나타났습니다. 영화, 게임, 음악,\n"
         u8"사진, 전자책, 탐색기, 유틸리티, 설정. 여덟 개의 아이콘이 나란히 빛났습니다.\n"
         u8"\n"
         u8"\"아직도 잘 되네.\" 민수는 혼잣말을 하며 음악 아이콘을 눌렀습니다. 예전에\n"
         u8"좋아하던 노래들이 그대로 남아 있었습니다.\n"
         u8"\n"
         u8"둘째 장. 새 옷 입히기\n"
         u8"\n"
         u8"민수는 게임기의 모습을 바꾸고 싶었습니다. 배경 그림과 아이콘을 직접 그려서\n"
         u8"스킨을 만들 수 있다는 것을 알게 되었습니다. 따뜻한 노을빛으로 배경을 칠하고,\n"
         u8"아이콘이 천천히 빛나도록 움직임을 넣었습니다.\n"
         u8"\n"
         u8"완성된 스킨을 켜는 순간, 작은 화면이 저녁노을처럼 물들었습니다.\n"
         u8"\n"
         u8"셋째 장. 글자 시험\n"
         u8"\n"
         u8"확장 완성형에만 있는 글자도 몇 개 적어 둡니다: 똠방각하, 햏, 펲, 뷁.\n"
         u8"이 글자들이 네모 칸이나 물음표 없이 보이면 글자 변환이 잘 된 것입니다.\n"
         u8"\n"
         u8"(끝)\n";
}

// Adds whole chapters until the text has reached `bytes`, so the result runs past the request by
// up to a chapter plus the closing line. With 0 no chapter is written and only the title and the
// ending remain.
std::string LongBook(size_t bytes) {
  // A made-up journey told in generated sentences: plain words, a fixed pseudo-random sequence,
  // so every run writes the same book.
  static const char* const kWho[] = {
      "The traveller", "Old Brannock",     "The girl with the map", "The ferryman",
      "A tired mule",  "The cartographer", "Nobody in the village", "The innkeeper's son"};
  static const char* const kDid[] = {"walked past", "waited beside", "asked about", "drew",
                                     "remembered",  "counted",       "slept under", "followed",
                                     "argued over", "sang about"};
  static const char* const kWhat[] = {"the long road",   "a broken milestone", "the river ford",
                                      "the chalk hills", "a row of poplars",   "the empty mill",
                                      "the border post", "a field of barley",  "the grey lake",
                                      "the last bridge", "a shepherd's hut",   "the north wind"};
  static const char* const kWhen[] = {
      "at first light", "before the rain",   "for most of the day",  "long after dark",
      "without a word", "as the bells rang", "while the others ate", "until the stars came out"};
  // The state is local and starts from a constant, so a call does not depend on earlier calls.
  uint32_t state = 20240601u;
  auto pick = [&state](size_t n) {
    // A linear congruential step; unsigned 32-bit overflow wraps by definition and serves as the
    // modulus.
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after very short cycles, so the lowest eight are
    // dropped before the remainder is taken. The result lies in 0 to n - 1, and n must not be 0.
    // The first step gives state 2276813924, which shifts to 8893804, so pick(8) returns 4.
    return static_cast<size_t>((state >> 8) % n);
  };
  std::string book = "THE LONG ROAD\n\nA novel that goes on for a very long time.\n\n";
  int chapter = 0;
  // The size is tested only between chapters, so no chapter is cut off in the middle. Each pass
  // adds at least a heading, which guarantees that the loop ends.
  while (book.size() < bytes) {
    char heading[64];
    // The counter is raised before printing, so numbering starts at 1. Even the longest int fits
    // easily in the 64 bytes.
    std::snprintf(heading, sizeof heading, "\nCHAPTER %d\n\n", ++chapter);
    book += heading;
    // Gives 14 to 21 paragraphs; the first draw of 4 makes chapter 1 18 paragraphs long.
    const size_t paragraphs = 14 + pick(8);
    for (size_t p = 0; p < paragraphs; ++p) {
      std::string line;
      // Gives 3 to 7 sentences, so a paragraph is never empty.
      const size_t sentences = 3 + pick(5);
      for (size_t s = 0; s < sentences; ++s) {
        // The bounds 8, 10, 12 and 8 are the lengths of the four tables, written out by hand. A
        // table that changes length needs its number changed here too, or entries go unused or are
        // read past the end. Together they allow 7680 different sentences.
        std::string sentence = std::string(kWho[pick(8)]) + " " + kDid[pick(10)] + " " +
                               kWhat[pick(12)] + " " + kWhen[pick(8)] + ".";
        // Wrap at 76 columns so the text reads like a typed manuscript.
        for (size_t start = 0; start < sentence.size();) {
          size_t end = sentence.find(' ', start);
          // The last word has no space after it, so it runs to the end of the sentence.
          if (end == std::string::npos) end = sentence.size();
          const std::string word = sentence.substr(start, end - start);
          // The extra 1 is the space that would join the word to the line. A line of 70 takes a
          // word of 5 and ends at exactly 76, while a word of 6 starts a new line. The test for an
          // empty line avoids writing a blank line before a word that is too long by itself.
          if (!line.empty() && line.size() + 1 + word.size() > 76) {
            book += line + "\n";
            line.clear();
          }
          // `line` lives on from one sentence to the next, so this space also separates sentences
          // and a paragraph flows as one block.
          line += (line.empty() ? "" : " ") + word;
          // Steps over the space; after the last word this lands beyond the sentence's size and
          // ends the loop.
          start = end + 1;
        }
      }
      // Writes out the unfinished last line, which the wrapping above leaves in `line`, and then a
      // blank line to part the paragraphs.
      book += line + "\n\n";
    }
  }
  book += "\nTHE END\n";
  return book;
}

std::string NotesText() {
  return "Notes kept in the internal memory\n"
         "\n"
         "- Charge the battery before a long trip.\n"
         "- The skin folder goes in skin/, one folder per skin.\n"
         "- Press F11 in the studio to see a changed skin at once.\n"
         "- Press F8 to pack the skin in use into a .vqs file.\n";
}

// All or nothing: a partly converted text is never returned. An empty input also gives an empty
// result, so callers can read that as failure only when their text is not empty.
std::string Convert(const std::string& utf8, const char* charset) {
  iconv_t cd = iconv_open(charset, "UTF-8");
  // iconv_open reports failure as -1 cast to its handle type, not as a null pointer.
  if (cd == reinterpret_cast<iconv_t>(-1)) return "";
  // iconv takes a pointer to non-const characters, so it works on a copy instead of the caller's
  // string.
  std::vector<char> in(utf8.begin(), utf8.end());
  // Ample for UHC, where a Hangul syllable shrinks from three bytes to two and ASCII stays at one.
  // A wider target can run out: 20 ASCII characters get 56 bytes here but need at least 80 in
  // UTF-32, and the function then returns an empty string.
  std::vector<char> out(utf8.size() * 2 + 16);
  char* src = in.data();
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  // Moves both pointers on and counts both remainders down. A result other than -1 is the number
  // of irreversible conversions, so positive values count as success.
  const size_t result = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (result == static_cast<size_t>(-1) || srcLeft != 0) return "";
  // What was left free tells how much was written: one syllable of 3 bytes gets a buffer of 22,
  // leaves 20 free and yields 2 bytes.
  return std::string(out.data(), out.size() - dstLeft);
}

}  // namespace tovidemo
