#include "screen_description.h"

#include <string_view>
#include <vector>

#include "platform/screen_text.h"
#include "reader/reader_state.h"
#include "services/key_prompt.h"

namespace qv::web {
namespace {

// Where the status line prints the page number: the index shows one (0), the help none.
constexpr std::size_t kPageNumberCell = 22 * kTextColumns + 76;

std::string_view ScreenKind(const Display& display) {
  switch (display.screen) {
    case Screen::kVga480: return "title";
    case Screen::kText: return State().quitRequested == 1 ? "closing" : "";
    case Screen::kEga350: break;
  }
  if (ThePage().currentPage >= 1 && ThePage().currentPage <= kPageCount) return "page";
  const std::uint8_t number = display.printed[kPageNumberCell];
  return number >= '0' && number <= '9' ? "index" : "help";
}

std::string Heading(std::string_view screen) {
  if (screen == "page") {
    return "Page " + std::to_string(ThePage().currentPage) + " of " + std::to_string(kPageCount) +
           ", section " + std::to_string(ThePage().currentSection);
  }
  if (screen == "title") return "Title screen";
  if (screen == "help") return "How to read";
  if (screen == "index") return "Index";
  if (screen == "closing") return "Closing screen";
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
  return "reading";
}

// The text regions a person reads apart, in reading order.
std::vector<std::string> TextRegions(const Display& display) {
  std::string text = ScreenText(display);
  if (text.empty()) return {};
  return {text};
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
  const std::string_view screen = ScreenKind(display);
  std::string json = "{\"screen\":";
  AppendJsonString(json, screen);
  json += ",\"page\":" + std::to_string(ThePage().currentPage);
  json += ",\"section\":" + std::to_string(ThePage().currentSection);
  json += ",\"pages\":" + std::to_string(kPageCount);
  json += ",\"heading\":";
  AppendJsonString(json, Heading(screen));
  json += ",\"keys\":";
  AppendJsonString(json, KeysName(CurrentKeyPrompt()));
  json += ",\"regions\":[";
  bool first = true;
  for (const std::string& region : TextRegions(display)) {
    if (!first) json += ',';
    AppendJsonString(json, region);
    first = false;
  }
  json += "]}";
  return json;
}

}  // namespace qv::web
