// The words a page shows in place of a data file that could not be opened or read.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// "The file S3 could not be read."
inline std::string FileNotice(std::string_view file_name) {
  return "The file " + std::string(file_name) + " could not be read.";
}

}  // namespace qv
