// TOVI Theme Studio
// CFileLoad: base of the photo decoders; loads nothing.
#include "photo/fileload.h"

CFileLoad::~CFileLoad() = default;

bool CFileLoad::Load(const char*, int) { return false; }
bool CFileLoad::FullLoad(const char*) { return false; }
bool CFileLoad::ComicLoad(const char*, int) { return false; }
