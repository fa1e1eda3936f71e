// TOVI Theme Studio
// Media: small stand-ins for songs, films and programs; the studio lists them but never plays them.
#include "media.h"

namespace tovidemo {

namespace {

void Put(std::vector<uint8_t>& out, const std::string& s) {
  out.insert(out.end(), s.begin(), s.end());
}

void Le32(std::vector<uint8_t>& out, uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

void Le16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int k = 3; k >= 0; --k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// The CRC of Ogg pages: polynomial 0x04C11DB7, no reflection, initial value 0.
uint32_t OggCrc(const std::vector<uint8_t>& data) {
  uint32_t crc = 0;
  for (uint8_t byte : data) {
    crc ^= static_cast<uint32_t>(byte) << 24;
    for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

}  // namespace

std::vector<uint8_t> SilentWav() {
  const uint32_t samples = 2000;
  std::vector<uint8_t> out;
  Put(out, "RIFF");
  Le32(out, 36 + samples);
  Put(out, "WAVEfmt ");
  Le32(out, 16);
  Le16(out, 1);     // PCM
  Le16(out, 1);     // mono
  Le32(out, 8000);  // samples per second
  Le32(out, 8000);  // bytes per second
  Le16(out, 1);     // block align
  Le16(out, 8);     // bits per sample
  Put(out, "data");
  Le32(out, samples);
  out.insert(out.end(), samples, 0x80);  // 8-bit silence is the middle value
  return out;
}

std::vector<uint8_t> TaggedMp3(const std::string& title, const std::string& artist,
                               const std::string& album) {
  std::vector<uint8_t> frames;
  auto frame = [&frames](const char* id, const std::string& text) {
    Put(frames, id);
    Be32(frames, static_cast<uint32_t>(text.size() + 1));
    frames.push_back(0);
    frames.push_back(0);
    frames.push_back(0);  // ISO-8859-1
    Put(frames, text);
  };
  frame("TIT2", title);
  frame("TPE1", artist);
  frame("TALB", album);
  std::vector<uint8_t> out;
  Put(out, "ID3");
  out.push_back(3);
  out.push_back(0);
  out.push_back(0);
  // Tag size as four 7-bit groups.
  const uint32_t size = static_cast<uint32_t>(frames.size());
  for (int k = 3; k >= 0; --k) out.push_back(static_cast<uint8_t>((size >> (7 * k)) & 0x7F));
  out.insert(out.end(), frames.begin(), frames.end());
  return out;
}

std::vector<uint8_t> OggStub(const std::string& note) {
  std::vector<uint8_t> page;
  Put(page, "OggS");
  page.push_back(0);                              // version
  page.push_back(0x06);                           // first and last page of the stream
  for (int k = 0; k < 8; ++k) page.push_back(0);  // granule position
  Le32(page, 0x544F5649);                         // stream serial number
  Le32(page, 0);                                  // page sequence
  Le32(page, 0);                                  // CRC, filled in below
  const std::string body = note.substr(0, 254);
  page.push_back(1);
  page.push_back(static_cast<uint8_t>(body.size()));
  Put(page, body);
  const uint32_t crc = OggCrc(page);
  for (int k = 0; k < 4; ++k) page[22 + k] = static_cast<uint8_t>(crc >> (8 * k));
  return page;
}

std::vector<uint8_t> AviStub(const std::string& note) {
  std::string padded = note;
  if (padded.size() % 2) padded += '\n';
  std::vector<uint8_t> out;
  Put(out, "RIFF");
  Le32(out, static_cast<uint32_t>(4 + 8 + padded.size()));
  Put(out, "AVI JUNK");
  Le32(out, static_cast<uint32_t>(padded.size()));
  Put(out, padded);
  return out;
}

std::vector<uint8_t> CutShortJpeg() {
  // Start of image, then a JFIF 1.1 header segment of 16 bytes: 72 dots per inch, no thumbnail.
  return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',
          0x00, 0x01, 0x01, 0x01, 0x00, 0x48, 0x00, 0x48, 0x00, 0x00};
}

std::vector<uint8_t> ProgramStub(const std::string& name) {
  std::vector<uint8_t> out;
  Put(out, "TOVI demo program: " + name +
               "\nThe studio lists programs but never starts them; this file only stands in "
               "for one.\n");
  return out;
}

}  // namespace tovidemo
