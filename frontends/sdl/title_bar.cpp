/*
 * Builds the title from the issue name, any problem, the screen's words, a paused mark and a timed
 * notice, each joined by a dash. The text goes to the window only when it changed. Notify updates
 * at once; the setters show at the next Update.
 */
#include "frontends/sdl/title_bar.h"

#include <utility>

namespace qv::sdl {
namespace {

constexpr std::uint64_t kNotice_ms = 4000;  // how long the title tells of a screenshot or copy
constexpr char kDash[] = " \u2014 ";

}  // namespace

void TitleBar::Notify(std::string notice, std::uint64_t now_ms) {
  notice_ = std::move(notice);
  // A notice given at 1000 ms lasts until 5000 ms.
  notice_ends_ms_ = now_ms + kNotice_ms;
  Update(now_ms);
}

void TitleBar::SetPaused(bool paused) {
  paused_ = paused;
}

void TitleBar::SetIssue(std::string issue_name) {
  issue_name_ = std::move(issue_name);
  problem_.clear();
}

void TitleBar::SetProblem(std::string problem) { problem_ = std::move(problem); }

void TitleBar::Update(std::uint64_t now_ms) {
  // A notice whose time is up is dropped before the title is built.
  if (notice_ends_ms_ && now_ms >= *notice_ends_ms_) {
    notice_.clear();
    notice_ends_ms_.reset();
  }
  std::string title = issue_name_;
  if (!problem_.empty()) title += kDash + problem_;
  const std::string words = screen_name_ ? screen_name_().words : "";
  if (!words.empty()) title += kDash + words;
  if (paused_) title += " (paused: press Pause)";
  if (!notice_.empty()) title += kDash + notice_;
  // Update runs on every event pump, so an unchanged title skips the SDL call.
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(window_, title_.c_str());
}

std::string TitleBar::ScreenFileName() const { return screen_name_ ? screen_name_().file : "screen"; }

}  // namespace qv::sdl
