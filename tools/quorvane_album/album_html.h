// The album's web pages: plain HTML with its style inside, no scripts, nothing from outside,
// so it opens offline in any browser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "album_plan.h"
#include "screen_out/screen_text.h"

namespace qv::album {

// A screen of a page as the reader showed it: its picture's file under images/ and its text.
struct ShownScreen {
  const AlbumScreen* screen;
  std::vector<TextRegion> text;
};

std::string EscapeHtml(std::string_view text);

// One page of the album: links to the previous and next page and to the contents, then each
// screen's picture and its text in reading order, one paragraph a region.
std::string AlbumPageHtml(const AlbumPage& page, const std::vector<ShownScreen>& screens,
                          const AlbumPage* previous, const AlbumPage* next);

// index.html: the title screen's picture and the contents by section and page.
std::string ContentsHtml(const std::vector<AlbumPage>& plan);

}  // namespace qv::album
