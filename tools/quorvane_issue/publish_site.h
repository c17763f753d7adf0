// The reader's web site made the home of one issue: the site the browser build made, copied with
// the issue file as `issue.qvz`, which its page opens by default and its service worker stores
// at install, so the site reads the issue offline from the first visit on.
#pragma once

#include <filesystem>
#include <string>

namespace qv::issue {

// The browser build's site: installed beside `tool` (a folder "site"), or the build's
// build/web/site beside the tool's own build (build/<dir>/tools/quorvane_issue/quorvane-issue);
// empty when there is none.
std::filesystem::path FindWebSite(const std::filesystem::path& tool);
// Whether `folder` holds the site's page, worker and what opens issue files.
bool IsWebSite(const std::filesystem::path& folder);

// Copies `site` into `out` with `issue_file` as its issue. Empty on success, else what failed.
std::string WriteWebSite(const std::filesystem::path& site, const std::filesystem::path& issue_file,
                         const std::filesystem::path& out);

}  // namespace qv::issue
