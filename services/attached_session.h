// The attached session's parts, reached through one pointer: the display, keyboard, backend and
// the services' and primitives' state are looked up for every pixel run and every printed cell,
// so each lookup is a load or two, inline, with no call.
#pragma once

namespace qv {

class Session;
class Backend;
class Keyboard;
struct Display;
struct GraphicsState;
struct ServicesState;
struct PageState;

namespace session_detail {

struct SessionParts {
  Session* session;
  Display* display;
  Keyboard* keyboard;
  Backend* backend;
  GraphicsState* graphics;
  ServicesState* services;
  PageState* page;
};

// The innermost attached session's parts; null while none is attached.
inline const SessionParts* attached = nullptr;

// The stand-in's parts, for the time no session is attached.
const SessionParts& StandInParts();

inline const SessionParts& Attached() { return attached != nullptr ? *attached : StandInParts(); }

}  // namespace session_detail
}  // namespace qv
