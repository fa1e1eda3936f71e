// TOVI Theme Studio
// CEBookReader: the e-book text engine.
#pragma once

// Owned by the application object for the whole run; its state arrives with its screens.
class CEBookReader {};
