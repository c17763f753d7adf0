#include "screen_out/screen_text.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "charset/cp437.h"
#include "machine/display.h"

namespace qv {
namespace {

constexpr int kSplittingGap = 4;  // this many blank cells or more part the text of a row

constexpr std::uint8_t kLightShade = 176, kDarkShade = 178;
constexpr std::uint8_t kFirstBoxDrawing = 179, kLastBoxDrawing = 218;
constexpr std::uint8_t kFirstBlock = 219, kLastBlock = 223;
constexpr std::uint8_t kHorizontalLine = 196, kUpLeftCorner = 217;  // "─" "┘"

bool IsShade(std::uint8_t code) { return code >= kLightShade && code <= kDarkShade; }

bool IsBlankCode(std::uint8_t code) { return code == 0 || code == ' ' || code == 255; }

bool IsDrawing(std::uint8_t code) {
  return (code >= kFirstBoxDrawing && code <= kLastBoxDrawing) || (code >= kFirstBlock && code <= kLastBlock);
}

// The screen's characters and which of them carry words.
struct Grid {
  int rows = 0;
  std::vector<std::uint8_t> codes;
  std::vector<bool> text;
  std::uint8_t Code(int row, int column) const { return codes[static_cast<std::size_t>(row) * kTextColumns + column]; }
  bool Text(int row, int column) const { return text[static_cast<std::size_t>(row) * kTextColumns + column]; }
};

Grid ReadGrid(const Display& display) {
  Grid grid;
  grid.rows = display.graphics() ? GeometryOf(display.screen).rows : 25;
  grid.codes.resize(static_cast<std::size_t>(grid.rows) * kTextColumns);
  for (std::size_t at = 0; at < grid.codes.size(); ++at) {
    grid.codes[at] = display.graphics() ? display.printed[at] : display.cells[at].character;
  }
  grid.text.assign(grid.codes.size(), false);
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const std::uint8_t code = grid.Code(row, column);
      bool text = !IsBlankCode(code) && !IsDrawing(code);
      if (IsShade(code)) {
        // A shaded area is decoration; a single shade cell among other characters is a sign.
        const bool shade_left = column > 0 && IsShade(grid.Code(row, column - 1));
        const bool shade_right = column + 1 < kTextColumns && IsShade(grid.Code(row, column + 1));
        text = !shade_left && !shade_right;
      }
      grid.text[static_cast<std::size_t>(row) * kTextColumns + column] = text;
    }
    // "<─┘" is the Enter key drawn with line characters: a word, not a frame (see KeyWords).
    for (int column = 0; column + 2 < kTextColumns; ++column) {
      if (grid.Code(row, column) == '<' && grid.Code(row, column + 1) == kHorizontalLine &&
          grid.Code(row, column + 2) == kUpLeftCorner) {
        grid.text[static_cast<std::size_t>(row) * kTextColumns + column + 1] = true;
        grid.text[static_cast<std::size_t>(row) * kTextColumns + column + 2] = true;
      }
    }
  }
  return grid;
}

struct Run {
  int row;
  int left;  // 0-based, inclusive
  int right;
};

// The pieces of text of rows [first, last]: text cells with fewer than kSplittingGap blanks
// between them.
std::vector<Run> FindRuns(const Grid& grid, int first_row, int last_row) {
  std::vector<Run> runs;
  for (int row = first_row; row <= last_row; ++row) {
    std::optional<Run> open;
    for (int column = 0; column < kTextColumns; ++column) {
      if (!grid.Text(row, column)) continue;
      if (open && column - open->right - 1 < kSplittingGap) {
        open->right = column;
        continue;
      }
      if (open) runs.push_back(*open);
      open = Run{row, column, column};
    }
    if (open) runs.push_back(*open);
  }
  return runs;
}

struct Block {
  int top = 0, bottom = 0, left = 0, right = 0;  // 0-based, inclusive
  std::vector<Run> runs;
};

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// Whether the cells of `row` from `left` to `right` are all blank: no text, and no line or
// shading either, which would part what stands above from what stands below.
bool BlankBetween(const Grid& grid, int row, int left, int right) {
  for (int column = left; column <= right; ++column) {
    if (!IsBlankCode(grid.Code(row, column))) return false;
  }
  return true;
}

// Runs that overlap across the next row, or across one blank row, stand together.
std::vector<Block> GroupRuns(const Grid& grid, const std::vector<Run>& runs) {
  std::vector<std::size_t> parent(runs.size());
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  for (std::size_t a = 0; a < runs.size(); ++a) {
    for (std::size_t b = a + 1; b < runs.size() && runs[b].row <= runs[a].row + 2; ++b) {
      if (runs[b].row == runs[a].row) continue;
      const int left = std::max(runs[a].left, runs[b].left);
      const int right = std::min(runs[a].right, runs[b].right);
      if (left > right) continue;
      if (runs[b].row == runs[a].row + 2 && !BlankBetween(grid, runs[a].row + 1, left, right)) continue;
      parent[Root(parent, b)] = Root(parent, a);
    }
  }
  std::vector<Block> blocks;
  std::vector<std::size_t> block_of(runs.size(), runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::size_t root = Root(parent, i);
    if (block_of[root] == runs.size()) {
      block_of[root] = blocks.size();
      blocks.push_back(Block{runs[i].row, runs[i].row, runs[i].left, runs[i].right, {}});
    }
    Block& block = blocks[block_of[root]];
    block.top = std::min(block.top, runs[i].row);
    block.bottom = std::max(block.bottom, runs[i].row);
    block.left = std::min(block.left, runs[i].left);
    block.right = std::max(block.right, runs[i].right);
    block.runs.push_back(runs[i]);
  }
  return blocks;
}

