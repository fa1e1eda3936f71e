// TOVI Theme Studio
// The floor of a folder listing: opendir, readdir and, only where the directory entry does not say
// whether a name is a folder (an unknown type, or a link), fstatat. Each kept name is copied into
// one growing block. Nothing is filtered, sorted, typed or converted.
#include "dirfloor.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

static int Grow(void** block, size_t* size, size_t need, size_t unit) {
  if (need <= *size) return 1;
  size_t grown = *size == 0 ? 4096 : *size;
  while (grown < need) grown *= 2;
  void* larger = realloc(*block, grown * unit);
  if (larger == NULL) return 0;
  *block = larger;
  *size = grown;
  return 1;
}

static int IsFolder(int folderFd, const struct dirent* entry, int statEach) {
  if (!statEach && entry->d_type == DT_DIR) return 1;
  if (!statEach && entry->d_type == DT_REG) return 0;
  struct stat status;
  return fstatat(folderFd, entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

long FloorList(const char* path, int statEach, struct SFloorListing* listing) {
  DIR* folder = opendir(path);
  if (folder == NULL) return -1;
  const int folderFd = dirfd(folder);
  for (;;) {
    errno = 0;
    const struct dirent* entry = readdir(folder);
    if (entry == NULL) break;
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    const size_t length = strlen(name) + 1;
    if (!Grow((void**)&listing->names, &listing->size, listing->used + length, 1) ||
        !Grow((void**)&listing->entries, &listing->capacity, listing->count + 1,
              sizeof(struct SFloorEntry))) {
      errno = ENOMEM;
      break;
    }
    memcpy(listing->names + listing->used, name, length);
    listing->entries[listing->count].offset = listing->used;
    listing->entries[listing->count].folder = IsFolder(folderFd, entry, statEach);
    listing->used += length;
    ++listing->count;
  }
  const int error = errno;
  closedir(folder);
  return error != 0 ? -1 : (long)listing->count;
}

void FloorRelease(struct SFloorListing* listing) {
  free(listing->names);
  free(listing->entries);
  memset(listing, 0, sizeof(*listing));
}
