// An issue file from anywhere: any bytes are read as a zip by the issue file's reader and, when
// its members pass, opened as an issue (checked and parsed whole). Either the issue opens or one
// message says why; the members handed on are within the limits and every name is a plain
// relative path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "issue_archive.h"
#include "issue_loading.h"

namespace {

bool PlainName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  return name != ".." && !name.starts_with("../") && name.find("/../") == std::string_view::npos && !name.ends_with("/..");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Small limits, so that the fuzzer reaches each of them with inputs of its size.
  const qv::issue::ArchiveLimits limits{64, 64 * 1024, 256 * 1024};
  auto read = qv::issue::ReadIssueArchive(bytes, limits);
  if (const auto* message = std::get_if<std::string>(&read)) {
    if (message->empty() || message->find('\n') != std::string::npos) __builtin_trap();  // one line
    return 0;
  }
  auto& entries = std::get<qv::issue::IssueEntries>(read);
  std::size_t total = 0;
  for (const auto& [name, content] : entries) {
    if (!PlainName(name) || content.size() > limits.entry_bytes) __builtin_trap();
    total += content.size();
  }
  if (entries.size() > limits.entries || total > limits.total_bytes) __builtin_trap();

  const auto loaded = qv::issue::LoadIssueEntries(std::move(entries), "issue.qvz");
  if (const auto* message = std::get_if<std::string>(&loaded)) {
    if (!message->starts_with("issue.qvz/") || message->find('\n') != std::string::npos) __builtin_trap();
  }
  return 0;
}
