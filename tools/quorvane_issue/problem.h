// One problem the issue check finds, said the way compilers say theirs so that editors can jump
// to it: "file:line:column: what is wrong — what fits".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qv::issue {

enum class Severity { kError, kWarning };

struct Problem {
  std::string file;        // as given, under the issue's folder
  std::size_t line = 0;    // from 1; 0 for the file as a whole
  std::size_t column = 0;  // from 1; 0 for the line as a whole
  std::string what;        // what is wrong
  std::string fits;        // what fits instead
  Severity severity = Severity::kError;

  // The file named under `folder` (its path as the editor gave it), e.g.
  // "issues/1995-01-16/S3:5:40: line 5 is 64 characters — the story column holds 39".
  std::string Describe(const std::string& folder = {}) const;
};

using Problems = std::vector<Problem>;

}  // namespace qv::issue
