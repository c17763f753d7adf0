// A new issue's folder from an earlier one: every file copied, the facts moved on to the next
// Monday with the next issue and puzzle numbers, each text file headed by its place's limits,
// and the clue files listing every slot's number, length and current answer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv::issue {

// "January 9, 1995" -> the date a week on, "January 16, 1995"; nullopt when it is not written so.
std::optional<std::string> NextWeeksDate(const std::string& date);
// The survey's deadline for an issue of `date`: the Thursday after it, "Thursday, Jan. 19".
std::optional<std::string> SurveyDeadline(const std::string& date);

// Makes `to` (which must not exist, or be empty) from `from`. Returns "" or what went wrong.
std::string MakeNewIssue(const std::filesystem::path& from, const std::filesystem::path& to);

// The issue folder a new one starts from: the latest dated folder (YYYY-MM-DD) beside `to`
// that holds facts.txt; empty when there is none.
std::filesystem::path LatestIssueBeside(const std::filesystem::path& to);

}  // namespace qv::issue
