// TOVI Theme Studio
// Skin packages (.vqs): the package branch of SkinLoad, and SkinExport writing one from a folder.
//
// Layout, all integers 32-bit little-endian: "VQS\0", version 1, entry count N, index end E;
// the index (per entry: category and name, each zero-padded to a multiple of 4 bytes with at
// least one zero, then data offset and data size); the data of the entries back to back.
#include <SDL_image.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/mainmenuapp.h"
#include "platform/inifile.h"

namespace {

const uint8_t kMagic[4] = {'V', 'Q', 'S', 0};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kHeaderSize = 16;
const char* const kExportExtensions[] = {"gif", "png", "jpg", "jpeg", "bmp", "pcx", "ini"};

uint32_t Le32(const uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

bool IsFolder(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool Exists(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

// One index entry as read from a package.
struct SIndexEntry {
  std::string category;
  std::string name;
  uint32_t offset;
  uint32_t size;
};

// Reads the index of a package. Every field is checked against the index end and the file size,
// so a truncated or hostile package is refused before anything is allocated by its numbers.
bool ReadIndex(FILE* file, std::vector<SIndexEntry>* entries) {
  struct stat status;
  if (fstat(fileno(file), &status) != 0) return false;
  const uint64_t file_size = static_cast<uint64_t>(status.st_size);

  uint8_t header[kHeaderSize];
  if (std::fread(header, 1, sizeof(header), file) != sizeof(header)) return false;
  if (std::memcmp(header, kMagic, sizeof(kMagic)) != 0) return false;
  if (Le32(header + 4) != kVersion) return false;
  const uint32_t count = Le32(header + 8);
  const uint32_t end = Le32(header + 12);
  if (end < kHeaderSize || end > file_size) return false;

  std::vector<uint8_t> index(end - kHeaderSize);
  if (!index.empty() && std::fread(index.data(), 1, index.size(), file) != index.size()) {
    return false;
  }
  size_t at = 0;
  auto read_text = [&](std::string* text) {
    const void* zero = std::memchr(index.data() + at, 0, index.size() - at);
    if (zero == nullptr) return false;
    const size_t length = static_cast<const uint8_t*>(zero) - (index.data() + at);
    text->assign(reinterpret_cast<const char*>(index.data() + at), length);
    at += (length + 4) & ~static_cast<size_t>(3);
    return kHeaderSize + at <= end;
  };
  auto read_word = [&](uint32_t* value) {
    if (kHeaderSize + at + 4 > end) return false;
    *value = Le32(index.data() + at);
    at += 4;
    return true;
  };
  for (uint32_t i = 0; i < count; ++i) {
    SIndexEntry entry;
    if (!read_text(&entry.category) || !read_text(&entry.name) || !read_word(&entry.offset) ||
        !read_word(&entry.size)) {
      return false;
    }
    // Offsets and sizes are kept as signed 32-bit values and must point into the file.
    if (entry.offset > INT32_MAX || entry.size > INT32_MAX ||
        uint64_t{entry.offset} + entry.size > file_size) {
      return false;
    }
    entries->push_back(std::move(entry));
  }
  return true;
}

// The data of a configuration entry, or false when it cannot be read whole.
bool ReadEntryData(const std::string& package, const SKIN_ITEM& item, std::vector<uint8_t>* data) {
  SDL_RWops* stream = SDL_RWFromFile(package.c_str(), "rb");
  if (stream == nullptr) return false;
  data->resize(static_cast<size_t>(item.size));
  bool read = SDL_RWseek(stream, item.offset, RW_SEEK_SET) == item.offset;
  if (read && item.size > 0) read = SDL_RWread(stream, data->data(), item.size, 1) == 1;
  SDL_RWclose(stream);
  return read;
}

}  // namespace

void CMainMenuApp::LoadSkinPackage(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) == 0) {
    skinPackageTime = status.st_mtime;
    skinPackageSize = status.st_size;
  } else {
    skinPackageTime = 0;
    skinPackageSize = -1;
  }
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    config.skinUse = false;
    return;
  }
  std::vector<SIndexEntry> entries;
  const bool valid = ReadIndex(file, &entries);
  std::fclose(file);
  if (!valid) {
    config.skinUse = false;
    return;
  }
  for (const SIndexEntry& entry : entries) {
    SKIN_ITEM& item = SkinItem(entry.category.c_str(), entry.name.c_str());
    item.offset = static_cast<int32_t>(entry.offset);
    item.size = static_cast<int32_t>(entry.size);
  }

