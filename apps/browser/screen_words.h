// The screen's text as a screen reader should speak it, region by region in reading order: the
// drawn masthead named on the title, letter-spaced headings as words, the marks of the puzzles
// as words ("hidden", "3 blanks"), the number grid's rows together and its selected cell said.
// Part of the web entry point: it reads the reader's and the puzzles' state.
#pragma once

#include <string>
#include <vector>

#include "machine/display.h"

namespace qv::web {

std::vector<std::string> SpokenRegions(const Display& display);

// One line's spoken form: letter spacing closed up, the puzzles' marks as words.
std::string SpokenLine(const std::string& line);

}  // namespace qv::web
