// TOVI Theme Studio
// CSkinExport: one export of the folder skin in use into a package, step by step.
#include "skin/skinexport.h"

#include <png.h>
#include <sys/stat.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "skin/packagewriter.h"
#include "skin/skinfiles.h"

namespace {

// True when `picture` is the default picture of the same item, pixel for pixel and format.
bool SameAsDefault(SDL_Surface* picture, const char* category, const char* name) {
  const SurfacePtr original = LoadDefaultPicture(category, name);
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
  const size_t rowBytes = static_cast<size_t>(picture->w) * a->BytesPerPixel;
  for (int y = 0; same && y < picture->h; ++y) {
    same = std::memcmp(static_cast<Uint8*>(picture->pixels) + y * picture->pitch,
                       static_cast<Uint8*>(original->pixels) + y * original->pitch, rowBytes) == 0;
  }
  return same;
}

}  // namespace

bool CSkinExport::WritePng(FILE* file, SDL_Surface* canvas) {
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

bool CSkinExport::IsFlattened(const char* name) {
  return std::strcmp(name, "body") == 0 || std::strcmp(name, "player") == 0 ||
         std::strcmp(name, "font") == 0;
}

bool CSkinExport::Run(const std::string& target, SExportResult* result) {
  SExportResult local;
  SExportResult& done = result != nullptr ? *result : local;
  done = SExportResult();
  done.path = target.empty() ? SkinExportPath(engine_->config().skinName) : target;
  done.outcome = Refusal(done.path);
  if (done.outcome != SExportResult::Outcome::Written) return false;
  done.keptOld = PathExists(done.path);
  CPackageWriter package(done.path);
  bool written = package.Opened();
  if (written) {
    package.WriteHeader();
    const uint32_t count = WriteIndex(&package);
    const long indexEnd = package.Tell();
    WriteData(&package);
    package.Finish(count, static_cast<uint32_t>(indexEnd));
    written = package.Commit();
  }
  if (!written) {
    done.outcome = SExportResult::Outcome::WriteFailed;
    done.error = package.Error();
    return false;
  }
  done.keptOld = false;
  struct stat status;
  if (stat(done.path.c_str(), &status) == 0) done.size = static_cast<long long>(status.st_size);
  return true;
}

SExportResult::Outcome CSkinExport::Refusal(const std::string& target) const {
  using Outcome = SExportResult::Outcome;
  const SConfig& config = engine_->config();
  if (!config.skinUse) return Outcome::NoSkin;
  const std::string folder = SkinPath(config.skinName);
  if (PathExists(folder) && !IsFolder(folder)) return Outcome::SkinIsPackage;
  return IsFolder(target) ? Outcome::FolderAtTarget : Outcome::Written;
}

uint32_t CSkinExport::WriteIndex(CPackageWriter* package) {
  uint32_t count = 0;
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    SKIN_ITEM& item = engine_->Item(row->category, row->name);
    item.Clear();
    const std::string found = FileOf(*row);
    if (found.empty()) continue;
    ++count;
    item.SetIndexEntry(package->AddEntry(row->category, row->name), found);
  }
  return count;
}

std::string CSkinExport::FileOf(const SSkinListRow& row) const {
  const std::string& skin = engine_->config().skinName;
  std::string path;
  if (const SurfacePtr picture = LoadSkinPicture(skin, row.category, row.name, &path)) {
    return SameAsDefault(picture.get(), row.category, row.name) ? "" : path;
  }
  if (std::strcmp(row.category, "config") != 0) return "";
  path = SkinConfigPath(skin, row.name);
  return IsRegularFile(path) ? path : "";
}

void CSkinExport::WriteData(CPackageWriter* package) {
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    const SKIN_ITEM& item = engine_->Item(row->category, row->name);
    if (!item.HasIndexEntry()) continue;
    const long data = package->Tell();
    if (IsFlattened(row->name) && WriteFlattened(package, *row, item.offset, data)) continue;
    CopyFile(package, item, data);
  }
}

bool CSkinExport::WriteFlattened(CPackageWriter* package, const SSkinListRow& row, long entry,
                                 long data) {
  const SurfacePtr canvas = engine_->LoadPicture(row.category, row.name, CSkinEngine::Finish::Flat);
  const bool flat =
      canvas != nullptr && canvas->h <= kScreenHeight && canvas->format->BytesPerPixel == 3;
  if (flat && WritePng(package->file(), canvas.get())) {
    package->Patch(entry, data, package->Tell() - data);
    return true;
  }
  package->Seek(data);  // a half-written PNG is overwritten by the copy
  return false;
}

bool CSkinExport::CopyFile(CPackageWriter* package, const SKIN_ITEM& item, long data) {
  FILE* source = std::fopen(item.file.c_str(), "rb");
  if (source == nullptr) return false;
  struct stat status;
  const long size = fstat(fileno(source), &status) == 0 ? static_cast<long>(status.st_size) : 0;
  if (static_cast<size_t>(size) > buffer_.size()) buffer_.resize(size);
  const bool read =
      size == 0 || std::fread(buffer_.data(), 1, size, source) == static_cast<size_t>(size);
  std::fclose(source);
  if (!read) return false;
  package->Write(buffer_.data(), size);
  package->Patch(item.offset, data, size);
  return true;
}
