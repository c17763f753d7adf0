// `quorvane-issue publish`: an issue made ready for its readers in one command, with the
// programs already built (no compiler): its issue file and its album.
#pragma once

#include <filesystem>
#include <string>

namespace qv::issue {

// "quorvane-1995-01-16.qvz" for the folder issues/1995-01-16 (a trailing slash or not).
std::string IssueFileName(const std::filesystem::path& issue);

// Writes OUT/<name>.qvz (the checked folder packed), OUT/album/ (quorvane-album run on that
// file, found beside `tool`: installed together, or in the build's tools folder) and OUT/web/
// (the browser build's site with the issue as its default, publish_site.h: `site`, or when
// empty the one found beside `tool`). Empty on
// success, else one line naming what failed; `written` lists what was made, for the summary.
std::string PublishIssue(const std::filesystem::path& issue, const std::filesystem::path& out,
                         const std::filesystem::path& tool, const std::filesystem::path& site, std::string& written);

}  // namespace qv::issue
