// One running reader: its display, keyboard and backend, the state the services and the
// primitives share, and a slot for the state of every module above the services. A session is
// attached while it lives: the services and every routine above them work on the attached one
// (TheSession), and its end attaches the session that was attached before it. So a second
// session (an off-screen render) can run inside another and leave it as it was, and nothing
// keeps a backend past the session that uses it. Sessions start, run and end on one thread.
#pragma once

#include <memory>
#include <vector>

#include "machine/backend.h"
#include "machine/display.h"
#include "machine/keyboard.h"
#include "services/attached_session.h"
#include "services/graphics_state.h"
#include "services/key_prompt.h"
#include "services/page_contract.h"
#include "services/services_state.h"

namespace qv {

namespace session_detail {
// One object per part type; its address tells the parts of a session apart.
template <class Part>
inline constexpr char kPartKey = 0;
}  // namespace session_detail

class Session {
 public:
  // A fresh session on `backend` (display in text mode, empty keyboard, graphics state, text
  // services, no open file, no page shown), attached until it ends. `backend` must outlive it.
  explicit Session(Backend& backend);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Display& display() { return display_; }
  Keyboard& keyboard() { return keyboard_; }
  Backend& backend() { return backend_; }
  GraphicsState& graphics() { return graphics_; }
  ServicesState& services() { return services_; }
  PageState& page() { return page_; }
  FileReadCall& file_read_call() { return file_read_call_; }
  KeyPrompt& key_prompt() { return key_prompt_; }

  // The state a module keeps for this session, made on the module's first use of it and ended
  // with the session. The module owns the type; the session only keeps it, so the layers
  // above keep their state here without this layer knowing of them.
  template <class Part>
  Part& Get() {
    const void* key = &session_detail::kPartKey<Part>;
    if (void* found = Find(key)) return *static_cast<Part*>(found);
    return *static_cast<Part*>(Keep(key, Owned(new Part(), [](void* part) { delete static_cast<Part*>(part); })));
  }

 private:
  enum class Attachment : std::uint8_t { kAttached, kStandIn };
  using Owned = std::unique_ptr<void, void (*)(void*)>;
  struct Slot {
    const void* key;
    Owned part;
  };

  Session(Backend& backend, Attachment attachment);
  void* Find(const void* key) const;
  void* Keep(const void* key, Owned part);

  friend const session_detail::SessionParts& session_detail::StandInParts();

  Backend& backend_;
  Display display_;
  Keyboard keyboard_;
  GraphicsState graphics_;
  ServicesState services_;
  PageState page_;
  FileReadCall file_read_call_;
  KeyPrompt key_prompt_ = KeyPrompt::kReading;
  std::vector<Slot> parts_;
  Attachment attachment_;
  Session* outer_ = nullptr;  // the session attached before this one
  session_detail::SessionParts lookups_;  // what the accessors reach while this one is attached
};

// The attached session; while none is, a stand-in on which nothing is shown and a wait for a
// key ends the program as a used-up key script does, so nothing can block.
inline Session& TheSession() { return *session_detail::Attached().session; }

}  // namespace qv
