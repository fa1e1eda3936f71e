// TOVI Theme Studio
// CSkinExport: one export of the folder skin in use into a package, step by step.
#include "skin/skinexport.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "draw/pngwrite.h"
#include "skin/packagewriter.h"
#include "skin/picturefile.h"
#include "skin/skinfiles.h"

namespace {

// True when the two files hold the same bytes; false too when either cannot be read.
bool SameBytes(const std::string& a, const std::string& b) {
  // The second file is opened only after the first, so a non-null `second` means that both are
  // open.
  FILE* first = std::fopen(a.c_str(), "rb");
  FILE* second = first != nullptr ? std::fopen(b.c_str(), "rb") : nullptr;
  bool same = second != nullptr;
  struct stat one, two;
  if (same) {
    // Files of different lengths are told apart here, before any content is read.
    same = fstat(fileno(first), &one) == 0 && fstat(fileno(second), &two) == 0 &&
           one.st_size == two.st_size;
  }
  char x[8192], y[8192];
  while (same) {
    const size_t got = std::fread(x, 1, sizeof(x), first);
    // The counts are compared before the bytes, so memcmp looks only at what both reads filled.
    // Two equal files of 20000 bytes take three rounds: 8192, 8192 and 3616, and the short one
    // ends the loop.
    same = std::fread(y, 1, sizeof(y), second) == got && std::memcmp(x, y, got) == 0 &&
           std::ferror(first) == 0 && std::ferror(second) == 0;
    if (got < sizeof(x)) break;
  }
  if (second != nullptr) std::fclose(second);
  if (first != nullptr) std::fclose(first);
  return same;
}

}  // namespace

bool CSkinExport::WritePng(FILE* file, SDL_Surface* canvas) {
  std::vector<uint8_t> png;
  // Success means the stream took all the bytes; flushing and closing it stay with the caller.
  return EncodePng(PixelsOfCanvas(canvas), SPngSettings(), &png) &&
         std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::ferror(file) == 0;
}

// Takes the canvas by value so that an encoding thread owns it; a failure travels back in `made`.
CSkinExport::SPng CSkinExport::EncodedPng(SurfacePtr canvas) {
  SPng encoded;
  encoded.made = EncodePng(PixelsOfCanvas(canvas.get()), SPngSettings(), &encoded.bytes);
  return encoded;
}

// Goes by the item's name alone, so a "body" counts in whichever category it stands.
bool CSkinExport::IsFlattened(const char* name) {
  return std::strcmp(name, "body") == 0 || std::strcmp(name, "player") == 0 ||
         std::strcmp(name, "font") == 0;
}

SExportResult CSkinExport::Planned(const std::string& target) const {
  SExportResult planned;
  planned.path = target.empty() ? SkinExportPath(engine_->config().skinName) : target;
  planned.outcome = Refusal(planned.path);
  return planned;
}

bool CSkinExport::Run(const std::string& target, SExportResult* result) {
  SExportResult local;
  SExportResult& done = result != nullptr ? *result : local;
  // Assigning the whole plan also wipes whatever an earlier export left in the caller's result.
  done = Planned(target);
  if (done.outcome != SExportResult::Outcome::Written) return false;
  // Set before anything is written, so a failed export reports the old package as kept; success
  // clears it below.
  done.keptOld = PathExists(done.path);
  // A future left from an earlier run may already have been read, and get() works only once on it.
  pngs_.clear();
  CPackageWriter package(done.path);
  bool written = package.Opened();
  if (written) {
    package.WriteHeader();
    const uint32_t count = WriteIndex(&package);
    // Taken between the two passes: this is where the index stops, and WriteData moves the
    // position on.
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
    // Without this, an entry left by an earlier export would make WriteData add data for an item
    // that has none in this index.
    item.Clear();
    SurfacePtr picture;
    const std::string found = FileOf(*row, &picture);
    if (found.empty()) continue;
    ++count;
    // During an export the item's offset holds the place of its index entry, which the data pass
    // patches once position and size are known.
    item.SetIndexEntry(package->AddEntry(row->category, row->name), found);
    if (picture != nullptr && IsFlattened(row->name)) StartPng(*row, std::move(picture));
  }
  return count;
}

