#include "shell/issue_text.h"
// Placeholder so the reader links while this part is being written; replaced by the real one.
namespace qv {
const std::vector<std::string>& IssueLines(std::string_view) { static const std::vector<std::string> none; return none; }
const std::string& IssueLine(std::string_view, std::size_t) { static const std::string none; return none; }
const std::string& IssueFact(std::string_view) { static const std::string none; return none; }
}  // namespace qv
