// The list of every screen the issue shows (reader/screens.json, made into tables at build time):
// the window's title and file names, the browser's words, the album and the key tours all read
// it, so a new screen is added in one place.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "machine/display.h"

namespace qv {

enum class ScreenKind : std::uint8_t { kNone, kTitle, kHelp, kIndex, kPage, kClosing };

struct ListedScreen {
  std::string_view name;     // its picture's file name: "page-04-doodle"
  std::string_view keys;     // the key script from the start that shows it
  Screen screen;             // the screen mode there
  int page;                  // the reader's currentPage there; 0 off the pages
  ScreenKind kind;
  std::string_view says;     // the title bar's words, on a page's first screen: "page 4 of 19"
  std::string_view heading;  // the browser's heading, on a page's first screen
  std::string_view random;   // the key tours' region drawn in random colours there, or ""
};

// What the album says of a listed screen (the same index in the list).
struct AlbumWords {
  std::string_view album;        // the album page this screen opens ("page-04.html"); "" for a
                                 // further screen of the page before
  std::string_view part;         // its place in the contents; "{story}" is the story's title
  std::string_view title;        // "Page 4 of 19: The editor's doodle"
  std::string_view short_title;  // for the links between pages: "Page 4"
  std::string_view caption;      // a heading, when a page has more than one screen
  std::string_view alt;          // what the picture shows
};

std::span<const ListedScreen> ScreenList();
std::span<const AlbumWords> ScreenListAlbumWords();

// The first listed screen of `kind` (on `page`, for a page), or nullptr.
const ListedScreen* FirstListedScreen(ScreenKind kind, int page = 0);

}  // namespace qv
