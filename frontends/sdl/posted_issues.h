// Issues handed to the window from other threads (the live preview's watch): each is queued
// with an SDL event that wakes the window's wait, and taken when the window handles that event.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace qv::sdl {

// Registers the event that carries posted issues; called once SDL's video has started. Before
// that, posts are dropped: there is no window to open them in.
void StartPostedIssues();

// Queues `path` and wakes the window; from any thread.
void PostIssue(const std::string& path);

// The path a posted-issue event carries (the oldest queued); none for any other event.
std::optional<std::string> TakePostedIssue(const SDL_Event& event);

}  // namespace qv::sdl
