// TOVI Theme Studio
// SkinTest: the application headless in a copy of the "theme" fixture.
#include "skintest.h"

void SkinTest::TearDown() {
  UseSkin("");
  theApp.config.skinDither = true;
  AppTest::TearDown();
}

void SkinTest::UseSkin(const std::string& name) {
  theApp.config.skinUse = !name.empty();
  theApp.config.skinName = name;
  theApp.SkinLoad();
}

uint32_t SkinTest::Rgb(SDL_Surface* picture, int x, int y) {
  const int bpp = picture->format->BytesPerPixel;
  const Uint8* at = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bpp;
  Uint32 value = 0;
  for (int i = 0; i < bpp; ++i) value |= static_cast<Uint32>(at[i]) << (8 * i);
  Uint8 r, g, b;
  SDL_GetRGB(value, picture->format, &r, &g, &b);
  return static_cast<uint32_t>(r) << 16 | g << 8 | b;
}

std::string Le(uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Field(const std::string& text) { return text + std::string(4 - text.size() % 4, '\0'); }

std::string MakePackage(const std::vector<SEntry>& entries) {
  std::string index;
  for (const SEntry& e : entries) index += Field(e.category) + Field(e.name) + std::string(8, '\0');
  const uint32_t end = 16 + static_cast<uint32_t>(index.size());
  std::string data;
  size_t at = 0;
  for (const SEntry& e : entries) {
    at += Field(e.category).size() + Field(e.name).size();
    index.replace(at, 4, Le(end + static_cast<uint32_t>(data.size())));
    index.replace(at + 4, 4, Le(static_cast<uint32_t>(e.data.size())));
    at += 8;
    data += e.data;
  }
  return std::string("VQS\0", 4) + Le(1) + Le(static_cast<uint32_t>(entries.size())) + Le(end) +
         index + data;
}

std::vector<uint8_t> PixelBytes(SDL_Surface* picture) {
  std::vector<uint8_t> bytes;
  if (picture == nullptr) return bytes;
  const size_t row = static_cast<size_t>(picture->w) * picture->format->BytesPerPixel;
  for (int y = 0; y < picture->h; ++y) {
    const auto* at = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch;
    bytes.insert(bytes.end(), at, at + row);
  }
  return bytes;
}
