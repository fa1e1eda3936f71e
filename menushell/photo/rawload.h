// TOVI Theme Studio
// CRawLoad: the loader of raw camera files (.pef). It decodes nothing, so they always go to
// SDL_image.
#pragma once

#include "photo/fileload.h"

class CRawLoad : public CFileLoad {};
