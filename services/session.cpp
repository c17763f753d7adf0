// The attachment of sessions, and the stand-in for the time none is attached.
#include "services/session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace qv {
namespace {

// Stands in until an entry point attaches a session: nothing is shown, and a wait for a key
// ends the program as a used-up key script does, so nothing can block.
class DetachedBackend final : public Backend {
 public:
  void Step(const Display&, Keyboard&) override {}
  void WaitForKey(const Display&, Keyboard&) override { throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0}; }
  void Poll(const Display&, Keyboard&) override {}
  void WaitWhilePaused(const Display&, Keyboard&) override { throw ReaderStop{ReaderStop::Kind::kScriptUsedUp, 0}; }
  void PaceDrawing(const Display&, Keyboard&, int) override {}
  void Bell() override {}
  double SecondsSinceMidnight() override { return 0; }
  void ShowFinalScreen(const Display&) override {}
};

// Each session's display counts its changes from a base of its own, so that a backend that
// shows several sessions one after the other never takes a new display for a frame it showed.
constexpr int kGenerationBits = 32;
std::uint64_t sessions_started = 0;

}  // namespace

Session::Session(Backend& backend) : Session(backend, Attachment::kAttached) {}

Session::Session(Backend& backend, Attachment attachment)
    : backend_(backend),
      keyboard_([this] { backend_.Bell(); }),
      file_read_call_(&::read),
      attachment_(attachment),
      lookups_{this, &display_, &keyboard_, &backend_, &graphics_, &services_, &page_} {
  display_.ega_palette = kDefaultEgaPalette;
  display_.generation = ++sessions_started << kGenerationBits;
  // Sessions nest: each keeps the one it was started inside.
  if (attachment_ == Attachment::kAttached) {
    outer_ = session_detail::attached != nullptr ? session_detail::attached->session : nullptr;
    session_detail::attached = &lookups_;
  }
}

Session::~Session() {
  if (attachment_ == Attachment::kAttached) {
    // Normally the innermost one ends; one that ends out of turn is taken out of the chain.
    if (session_detail::attached == &lookups_) {
      session_detail::attached = outer_ != nullptr ? &outer_->lookups_ : nullptr;
    } else {
      Session* const innermost = session_detail::attached != nullptr ? session_detail::attached->session : nullptr;
      for (Session* inner = innermost; inner != nullptr; inner = inner->outer_) {
        if (inner->outer_ == this) {
          inner->outer_ = outer_;
          break;
        }
      }
    }
  }
  // The modules' parts end newest first, before the machine they may refer to.
  while (!parts_.empty()) parts_.pop_back();
}

void* Session::Find(const void* key) const {
  const auto found = std::find_if(parts_.begin(), parts_.end(), [key](const Slot& slot) { return slot.key == key; });
  return found == parts_.end() ? nullptr : found->part.get();
}

void* Session::Keep(const void* key, Owned part) {
  parts_.push_back({key, std::move(part)});
  return parts_.back().part.get();
}

const session_detail::SessionParts& session_detail::StandInParts() {
  static DetachedBackend detached_backend;
  static Session stand_in(detached_backend, Session::Attachment::kStandIn);
  return stand_in.lookups_;
}

}  // namespace qv