  bool skin_ini = false;
  for (const char* name : {"skin", "system", "credits"}) {
    const SKIN_ITEM& item = SkinItem("config", name);
    if (item.offset <= 0) continue;
    std::vector<uint8_t> data;
    if (!ReadEntryData(path, item, &data)) {
      // Whatever the earlier entries set goes back to the defaults with the flag off.
      config.skinUse = false;
      SkinLoad();
      return;
    }
    INI_Open_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    if (std::strcmp(name, "skin") == 0) {
      ReadSkinIni();
      skin_ini = true;
    } else if (std::strcmp(name, "system") == 0) {
      systemView.loadLang();
    } else {
      creditsView.loadLang();
    }
    INI_Close();
  }
  if (!skin_ini) {
    creditsAuthor.clear();
    creditsDescription.assign(1, config.skinName);
  }
}

void CMainMenuApp::ShowCentred(SDL_Surface* picture) {
  SDL_Rect at = {static_cast<Sint16>(FloorHalf(320 - picture->w)),
                 static_cast<Sint16>(FloorHalf(240 - picture->h)), 0, 0};
  SDL_BlitSurface(picture, nullptr, screen, &at);
  SDL_UpdateRect(screen, 0, 0, 0, 0);
}

namespace {

// The package being written: a temporary file beside the target, renamed over it when complete,
// so a failed or interrupted export never destroys an existing package.
class CPackageWriter {
 public:
  explicit CPackageWriter(const std::string& target) : target_(target) {
    temp_ = target + ".XXXXXX";
    const int fd = mkstemp(temp_.data());
    if (fd < 0) return;
    fchmod(fd, 0644 & ~CurrentUmask());
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
      close(fd);
      unlink(temp_.c_str());
    }
  }
  ~CPackageWriter() {
    if (file_ == nullptr) return;
    std::fclose(file_);
    unlink(temp_.c_str());
  }

  bool Opened() const { return file_ != nullptr; }
  FILE* file() { return file_; }
  bool ok() const { return ok_; }

  void Write(const void* data, size_t size) {
    if (size > 0 && std::fwrite(data, 1, size, file_) != size) ok_ = false;
  }
  void Word(uint32_t value) {
    const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                              uint8_t(value >> 24)};
    Write(bytes, sizeof(bytes));
  }
  // A text field: the text, then 1 to 4 zero bytes up to a multiple of 4.
  void Text(const char* text) {
    const size_t length = std::strlen(text);
    const uint8_t zeros[4] = {};
    Write(text, length);
    Write(zeros, 4 - length % 4);
  }
  long Tell() { return std::ftell(file_); }
  void Seek(long at) {
    if (std::fseek(file_, at, SEEK_SET) != 0) ok_ = false;
  }
  // Patches an index entry's data offset and size, then returns to the end of the data.
  void Patch(long entry, long data, long size) {
    Seek(entry);
    Word(static_cast<uint32_t>(data));
    Word(static_cast<uint32_t>(size));
    Seek(data + size);
  }

  // Flushes, syncs and renames over the target; false leaves the target as it was.
  bool Commit() {
    FILE* file = file_;
    file_ = nullptr;
    bool written = ok_ && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    if (written && std::rename(temp_.c_str(), target_.c_str()) == 0) return true;
    unlink(temp_.c_str());
    return false;
  }

 private:
  static mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
  }

  std::string target_;
  std::string temp_;
  FILE* file_ = nullptr;
  bool ok_ = true;
};

// True when `picture` is the default picture of the same item, pixel for pixel and format.
bool SameAsDefault(SDL_Surface* picture, const char* category, const char* name) {
  const std::string path = std::string("./root/image/img") + category + "/" + name + ".png";
  SDL_Surface* original = IMG_Load(path.c_str());
  if (original == nullptr) return false;
  const SDL_PixelFormat* a = picture->format;
  const SDL_PixelFormat* b = original->format;
  // Equal bytes mean equal pictures only in the same format, palette included.
  bool same = picture->w == original->w && picture->h == original->h &&
              picture->pitch == original->pitch && a->BitsPerPixel == b->BitsPerPixel &&
              a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask &&
              a->Amask == b->Amask && (a->palette == nullptr) == (b->palette == nullptr);
  if (same && a->palette != nullptr) {
    same = a->palette->ncolors == b->palette->ncolors &&
           std::memcmp(a->palette->colors, b->palette->colors,
                       sizeof(SDL_Color) * a->palette->ncolors) == 0;
  }
  const size_t row_bytes = static_cast<size_t>(picture->w) * a->BytesPerPixel;
  for (int y = 0; same && y < picture->h; ++y) {
    same = std::memcmp(static_cast<Uint8*>(picture->pixels) + y * picture->pitch,
                       static_cast<Uint8*>(original->pixels) + y * original->pitch, row_bytes) == 0;
  }
  SDL_FreeSurface(original);
  return same;
}

