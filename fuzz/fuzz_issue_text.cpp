// The issue's text files: any bytes must give lines or a located error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "tools/issue_pack/issue_text_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The input as a facts file, and as a role file using those facts (or a fixed set).
  static const qv::IssueFacts kFixed = {{"title", "The Quorvane"}, {"arrow", "\xC2\xBB"}};
  const auto facts = qv::ParseIssueFacts(text, "facts.txt");
  const auto* parsed = std::get_if<qv::IssueFacts>(&facts);
  const auto lines = qv::ParseIssueText(text, "role.txt", parsed ? *parsed : kFixed);
  if (const auto* error = std::get_if<qv::IssueTextError>(&lines)) {
    if (error->line == 0) __builtin_trap();  // every error points at a line
  }
  return 0;
}
