// Where the issue check and the loader read an issue's files from: its folder on disk, or the
// entries of an issue file held in memory. Names are the issue's own, relative and with "/"
// ("facts.txt", "text/editorial.txt", "S1").
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::issue {

// An issue file's members by name, each with its bytes.
using IssueEntries = std::map<std::string, std::string, std::less<>>;

class IssueSource {
 public:
  virtual ~IssueSource() = default;
  // The whole file; nullopt when it is missing, not a regular file, or cannot be read.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  virtual bool Holds(std::string_view name) const = 0;
  // The names of the files directly in `folder` ("text"), sorted, without the folder.
  virtual std::vector<std::string> FilesIn(std::string_view folder) const = 0;
};

class FolderSource final : public IssueSource {
 public:
  explicit FolderSource(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<std::string> Read(std::string_view name) const override;
  bool Holds(std::string_view name) const override;
  std::vector<std::string> FilesIn(std::string_view folder) const override;

 private:
  std::filesystem::path folder_;
};

// Borrows the entries: they outlive the source.
class EntriesSource final : public IssueSource {
 public:
  explicit EntriesSource(const IssueEntries& entries) : entries_(entries) {}
  std::optional<std::string> Read(std::string_view name) const override;
  bool Holds(std::string_view name) const override;
  std::vector<std::string> FilesIn(std::string_view folder) const override;

 private:
  const IssueEntries& entries_;
};

}  // namespace qv::issue
