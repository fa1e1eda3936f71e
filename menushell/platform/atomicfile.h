// TOVI Theme Studio
// Whole-file replacement that never leaves a half-written file behind: settings, reports.
#pragma once

#include <string>

// Writes `data` into a temporary file beside `path`, syncs it and renames it over `path`, so a
// crash or a full disk leaves either the old or the new file. A symbolic link is written through
// to the file it names, keeping the link; a new file gets the user's umask, an existing one keeps
// its mode, and a file nobody may write is left alone. False when `path` was not replaced: it is
// then exactly as before, and errno tells why.
bool ReplaceFile(const std::string& path, const std::string& data);
