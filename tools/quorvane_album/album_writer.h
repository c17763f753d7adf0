// Making the album: every screen of the plan played on the headless display, its picture and
// text, and the pages written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "album_plan.h"
#include "machine/display.h"

namespace qv::album {

// Runs the reader from the start with the screen's keys, in the current folder, in a session of
// its own; the display it leaves shows the screen. Nothing with `error` when the keys do not
// lead to the screen planned.
std::optional<Display> ShowScreen(const AlbumScreen& screen, std::string& error);

// Plays every screen of AlbumPlan() with the files of the current folder and writes the
// album into `out`: its pictures under images/ (made if need be), a page for each of the
// plan's pages and index.html. False with `error`, one line, at the first failure.
bool WriteAlbum(const std::filesystem::path& out, std::string& error);

}  // namespace qv::album