std::string CSkinExport::FileOf(const SSkinListRow& row, SurfacePtr* decoded) const {
  const std::string& skin = engine_->config().skinName;
  std::string path;
  if (SurfacePtr picture = LoadSkinPicture(skin, row.category, row.name, &path)) {
    // A copy of the default decodes as the default does, and this one did.
    const std::string original = DefaultPicturePath(row.category, row.name);
    // The byte comparison comes first because it spares decoding the default; a file that differs
    // in bytes is still compared as a picture.
    if (SameBytes(path, original) || PictureFileEquals(original, picture.get())) return "";
    *decoded = std::move(picture);
    return path;
  }
  // Only configuration items may go in without decoding; a picture that does not decode gets no
  // entry.
  if (std::strcmp(row.category, "config") != 0) return "";
  path = SkinConfigPath(skin, row.name);
  return IsRegularFile(path) ? path : "";
}

void CSkinExport::WriteData(CPackageWriter* package) {
  for (const SSkinListRow* row = skinList; row->category != nullptr; ++row) {
    const SKIN_ITEM& item = engine_->Item(row->category, row->name);
    if (!item.HasIndexEntry()) continue;
    const long data = package->Tell();
    // Falling back to the plain copy relies on WriteFlattened returning false before its first
    // write, so that `data` is still the current position.
    if (IsFlattened(row->name) && WriteFlattened(package, *row, item.offset, data)) continue;
    CopyFile(package, item, data);
  }
}

void CSkinExport::StartPng(const SSkinListRow& row, SurfacePtr picture) {
  // Flattened from the picture just decoded, not decoded a second time.
  SurfacePtr canvas = engine_->FlatOwnPicture(std::move(picture), row.category, row.name);
  // Flattening can hand back the picture itself when no canvas can be had. One with 4 bytes per
  // pixel, say, gets no PNG here, and the data pass copies its file instead.
  if (canvas == nullptr || canvas->h > kScreenHeight || canvas->format->BytesPerPixel != 3) return;
  // Encoded on a second thread while the index pass decodes the pictures after it; the thread
  // has the canvas to itself. Where no thread can be had, it is encoded when the data pass asks.
  pngs_[&row] =
      std::async(std::launch::async | std::launch::deferred, EncodedPng, std::move(canvas));
}

bool CSkinExport::WriteFlattened(CPackageWriter* package, const SSkinListRow& row, long entry,
                                 long data) {
  // The row's address serves as key because both passes walk the same skinList.
  const auto started = pngs_.find(&row);
  if (started == pngs_.end()) return false;
  // Waits for the encoding thread, or encodes right here when the work was deferred.
  const SPng png = started->second.get();
  if (!png.made) return false;
  package->Write(png.bytes.data(), png.bytes.size());
  package->Patch(entry, data, static_cast<long>(png.bytes.size()));
  return true;
}

bool CSkinExport::CopyFile(CPackageWriter* package, const SKIN_ITEM& item, long data) {
  FILE* source = std::fopen(item.file.c_str(), "rb");
  if (source == nullptr) return false;
  struct stat status;
  const long size = fstat(fileno(source), &status) == 0 ? static_cast<long>(status.st_size) : 0;
  // The buffer only grows and is shared by all copies: after a file of 50000 bytes, one of 8000
  // uses just its front, so `size` and not the buffer's length counts below.
  if (static_cast<size_t>(size) > buffer_.size()) buffer_.resize(size);
  const bool read =
      size == 0 || std::fread(buffer_.data(), 1, size, source) == static_cast<size_t>(size);
  std::fclose(source);
  // The file is read whole before anything is written, so a short read leaves the package's
  // position unmoved.
  if (!read) return false;
  package->Write(buffer_.data(), size);
  package->Patch(item.offset, data, size);
  return true;
}
