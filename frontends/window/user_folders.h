// The user's own folders, found as desktops agree (the XDG base and user directories).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv::sdl {

// $HOME, else the home folder of the user's account; empty when neither is known.
std::filesystem::path HomeFolder();

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; empty without a home.
std::filesystem::path ConfigFolder();

// XDG_PICTURES_DIR as the user's user-dirs.dirs (in the config folder) sets it; else the
// environment's XDG_PICTURES_DIR; else ~/Pictures. Empty without a home.
std::filesystem::path PicturesFolder();

// The pictures folder named by the text of a user-dirs.dirs file, lines such as
// XDG_PICTURES_DIR="$HOME/Pictures" ("$HOME/..." or an absolute path); nullopt when the text
// names none or names it in another form.
std::optional<std::filesystem::path> PicturesFolderIn(std::string_view user_dirs, const std::filesystem::path& home);

// `path` with the home folder written as "~", for messages.
std::string ShortenedPath(const std::filesystem::path& path);

}  // namespace qv::sdl