// Reading order: stripes separated by empty rows, top to bottom; where there are none,
// columns separated by empty columns, left to right; each stripe or column in the same way.
void OrderBlocks(std::vector<const Block*> blocks, std::vector<const Block*>& ordered) {
  if (blocks.size() <= 1) {
    ordered.insert(ordered.end(), blocks.begin(), blocks.end());
    return;
  }
  const auto cut = [&](auto start, auto end) {
    std::sort(blocks.begin(), blocks.end(), [&](const Block* a, const Block* b) { return start(*a) < start(*b); });
    std::vector<std::vector<const Block*>> parts;
    int reach = -1;
    for (const Block* block : blocks) {
      if (parts.empty() || start(*block) > reach) parts.emplace_back();
      parts.back().push_back(block);
      reach = std::max(reach, end(*block));
    }
    if (parts.size() < 2) return false;
    for (auto& part : parts) OrderBlocks(std::move(part), ordered);
    return true;
  };
  if (cut([](const Block& b) { return b.top; }, [](const Block& b) { return b.bottom; })) return;
  if (cut([](const Block& b) { return b.left; }, [](const Block& b) { return b.right; })) return;
  // Interlocked blocks: by their first row, then from the left.
  std::sort(blocks.begin(), blocks.end(),
            [](const Block* a, const Block* b) { return a->top != b->top ? a->top < b->top : a->left < b->left; });
  ordered.insert(ordered.end(), blocks.begin(), blocks.end());
}

// The Enter key drawn as "<─┘" said in words, so that no line drawing is left in the text.
void KeyWords(std::string& line) {
  constexpr std::string_view kEnterKey = "<\xC4\xD9";
  for (std::size_t at = line.find(kEnterKey); at != std::string::npos; at = line.find(kEnterKey, at)) {
    const std::string words = at > 0 && line[at - 1] != ' ' ? " Enter" : "Enter";
    line.replace(at, kEnterKey.size(), words);
    at += words.size();
  }
}

std::vector<std::string> BlockLines(const Grid& grid, const Block& block) {
  std::vector<std::string> lines(static_cast<std::size_t>(block.bottom - block.top + 1),
                                 std::string(static_cast<std::size_t>(block.right - block.left + 1), ' '));
  for (const Run& run : block.runs) {
    std::string& line = lines[static_cast<std::size_t>(run.row - block.top)];
    for (int column = run.left; column <= run.right; ++column) {
      if (grid.Text(run.row, column)) line[static_cast<std::size_t>(column - block.left)] = static_cast<char>(grid.Code(run.row, column));
    }
  }
  std::size_t indent = std::string::npos;
  for (std::string& line : lines) {
    KeyWords(line);
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) indent = std::min(indent, line.find_first_not_of(' '));
  }
  for (std::string& line : lines) line.erase(0, std::min(indent, line.size()));

  // A word printed downwards, one character a row: read it across.
  const bool downwards = lines.size() > 1 && std::all_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.size() <= 1;
  });
  if (downwards) {
    std::string word;
    for (const std::string& line : lines) word += line.empty() ? " " : line;
    lines = {word};
  }
  for (std::string& line : lines) line = Cp437ToUtf8(line);
  return lines;
}

}  // namespace

std::vector<TextRegion> ScreenTextRegions(const Display& display) {
  const Grid grid = ReadGrid(display);
  std::vector<TextRegion> regions;
  const auto frame = [&display](int row) { return display.frame_rows[static_cast<std::size_t>(row)]; };
  int first_row = 0;
  while (first_row < grid.rows) {
    if (frame(first_row)) {
      ++first_row;
      continue;
    }
    int last_row = first_row;
    while (last_row + 1 < grid.rows && !frame(last_row + 1)) ++last_row;
    const std::vector<Block> blocks = GroupRuns(grid, FindRuns(grid, first_row, last_row));
    std::vector<const Block*> unordered;
    for (const Block& block : blocks) unordered.push_back(&block);
    std::vector<const Block*> ordered;
    OrderBlocks(std::move(unordered), ordered);
    for (const Block* block : ordered) {
      regions.push_back({block->top + 1, block->bottom + 1, block->left + 1, block->right + 1, BlockLines(grid, *block)});
    }
    first_row = last_row + 1;
  }
  return regions;
}

std::string ScreenText(const Display& display) {
  std::string text;
  for (const TextRegion& region : ScreenTextRegions(display)) {
    if (!text.empty()) text += "\n\n";
    for (std::size_t i = 0; i < region.lines.size(); ++i) {
      if (i > 0) text += '\n';
      text += region.lines[i];
    }
  }
  return text;
}

}  // namespace qv
