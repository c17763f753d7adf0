/*
 * Paths posted from any thread are queued under a mutex, and each post pushes one event of a
 * registered type. Each such event handled pops the oldest path. Until StartPostedIssues registers
 * the type, the -1 sentinel makes PostIssue drop the path.
 */
#include "frontends/sdl/posted_issues.h"

#include <deque>
#include <mutex>
#include <utility>

namespace qv::sdl {
namespace {

// One window per program: its queue outlives any thread that posts to it.
struct PostedQueue {
  std::mutex mutex;
  std::deque<std::string> paths;
  Uint32 event_type = static_cast<Uint32>(-1);
};

PostedQueue& Queue() {
  static PostedQueue queue;
  return queue;
}

}  // namespace

void StartPostedIssues() {
  const Uint32 event_type = SDL_RegisterEvents(1);
  const std::lock_guard lock(Queue().mutex);
  Queue().event_type = event_type;
}

void PostIssue(const std::string& path) {
  PostedQueue& queue = Queue();
  Uint32 event_type = 0;
  {
    const std::lock_guard lock(queue.mutex);
    // Not started yet: the path is dropped and no event is pushed.
    if (queue.event_type == static_cast<Uint32>(-1)) return;
    queue.paths.push_back(path);
    event_type = queue.event_type;
  }
  // The event is pushed after the lock is released.
  SDL_Event event{};
  event.type = event_type;
  SDL_PushEvent(&event);
}

std::optional<std::string> TakePostedIssue(const SDL_Event& event) {
  PostedQueue& queue = Queue();
  const std::lock_guard lock(queue.mutex);
  // An empty queue gives none even for the right event type.
  if (event.type != queue.event_type || queue.paths.empty()) return std::nullopt;
  std::string path = std::move(queue.paths.front());
  queue.paths.pop_front();
  return path;
}

}  // namespace qv::sdl
