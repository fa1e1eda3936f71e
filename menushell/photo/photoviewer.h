// TOVI Theme Studio
// CPhotoViewer: the photo viewing engine.
#pragma once

// Owned by the application object for the whole run; its state arrives with its screens.
class CPhotoViewer {};
