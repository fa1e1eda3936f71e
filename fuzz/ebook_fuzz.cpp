// TOVI Theme Studio
// Books: loading, line breaking and the display lines read back, under every layout setting and
// in a two-byte and the UTF-8 character set; and the e-book state file, read as the engine reads
// it at start.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ebook/ebookreader.h"
#include "fuzzfile.h"
#include "text/codeconv.h"

namespace {

// Display lines read back per input, from the start and around a random position.
constexpr int kRows = 64;

void CheckLine(const uint16_t* line) {
  for (int i = 0; i < CEBookReader::kLineRoom; ++i) {
    if (line[i] == 0) return;
  }
  std::abort();  // no end within the buffer readLine fills
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CEBookReader reader;
  static unsigned serial = 0;
  FuzzedDataProvider input(data, size);

  if (input.ConsumeBool()) {
    const std::string state = input.ConsumeRemainingBytesAsString();
    const CFuzzFile file("root/ebook.ini", reinterpret_cast<const uint8_t*>(state.data()),
                         state.size());
    reader.LoadBookmark();
    for (int slot = 0; slot < CEBookReader::kBookmarkCount; ++slot) {
      reader.getBookmarkName(slot);
      reader.getBookmarkInfo(slot, 0);
    }
    return 0;
  }

  // Books are cut by bytes and pairs, or by UTF-8 sequences.
  static const std::string charsets[] = {"UHC//IGNORE", "UTF-8//IGNORE"};
  UseConfiguredCharset(&charsets[input.ConsumeBool() ? 1 : 0]);
  reader.setSetting(10, input.ConsumeIntegralInRange(-2, 40));
  const int start = input.ConsumeIntegral<int>();
  const int scroll = input.ConsumeIntegralInRange(0, 7);
  const std::string book = input.ConsumeRemainingBytesAsString();
  // A new name each time: the book in memory is not read again.
  const CFuzzFile file("books/" + std::to_string(serial++ % 2) + ".txt",
                       reinterpret_cast<const uint8_t*>(book.data()), book.size());
  if (!reader.TextLoad(file.path().c_str())) return 0;
  const int total = reader.getSetting(1);
  if (total < 0) std::abort();
  for (int row = 0; row < kRows; ++row) CheckLine(reader.readLine(row));
  reader.Scroll(scroll);
  for (int row = -2; row < kRows; ++row) CheckLine(reader.readLine(start % (total + 1) + row));

  const std::string text = book.c_str();
  int columns = 0;
  const int taken = reader.CalcOneLine(text.c_str(), &columns);
  if (taken < 0 || static_cast<size_t>(taken) > text.size()) std::abort();
  return 0;
}
