// TOVI Theme Studio
// CStudio: the one studio object.
#include "studio/studio.h"

CStudio theStudio;
