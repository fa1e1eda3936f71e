// TOVI Theme Studio
// Media: small stand-ins for songs, films and programs; the studio lists them but never plays them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovidemo {

// A quarter of a second of silence, 8 kHz mono, as a valid RIFF WAVE file.
std::vector<uint8_t> SilentWav();
// An ID3v2.3 tag with title, artist and album, and no audio after it.
std::vector<uint8_t> TaggedMp3(const std::string& title, const std::string& artist,
                               const std::string& album);
// One Ogg page carrying a short note, so the file starts like an Ogg stream.
std::vector<uint8_t> OggStub(const std::string& note);
// A RIFF AVI header with a JUNK chunk carrying a note.
std::vector<uint8_t> AviStub(const std::string& note);
// A JPEG cut short after its first segment, as an interrupted copy leaves one: no picture follows,
// so every decoder refuses it. The photo browser lists it as a photo that cannot be shown.
std::vector<uint8_t> CutShortJpeg();
// A program stand-in for the launchers.
std::vector<uint8_t> ProgramStub(const std::string& name);

}  // namespace tovidemo
