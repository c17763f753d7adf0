// The command line of quorvane-shot:
//   quorvane-shot [--issue ISSUE] [--keys SCRIPT] [--png FILE] [--pixels FILE] [--cells FILE] [--state]
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv::shot {

struct ShotOptions {
  std::string keys;
  std::string issue;        // an issue file or folder; empty: the built-in issue
  std::string png_path;     // empty: not asked for
  std::string pixels_path;
  std::string cells_path;
  bool print_state = false;
};

// nullopt with `error` set on an unknown option, a missing value or an option given twice.
std::optional<ShotOptions> ParseShotOptions(const std::vector<std::string>& args, std::string& error);

inline constexpr const char* kShotUsage =
    "usage: quorvane-shot [--issue ISSUE] [--keys SCRIPT] [--png FILE] [--pixels FILE] [--cells FILE] [--state]";

}  // namespace qv::shot
