// The files the reader reads from the folder at run time: the short story's pages and the
// editor's portrait. The page plan is the magazine's own: the story is always kStoryPages pages,
// files S1 .. S<kStoryPages>, shown as pages kFirstStoryPage onwards. The build (CMake), the album
// and the issue tool read the count from here.
#pragma once

#include <array>
#include <string_view>

namespace qv {

inline constexpr int kStoryPages = 12;
inline constexpr int kFirstStoryPage = 8;
inline constexpr int kLastStoryPage = kFirstStoryPage + kStoryPages - 1;

// The story's page lengths: at most this many lines of at most this many characters (the text
// column left of the advertisement panel, rows 4 to 20).
inline constexpr int kStoryLines = 17;
inline constexpr int kStoryColumns = 39;

inline constexpr std::string_view kPortraitFileName = "PORTRAIT.QVP";

// A story file's name, "S1" .. "S12", as a constant with a stable address.
struct StoryFileName {
  std::array<char, 4> text{};
  constexpr std::string_view View() const { return std::string_view(text.data()); }
};

inline constexpr std::array<StoryFileName, kStoryPages> kStoryFileNames = [] {
  std::array<StoryFileName, kStoryPages> names{};
  for (int part = 1; part <= kStoryPages; ++part) {
    auto& text = names[static_cast<std::size_t>(part - 1)].text;
    text[0] = 'S';
    if (part >= 10) {
      text[1] = static_cast<char>('0' + part / 10);
      text[2] = static_cast<char>('0' + part % 10);
    } else {
      text[1] = static_cast<char>('0' + part);
    }
  }
  return names;
}();

// The story file of a part, 1 .. kStoryPages.
constexpr std::string_view StoryFileNameOf(int part) {
  return kStoryFileNames[static_cast<std::size_t>(part - 1)].View();
}

}  // namespace qv
