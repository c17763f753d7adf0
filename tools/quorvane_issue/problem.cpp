/*
 * Formats a Problem the way compilers print their messages.
 */
#include "problem.h"

namespace qv::issue {

std::string Problem::Describe(const std::string& folder) const {
  std::string out = (folder.empty() ? std::string() : folder + (folder.ends_with('/') ? "" : "/")) + file + ":" + std::to_string(line == 0 ? 1 : line) + ":" +
                    std::to_string(column == 0 ? 1 : column) + ": ";
  if (severity == Severity::kWarning) out += "warning: ";
  out += what;
  if (!fits.empty()) out += " \u2014 " + fits;
  return out;
}

}  // namespace qv::issue
