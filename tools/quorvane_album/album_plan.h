// What the album holds: its pages in reading order, and on each the screens the reader shows
// there, each reached by a script of keys from the start.
#pragma once

#include <string>
#include <vector>

#include "machine/display.h"

namespace qv::album {

struct AlbumScreen {
  std::string image;    // file name under images/, without ".png"
  std::string keys;     // the key script that brings the reader to it (quorvane-shot's syntax)
  Screen screen;        // the screen the reader shows there
  int page;             // the reader's currentPage there
  std::string caption;  // a heading, when a page has more than one screen
  std::string alt;      // what the picture shows, for those who cannot see it
};

struct AlbumPage {
  std::string file;     // "page-09.html"
  std::string part;     // where it belongs in the contents: "Opening", "Section 1", ...
  std::string title;    // "Page 9 of 19: More Than A Suntan, part 2"
  std::string short_title;  // for the links between pages: "Page 9"
  std::vector<AlbumScreen> screens;
};

// The screens from the title to the closing screen, as the list of screens holds them.
std::vector<AlbumPage> AlbumPlan();

}  // namespace qv::album
