// TOVI Theme Studio
// CMoviePlayer: the movie player model.
#pragma once

// Owned by the application object for the whole run; its state arrives with its screens.
class CMoviePlayer {};
