// The window's title: the issue shown ("The Quorvane, January 9, 1995"), an issue that could not
// be opened, the screen shown ("page 9 of 19"), "paused" while the reader is, and for a few
// seconds a notice (a screenshot saved, text copied).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "machine/screen_name.h"

namespace qv::sdl {

class TitleBar {
 public:
  static constexpr char kProgramName[] = "The Quorvane";

  // `screen_name` names the screen shown; without it the title is the issue's name alone.
  explicit TitleBar(std::string issue_name = kProgramName, std::function<ScreenName()> screen_name = {})
      : issue_name_(std::move(issue_name)), screen_name_(std::move(screen_name)) {}
  void Attach(SDL_Window* window) { window_ = window; }

  // Shows `notice` after the screen's name for a few seconds from `now_ms`.
  void Notify(std::string notice, std::uint64_t now_ms);
  void SetPaused(bool paused);
  // The issue shown, from the next update on; any problem shown is cleared.
  void SetIssue(std::string issue_name);
  // An issue that could not be opened, shown after the issue's name until another one opens.
  void SetProblem(std::string problem);
  // Puts the title as it is at `now_ms` on the window (a notice gone once its time is up).
  void Update(std::uint64_t now_ms);
  // When the notice shown is to go; none while there is none.
  std::optional<std::uint64_t> NoticeEnds_ms() const { return notice_ends_ms_; }

  // The text of the title as shown.
  const std::string& text() const { return title_; }
  // The screen shown, named for a file ("page-09"); "screen" when nothing names it.
  std::string ScreenFileName() const;

 private:
  std::string issue_name_;
  std::string problem_;
  std::function<ScreenName()> screen_name_;
  SDL_Window* window_ = nullptr;
  std::string title_;  // as shown
  bool paused_ = false;
  std::string notice_;
  std::optional<std::uint64_t> notice_ends_ms_;
};

}  // namespace qv::sdl
