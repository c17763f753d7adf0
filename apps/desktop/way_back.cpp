/*
 * Chooses one key at a time, so the caller asks again after each press and the way follows
 * whatever screen each key has led to.
 */
#include "apps/desktop/way_back.h"

#include "reader/reader_state.h"

namespace qv {

ScreenPlace CurrentPlace() { return {CurrentScreenKind(), ThePage().currentPage}; }

std::optional<KeyPress> NextKeyBack(ScreenPlace now, ScreenPlace target, int page_count) {
  const bool reachable = target.kind == ScreenKind::kHelp || target.kind == ScreenKind::kIndex ||
                         (target.kind == ScreenKind::kPage && target.page >= 1 && target.page <= page_count);
  if (!reachable || now == target) return std::nullopt;
  switch (now.kind) {
    case ScreenKind::kTitle:
    case ScreenKind::kHelp:
      return KeyPress::Character(' ');
    case ScreenKind::kIndex:
      return target.kind == ScreenKind::kPage ? std::optional(KeyPress::Character('a')) : std::nullopt;
    case ScreenKind::kPage: {
      if (target.kind != ScreenKind::kPage) return std::nullopt;
      // Counts the pages ahead with wrap-around. With 19 pages, going from 17 to 3 gives
      // (3-17+19)%19 = 5, which is at most 9, so '+'; going from 3 to 17 gives 14, so '-'.
      const int ahead = (target.page - now.page + page_count) % page_count;
      return KeyPress::Character(ahead <= page_count / 2 ? '+' : '-');
    }
    case ScreenKind::kNone:
    case ScreenKind::kClosing:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace qv
