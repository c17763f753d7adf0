// The key tours of key_tours.txt, and a one-step tour for each screen of the list of screens
// (reader/screens.json) that no step of theirs names: the key scripts that every front end runs,
// and after each step of which their screens must agree.
#pragma once

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/headless/headless_backend.h"
#include "screen_files/image_io.h"
#include "reader/screen_list.h"
#include "machine/display.h"

namespace qv::parity {

// Pixels drawn in random colours (seeded from the clock), left out of a comparison.
struct Region {
  std::string name;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct TourStep {
  std::string keys;    // key script
  std::string screen;  // what the screen shows after the step
  std::optional<Region> random;
  std::string listed;  // the listed screen it shows ("=page-05" in the file), or ""
  std::size_t strokes_after = 0;  // keys of the tour typed once the step is done
};

struct Tour {
  std::string name;
  std::vector<TourStep> steps;
  std::vector<ScriptedStroke> strokes;  // every key of the tour, in order
};

inline bool IsListed(std::string_view name) {
  const auto list = ScreenList();
  return std::any_of(list.begin(), list.end(), [&](const ListedScreen& screen) { return screen.name == name; });
}

// Every listed screen that no tour's step names becomes a tour of its own, so that a screen added
// to the list is toured without a word here.
inline void AddListedScreens(std::vector<Tour>& tours, const std::vector<Region>& regions) {
  std::vector<std::string> named;
  for (const Tour& tour : tours) {
    for (const TourStep& step : tour.steps) named.push_back(step.listed);
  }
  for (const ListedScreen& screen : ScreenList()) {
    if (screen.keys.empty() || std::find(named.begin(), named.end(), screen.name) != named.end()) continue;
    TourStep step;
    step.keys = screen.keys;
    step.screen = std::string(screen.name);
    step.listed = step.screen;
    for (const Region& region : regions) {
      if (region.name == screen.random) step.random = region;
    }
    if (!screen.random.empty() && !step.random) throw std::runtime_error("no region " + std::string(screen.random));
    std::string error;
    const auto strokes = ParseKeyStrokes(step.keys, error);
    if (!strokes) throw std::runtime_error(std::string(screen.name) + ": keys \"" + step.keys + "\": " + error);
    Tour tour{"screen " + std::string(screen.name), {}, *strokes};
    step.strokes_after = tour.strokes.size();
    tour.steps.push_back(step);
    tours.push_back(std::move(tour));
  }
}

inline std::vector<Tour> ReadKeyTours(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<Region> regions;
  std::vector<Tour> tours;
  std::string line;
  int line_number = 0;
  const auto fail = [&](const std::string& why) {
    throw std::runtime_error(path + ":" + std::to_string(line_number) + ": " + why);
  };
  while (std::getline(file, line)) {
    ++line_number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "region") {
      Region region;
      if (!(words >> region.name >> region.left >> region.top >> region.right >> region.bottom)) fail("bad region");
      regions.push_back(region);
    } else if (first == "tour") {
      Tour tour;
      std::getline(words >> std::ws, tour.name);
      tours.push_back(tour);
    } else {
      if (tours.empty()) fail("a step before the first tour");
      TourStep step;
      step.keys = first;
      std::getline(words >> std::ws, step.screen);
      if (const auto open = step.screen.rfind('['); open != std::string::npos && step.screen.back() == ']') {
        const std::string name = step.screen.substr(open + 1, step.screen.size() - open - 2);
        for (const Region& region : regions) {
          if (region.name == name) step.random = region;
        }
        if (!step.random) fail("no region " + name);
      }
      std::istringstream described(step.screen);
      for (std::string word; described >> word;) {
        if (word.size() > 1 && word[0] == '=') step.listed = word.substr(1);
      }
      if (!step.listed.empty() && !IsListed(step.listed)) fail("no listed screen " + step.listed);
      std::string error;
      const auto strokes = ParseKeyStrokes(step.keys, error);
      if (!strokes || strokes->empty()) fail("keys \"" + step.keys + "\": " + (strokes ? "none" : error));
      Tour& tour = tours.back();
      tour.strokes.insert(tour.strokes.end(), strokes->begin(), strokes->end());
      step.strokes_after = tour.strokes.size();
      tour.steps.push_back(step);
    }
  }
  AddListedScreens(tours, regions);
  return tours;
}

// Where two pictures of the screen differ outside `random`: "" when nowhere.
inline std::string Difference(const RgbImage& expected, const RgbImage& actual, const std::optional<Region>& random) {
  if (expected.width_px != actual.width_px || expected.height_px != actual.height_px) {
    return "size " + std::to_string(actual.width_px) + "x" + std::to_string(actual.height_px) + ", expected " +
           std::to_string(expected.width_px) + "x" + std::to_string(expected.height_px);
  }
  int differing = 0;
  std::string first;
  for (int y = 0; y < expected.height_px; ++y) {
    for (int x = 0; x < expected.width_px; ++x) {
      if (random && random->Contains(x, y)) continue;
      const std::size_t i = static_cast<std::size_t>(y) * expected.width_px + x;
      const Rgb a = expected.pixels[i];
      const Rgb b = actual.pixels[i];
      if (a.r != b.r || a.g != b.g || a.b != b.b) {
        if (differing++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return differing == 0 ? "" : std::to_string(differing) + " pixels differ, the first at " + first;
}

}  // namespace qv::parity
