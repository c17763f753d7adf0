/*
 * Serves the generated screen tables and finds screens by kind, comparing page numbers only for
 * pages.
 */
#include "reader/screen_list.h"

#include "reader/screen_list_tables.h"

namespace qv {

// Album words pair with screens by index, so the two tables must be the same length.
static_assert(std::size(kListedScreens) == std::size(kListedAlbumWords));

std::span<const ListedScreen> ScreenList() { return kListedScreens; }

std::span<const AlbumWords> ScreenListAlbumWords() { return kListedAlbumWords; }

const ListedScreen* FirstListedScreen(ScreenKind kind, int page) {
  for (const ListedScreen& screen : kListedScreens) {
    if (screen.kind == kind && (kind != ScreenKind::kPage || screen.page == page)) return &screen;
  }
  return nullptr;
}

}  // namespace qv
