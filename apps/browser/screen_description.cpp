/*
 * Builds the JSON object for the page script by hand. It takes the screen kind, page, section and
 * page count from the reader's state, the listed screen's heading, the name of the keys the
 * current wait asks for, and the display's spoken regions. Every string goes through the one
 * escaper below, so the object stays valid whatever text the screen holds.
 */
#include "screen_description.h"

#include <string_view>

#include "machine/display.h"
#include "reader/current_screen.h"
#include "reader/reader_state.h"
#include "screen_words.h"
#include "services/key_prompt.h"

namespace qv::web {
namespace {

std::string_view ScreenKindName() {
  switch (CurrentScreenKind()) {
    case ScreenKind::kTitle: return "title";
    case ScreenKind::kHelp: return "help";
    case ScreenKind::kIndex: return "index";
    case ScreenKind::kPage: return "page";
    case ScreenKind::kClosing: return "closing";
    case ScreenKind::kNone: break;
  }
  // kNone, and any value the switch does not name, falls through to the empty name.
  return "";
}

std::string_view KeysName(KeyPrompt prompt) {
  switch (prompt) {
    case KeyPrompt::kDoodleOffer: return "doodle-offer";
    case KeyPrompt::kNumberGridOffer: return "number-grid-offer";
    case KeyPrompt::kCrosswordOffer: return "crossword-offer";
    case KeyPrompt::kNumberGrid: return "number-grid";
    case KeyPrompt::kCrossword: return "crossword";
    case KeyPrompt::kReading: break;
  }
  // kReading, and any prompt not named above, ends here as "reading".
  return "reading";
}

void AppendJsonString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr std::string_view kHexDigits = "0123456789abcdef";
      json += "\\u00";
      json += kHexDigits[static_cast<unsigned char>(c) >> 4];
      json += kHexDigits[static_cast<unsigned char>(c) & 0xF];
    } else {
      json += c;  // UTF-8 passes as it is
    }
  }
  json += '"';
}

}  // namespace

std::string ScreenDescriptionJson(const Display& display) {
  const std::string_view screen = ScreenKindName();
  std::string json = "{\"screen\":";
  AppendJsonString(json, screen);
  json += ",\"page\":" + std::to_string(ThePage().currentPage);
  json += ",\"section\":" + std::to_string(ThePage().currentSection);
  json += ",\"pages\":" + std::to_string(kPageCount);
  json += ",\"heading\":";
  const ListedScreen* listed = CurrentListedScreen();
  // No listed screen gives an empty heading, so the "heading" key is always present.
  AppendJsonString(json, listed != nullptr ? listed->heading : std::string_view());
  json += ",\"keys\":";
  AppendJsonString(json, KeysName(CurrentKeyPrompt()));
  json += ",\"regions\":[";
  // Commas go only between regions, so a screen without regions gives "regions":[].
  bool first = true;
  for (const std::string& region : SpokenRegions(display)) {
    if (!first) json += ',';
    AppendJsonString(json, region);
    first = false;
  }
  json += "]}";
  return json;
}

}  // namespace qv::web
