// An issue file from anywhere. Inputs starting with an even byte are read as a zip by the issue
// file's reader and, when its members pass, opened as an issue (checked and parsed whole): either
// the issue opens or one message says why; the members handed on are within the limits and every
// name is a plain relative path. Inputs starting with an odd byte replace one member of a sound
// issue (chosen by the second byte) with the rest, so that the opening itself is fuzzed past the
// members' checksums, which random changes to a zip seldom keep.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

#include "issue_archive.h"
#include "issue_loading.h"
#include "pack.h"

namespace {

bool PlainName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
  return name != ".." && !name.starts_with("../") && name.find("/../") == std::string_view::npos && !name.ends_with("/..");
}

// The opening of a sound issue with one member replaced: it opens, or one line names a member.
void OpenWithOneMemberReplaced(std::uint8_t which, std::string_view bytes) {
  static const qv::issue::IssueEntries sound = [] {
    qv::issue::IssueEntries entries;
    if (!qv::issue::IssueFileEntries(QV_SOURCE_DIR "/issues/1995-01-09", entries).empty()) __builtin_trap();
    return entries;
  }();
  auto entries = sound;
  auto member = entries.begin();
  std::advance(member, which % entries.size());
  member->second.assign(bytes);
  const auto loaded = qv::issue::LoadIssueEntries(std::move(entries), "issue.qvz");
  if (const auto* message = std::get_if<std::string>(&loaded)) {
    if (!message->starts_with("issue.qvz/") || message->find('\n') != std::string::npos) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 2 && (data[0] & 1) != 0) {
    OpenWithOneMemberReplaced(data[1], std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    return 0;
  }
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
