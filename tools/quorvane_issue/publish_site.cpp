#include "publish_site.h"

#include <zlib.h>

#include <string_view>
#include <system_error>

#include "file_io.h"

namespace qv::issue {
namespace {

constexpr std::string_view kIssueName = "issue.qvz";
// What the published page needs offline from the first visit: the program that opens issue
// files, its unpacker, and the issue.
constexpr std::string_view kStoredAtInstall =
    R"("issue.qvz","quorvane-issues.js","quorvane-issues.wasm","fflate.js","issue_unpack.js",)";

// `text` with its one `from` replaced by `to`; empty when `from` is not in it.
std::string ReplaceOnce(const std::string& text, std::string_view from, std::string_view to) {
  const auto at = text.find(from);
  if (at == std::string::npos) return {};
  return text.substr(0, at) + std::string(to) + text.substr(at + from.size());
}

// gzip at level 9, as the build stores its precompressed copies.
std::string Gzip(const std::string& bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return result == Z_STREAM_END ? out : std::string();
}

// A page file changed for the issue: written with a fresh gzip copy; the brotli copy, which
// would still be the old file, is removed.
std::string WriteChanged(const std::filesystem::path& out, const std::string& name, const std::string& bytes) {
  const std::string gzip = Gzip(bytes);
  if (gzip.empty() || !WriteWholeFile(out / name, bytes) || !WriteWholeFile(out / (name + ".gz"), gzip)) {
    return (out / name).string() + ": cannot be written";
  }
  std::error_code failure;
  std::filesystem::remove(out / (name + ".br"), failure);
  return {};
}

}  // namespace

bool IsWebSite(const std::filesystem::path& folder) {
  std::error_code failure;
  for (const char* name : {"index.html", "service_worker.js", "quorvane-issues.wasm", "fflate.js", "issue_unpack.js"}) {
    if (folder.empty() || !std::filesystem::is_regular_file(folder / name, failure)) return false;
  }
  return true;
}

std::filesystem::path FindWebSite(const std::filesystem::path& tool) {
  const std::filesystem::path folder = tool.parent_path();
  for (const auto& candidate : {folder / "site", folder.parent_path().parent_path().parent_path() / "web" / "site"}) {
    if (IsWebSite(candidate)) return candidate;
  }
  return {};
}

std::string WriteWebSite(const std::filesystem::path& site, const std::filesystem::path& issue_file,
                         const std::filesystem::path& out) {
  std::error_code failure;
  std::filesystem::create_directories(out, failure);
  if (failure) return out.string() + ": cannot be made: " + failure.message();
  for (const auto& entry : std::filesystem::directory_iterator(site, failure)) {
    if (!entry.is_regular_file(failure)) continue;
    std::filesystem::copy_file(entry.path(), out / entry.path().filename(),
                               std::filesystem::copy_options::overwrite_existing, failure);
    if (failure) return (out / entry.path().filename()).string() + ": cannot be written: " + failure.message();
  }
  if (failure) return site.string() + ": cannot be read: " + failure.message();
  std::filesystem::copy_file(issue_file, out / kIssueName, std::filesystem::copy_options::overwrite_existing, failure);
  if (failure) return (out / kIssueName).string() + ": cannot be written: " + failure.message();

  const auto page = ReadWholeFile(out / "index.html");
  const std::string named = page ? ReplaceOnce(*page, R"(<meta name="quorvane-issue" content="">)",
                                               R"(<meta name="quorvane-issue" content="issue.qvz">)")
                                 : std::string();
  if (named.empty()) return (site / "index.html").string() + ": not the reader's page (it names no default issue)";
  if (auto problem = WriteChanged(out, "index.html", named); !problem.empty()) return problem;

  // The worker stores the issue at install, under a store of this issue's own (a site with
  // another issue is another edition).
  const auto worker = ReadWholeFile(out / "service_worker.js");
  const auto issue_bytes = ReadWholeFile(issue_file);
  if (!worker || !issue_bytes) return (out / "service_worker.js").string() + ": cannot be read";
  const auto issue_sum = crc32(0, reinterpret_cast<const Bytef*>(issue_bytes->data()), static_cast<uInt>(issue_bytes->size()));
  std::string kept = ReplaceOnce(*worker, "const FILES = [", "const FILES = [" + std::string(kStoredAtInstall));
  kept = ReplaceOnce(kept, "const STORE = 'quorvane-", "const STORE = 'quorvane-issue-" + std::to_string(issue_sum) + "-");
  if (kept.empty()) return (site / "service_worker.js").string() + ": not the reader's service worker";
  return WriteChanged(out, "service_worker.js", kept);
}

}  // namespace qv::issue
