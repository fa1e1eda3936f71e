// TOVI Theme Studio
// CMusicPlayer: the music player model.
#pragma once

// Owned by the application object for the whole run; its state arrives with its screens.
class CMusicPlayer {};
