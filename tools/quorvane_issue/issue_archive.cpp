/*
 * Reads and writes issue files, which are zip archives whose members are the issue's files.
 * ReadIssueArchive opens a buffer with libzip and refuses the whole archive at the first member
 * whose name, type, encryption, size or checksum fails. Otherwise it returns every file member's
 * name and bytes; folders are checked but not returned. ReadIssueArchiveFile wraps it with a size
 * gate and a path prefix. WriteIssueArchive builds a ".tmp" archive with fixed compression, time
 * and attributes and renames it into place, and MakeManifest gives the manifest text from the
 * facts.
 */
#include "issue_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <set>

#include "file_io.h"

namespace qv::issue {
namespace {

struct ArchiveCloser {
  // zip_discard closes without writing anything back.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct MemberCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Why a member's name is refused; empty for a fair one. Names are relative, with "/" between
// folders and no step outside or in place.
std::string NameProblem(std::string_view name) {
  // Steps run to the end of the name, so "docs/" ends in an empty last step and passes as a
  // folder, while "a//b" and "a/./b" fail.
  if (name.empty()) return "a member has no name";
  const std::string quoted = "\"" + std::string(name) + "\"";
  if (name.front() == '/') return quoted + " is an absolute path";
  if (name.find('\\') != std::string_view::npos) return quoted + " holds a backslash";
  if (name.find('\0') != std::string_view::npos) return "a member's name holds a NUL byte";
  std::size_t start = 0;
  while (start <= name.size()) {
    auto end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const auto step = name.substr(start, end - start);
    if (step == "..") return quoted + " steps out of the issue with \"..\"";
    if (step == "." || (step.empty() && end != name.size())) return quoted + " is not a plain path";
    start = end + 1;
  }
  return {};
}

std::string ZipError(zip_error_t* error) { return zip_error_strerror(error); }

}  // namespace

std::string MakeManifest(const IssueFacts& facts) {
  std::string manifest = "# The Quorvane issue file: what it holds, for the reader and for people.\nformat = " +
                         std::to_string(kIssueFileFormat) + "\n";
  // An absent fact still gets its line, with an empty value.
  for (const char* name : {"title", "date", "volume", "issue"}) {
    const auto value = facts.find(name);
    manifest += std::string(name) + " = " + (value == facts.end() ? std::string() : value->second) + "\n";
  }
  return manifest;
}

std::variant<IssueEntries, std::string> ReadIssueArchive(std::string_view bytes, const ArchiveLimits& limits) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    const auto message = "the issue file cannot be read: " + ZipError(&error);
    zip_error_fini(&error);
    return message;
  }
  // ZIP_CHECKCONS makes libzip check the archive's consistency while opening.
  Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
  if (!archive) {
    // The source stays the caller's when the open fails, so it is freed here.
    zip_source_free(source);
    const int code = zip_error_code_zip(&error);
    const auto message = code == ZIP_ER_NOZIP   ? std::string("this is not an issue file (not a zip archive)")
                         : code == ZIP_ER_EXISTS ? std::string("the issue file is refused: two members have the same name")
                                                 : "the issue file is damaged: " + ZipError(&error);
    zip_error_fini(&error);
    return message;
  }
  zip_error_fini(&error);

  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  // A negative count is libzip's failure value and is refused along with a count above the limit.
  if (count < 0 || static_cast<std::uint64_t>(count) > limits.entries) {
    return "the issue file has " + std::to_string(count) + " members; an issue has at most " +
           std::to_string(limits.entries);
  }
  IssueEntries entries;
  std::set<std::string, std::less<>> names;
  std::uint64_t total = 0;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // ZIP_FL_ENC_RAW gives the name's bytes as stored, without name-encoding conversion, so the
    // checks below see them unchanged.
    if (zip_stat_index(archive.get(), index, ZIP_FL_ENC_RAW, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
      return "the issue file is damaged: member " + std::to_string(index + 1) + " cannot be read";
    }
    const std::string name = stat.name;
    if (const auto problem = NameProblem(name); !problem.empty()) return "the issue file is refused: " + problem;
    // Names repeated in the archive are refused here, besides the ZIP_ER_EXISTS case at open.
    if (!names.insert(name).second) return "the issue file is refused: \"" + name + "\" is in it twice";
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Members made on Unix keep the file mode in the upper 16 bits of the external attributes; a
    // symbolic link mode is refused.
    if (zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK) {
      return "the issue file is refused: \"" + name + "\" is a link";
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
      return "the issue file is refused: \"" + name + "\" is encrypted";
    }
    // Folder members have passed the name, duplicate, link and encryption checks, but they add no
    // bytes and no entry.
    if (name.ends_with('/')) continue;  // a folder
    if ((stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > limits.entry_bytes) {
      return "the issue file is refused: \"" + name + "\" is larger than " + std::to_string(limits.entry_bytes) +
             " bytes";
    }
    // The running total bounds all members together: with total_bytes 1000, members of 600 and 500
    // fail at the second even when each fits entry_bytes.
    total += stat.size;
    if (total > limits.total_bytes) {
      return "the issue file is refused: its members hold more than " + std::to_string(limits.total_bytes) + " bytes";
    }
    const std::unique_ptr<zip_file_t, MemberCloser> member(zip_fopen_index(archive.get(), index, 0));
    if (!member) return "the issue file is damaged: \"" + name + "\" cannot be unpacked";
    // The buffer is sized from the stat, so the read must return exactly that many bytes and then
    // nothing more; a member that unpacks longer or shorter is refused.
    std::string content(stat.size, '\0');
    const zip_int64_t got = content.empty() ? 0 : zip_fread(member.get(), content.data(), content.size());
    char past_end = 0;
    // The checksum is compared when the member is read to its end.
    if (got != static_cast<zip_int64_t>(content.size()) || zip_fread(member.get(), &past_end, 1) != 0) {
      return "the issue file is damaged: \"" + name + "\" does not unpack to its own size and checksum";
    }
    entries.emplace(name, std::move(content));
  }
  return entries;
}

std::variant<IssueEntries, std::string> ReadIssueArchiveFile(const std::filesystem::path& path,
                                                             const ArchiveLimits& limits) {
  std::error_code error;
  // The error_code overloads keep filesystem failures from throwing; a failed file_size leaves
  // error set and skips the size gate, leaving refusal to ReadIssueArchive.
  if (!std::filesystem::is_regular_file(path, error)) return path.string() + ": no such issue file or folder";
  const auto size = std::filesystem::file_size(path, error);
  // The central directory and headers come on top of the members; a file far beyond the
  // limits is refused before it is read.
  if (!error && size > limits.total_bytes + limits.entries * 1024) {
    return path.string() + ": the issue file is refused: it is " + std::to_string(size) + " bytes; an issue is at most " +
           std::to_string(limits.total_bytes);
  }
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return path.string() + ": the issue file cannot be read";
  auto read = ReadIssueArchive(*bytes, limits);
  // Only a failure message gets the path prefix.
  if (auto* message = std::get_if<std::string>(&read)) *message = path.string() + ": " + *message;
  return read;
}

std::string WriteIssueArchive(const std::filesystem::path& path, const IssueEntries& entries) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  int code = 0;
  // ZIP_TRUNCATE starts from an empty archive even when an earlier .tmp is left.
  zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive == nullptr) return temporary.string() + ": cannot be written";
  // 1995-01-01 00:00:00 in MS-DOS form: date (year-1980)<<9 | month<<5 | day, time 0.
  constexpr zip_uint16_t kDosDate = (1995 - 1980) << 9 | 1 << 5 | 1;
  constexpr zip_uint16_t kDosTime = 0;
  // The mode sits in the upper 16 bits, where ReadIssueArchive looks for it.
  constexpr zip_uint32_t kPlainFile = (S_IFREG | 0644u) << 16;
  for (const auto& [name, bytes] : entries) {  // the map keeps names in order
    // The sources point into the strings of entries, so entries must stay unchanged until
    // zip_close writes the archive.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source == nullptr ? -1 : zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // A source that zip_file_add did not take is freed here, and the half-built archive and its
      // .tmp are dropped.
      if (source != nullptr) zip_source_free(source);
      zip_discard(archive);
      std::filesystem::remove(temporary);
      return path.string() + ": " + name + " cannot be added";
    }
    const auto at = static_cast<zip_uint64_t>(index);
    zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 9);
    zip_file_set_dostime(archive, at, kDosTime, kDosDate, 0);
    zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, kPlainFile);
  }
  // zip_close does the compressing and writing; when it fails, the archive is still open and must
  // be discarded.
  if (zip_close(archive) != 0) {
    const std::string why = zip_strerror(archive);
    zip_discard(archive);
    std::filesystem::remove(temporary);
    return path.string() + ": cannot be written: " + why;
  }
  std::filesystem::rename(temporary, path, error);
  if (error) return path.string() + ": cannot be written: " + error.message();
  // An empty string means the archive is in place.
  return {};
}

}  // namespace qv::issue