// Writes a 24-bit canvas as an 8-bit RGB PNG at the current position.
bool WritePng(FILE* file, SDL_Surface* canvas) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_bytep> rows(canvas->h);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, canvas->w, canvas->h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  for (int y = 0; y < canvas->h; ++y) {
    rows[y] = static_cast<png_bytep>(canvas->pixels) + y * canvas->pitch;
  }
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::ferror(file) == 0;
}

bool IsFlattened(const char* name) {
  return std::strcmp(name, "body") == 0 || std::strcmp(name, "player") == 0 ||
         std::strcmp(name, "font") == 0;
}

}  // namespace

bool CMainMenuApp::SkinExport() {
  if (SDL_Surface* notice = LoadImage("common", "skinexport", nullptr)) {
    if (screen != nullptr) ShowCentred(notice);
    SDL_FreeSurface(notice);
  }
  if (!config.skinUse) return false;
  const std::string folder = "./skin/" + config.skinName;
  const std::string target = folder + ".vqs";
  if (Exists(folder) && !IsFolder(folder)) return false;  // the skin in use is a package
  if (IsFolder(target)) return false;
  CPackageWriter package(target);
  if (!package.Opened()) return false;

  const uint8_t zeros[8] = {};
  package.Write(kMagic, sizeof(kMagic));
  package.Word(kVersion);
  package.Write(zeros, sizeof(zeros));

  uint32_t count = 0;
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    SKIN_ITEM& item = SkinItem(row->category, row->name);
    item.offset = 0;
    std::string found;
    for (const char* extension : kExportExtensions) {
      if (std::strcmp(extension, "ini") == 0) {
        const std::string path = folder + "/" + row->name + ".ini";
        if (std::strcmp(row->category, "config") == 0 && IsRegularFile(path)) found = path;
        break;
      }
      const std::string path = folder + "/img" + row->category + "/" + row->name + "." + extension;
      if (SDL_Surface* picture = IMG_Load(path.c_str())) {
        const bool unchanged = SameAsDefault(picture, row->category, row->name);
        SDL_FreeSurface(picture);
        if (!unchanged) found = path;
        break;
      }
    }
    if (found.empty()) continue;
    ++count;
    package.Text(row->category);
    package.Text(row->name);
    item.file = found;
    item.offset = static_cast<int32_t>(package.Tell());
    package.Write(zeros, sizeof(zeros));
  }
  const long index_end = package.Tell();

  std::vector<uint8_t> buffer(65536);
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    SKIN_ITEM& item = SkinItem(row->category, row->name);
    if (item.offset <= 12) continue;
    const long data = package.Tell();
    if (IsFlattened(row->name)) {
      SDL_Surface* canvas = LoadImage(row->category, row->name, "");
      const bool flat = canvas != nullptr && canvas->h <= 240 && canvas->format->BytesPerPixel == 3;
      const bool written = flat && WritePng(package.file(), canvas);
      if (canvas != nullptr) SDL_FreeSurface(canvas);
      if (written) {
        package.Patch(item.offset, data, package.Tell() - data);
        continue;
      }
      package.Seek(data);  // a half-written PNG is overwritten by the copy
    }
    FILE* source = std::fopen(item.file.c_str(), "rb");
    if (source == nullptr) continue;
    struct stat status;
    const long size = fstat(fileno(source), &status) == 0 ? static_cast<long>(status.st_size) : 0;
    if (static_cast<size_t>(size) > buffer.size()) buffer.resize(size);
    const bool read =
        size == 0 || std::fread(buffer.data(), 1, size, source) == static_cast<size_t>(size);
    std::fclose(source);
    if (!read) continue;
    package.Write(buffer.data(), size);
    package.Patch(item.offset, data, size);
  }

  package.Seek(8);
  package.Word(count);
  package.Word(static_cast<uint32_t>(index_end));
  return package.Commit();
}
