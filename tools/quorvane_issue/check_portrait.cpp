/*
 * Checks the editor's portrait, which an issue gives either as a PNG or as the reader's own column
 * format. CheckPortrait prefers the PNG: it checks only its signature and warns when both files
 * are present. Without a PNG, it reads the QVP file and hands it to CheckQvp, which measures each
 * line as one pixel column.
 */
#include "check_portrait.h"

#include <string>

#include "services/issue_files.h"

namespace qv::issue {
namespace {

const std::string kPng = "portrait.png";
constexpr std::size_t kMaxColumns = 114;  // x 526..639 of the page body
constexpr int kMaxHeight_px = 266;        // the page body below its top row
// Bytes below 60 add no height; 60 to 157 add value - 59 pixels and 158 and above add value - 157,
// so byte 62 and byte 160 each add 3.
constexpr int kFirstBrownByte = 60;
constexpr int kFirstWhiteByte = 158;

// Columns are numbered from 1 and reported by that number in the line field; a trailing \r is
// dropped so CRLF files measure the same.
void CheckQvp(const std::string& file, const std::string& bytes, Problems& problems) {
  std::size_t column = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    auto end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    ++column;
    // Reported once, at the first column past the limit, not for each further column.
    if (column == kMaxColumns + 1) {
      problems.push_back({file, column, 0, "the picture is wider than " + std::to_string(kMaxColumns) + " columns",
                          "one line a pixel column, at most " + std::to_string(kMaxColumns) +
                              " right of the editorial (tools/qvp_convert fits a picture)"});
    }
    int height_px = 0;
    for (const char ch : line) {
      const int value = static_cast<unsigned char>(ch);
      if (value == 0x1A) {
        problems.push_back({file, column, 0, "a Ctrl-Z ends the picture for the reader here",
                            "stroke bytes are 60 and above (tools/qvp_convert makes them)"});
        // The check ends at the first such byte; no later column is measured.
        return;
      }
      if (value >= kFirstWhiteByte) height_px += value - kFirstWhiteByte + 1;
      else if (value >= kFirstBrownByte) height_px += value - kFirstBrownByte + 1;
    }
    if (height_px > kMaxHeight_px) {
      problems.push_back({file, column, 0, "pixel column " + std::to_string(column) + " is " + std::to_string(height_px) + " pixels tall",
                          "the page body holds " + std::to_string(kMaxHeight_px)});
    }
  }
  // A file without bytes yields no line at all, so column stays 0.
  if (column == 0) problems.push_back({file, 0, 0, "the picture is empty", "convert one with tools/qvp_convert"});
}

}  // namespace

void CheckPortrait(const IssueSource& issue, Problems& problems) {
  const std::string qvp(kPortraitFileName);
  const bool has_png = issue.Holds(kPng);
  if (has_png) {
    const auto bytes = issue.Read(kPng);
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    if (!bytes || !bytes->starts_with(kSignature)) {
      problems.push_back({kPng, 0, 0, "this is not a PNG picture", "a PNG, any size: the build fits it into the portrait's place"});
    }
    if (issue.Holds(qvp)) {
      problems.push_back({qvp, 0, 0, "both " + qvp + " and " + kPng + " are given; the build uses " + kPng,
                          "keep one of them", Severity::kWarning});
    }
    // With a PNG present, the QVP file is not measured.
    return;
  }
  const auto bytes = issue.Read(qvp);
  if (!bytes) {
    problems.push_back({qvp, 0, 0, "the editor's portrait is missing",
                        "give " + kPng + " (the build converts it) or " + qvp});
    return;
  }
  CheckQvp(qvp, *bytes, problems);
}

}  // namespace qv::issue
