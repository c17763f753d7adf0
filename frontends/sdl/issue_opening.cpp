// Another issue opened in the window: dropped on it or posted by the live preview's watch. A
// sound one ends the reader as a close does, for the program to start it again on that issue; a
// broken one is named in the title while the reader goes on.
#include <SDL.h>

#include <utility>

#include "frontends/sdl/posted_issues.h"
#include "frontends/sdl/sdl_backend.h"

namespace qv::sdl {

void SdlBackend::PostOpen(const std::string& path) { PostIssue(path); }

void SdlBackend::OpenIssue(const std::string& path, Keyboard& keyboard) {
  if (!open_issue_ || &keyboard == &final_keyboard_) return;  // nothing to open it with, or the reader has ended
  std::string problem = open_issue_(path);
  if (problem.empty()) {
    reopen_ = true;
    keyboard.RequestClose();
    return;
  }
  title_.SetProblem(std::move(problem));
  title_.Update(SDL_GetTicks64());
}

bool SdlBackend::TakeReopen() { return std::exchange(reopen_, false); }

void SdlBackend::StartOver(std::string issue_name, std::function<std::optional<KeyPress>()> way_back) {
  title_.SetIssue(std::move(issue_name));
  way_back_ = std::move(way_back);
  break_typed_ = false;
  presenter_.Invalidate();
  title_.Update(SDL_GetTicks64());
}

}  // namespace qv::sdl
