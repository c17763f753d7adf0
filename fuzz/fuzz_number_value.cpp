// Any bytes as a number's text, and as keys typed into the entry line ending with Enter.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/headless_backend.h"
#include "machine/backend.h"
#include "machine/keyboard.h"
#include "machine/screen_geometry.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"

namespace {

void CheckNumber(std::string_view text) {
  const double value = qv::NumberValue(text);
  std::int16_t integer = 0;
  if (qv::ConvertToInteger(value, integer) == qv::Outcome::kOk) {
    if (std::isnan(value) || std::fabs(value - integer) > 0.5) std::abort();
  } else if (value > -32768.5 && value < 32767.5) {
    std::abort();  // in range, yet refused
  }
}

void TypeEntry(const std::uint8_t* data, std::size_t size) {
  std::vector<qv::KeyPress> keys;
  keys.reserve(size + 1);
  for (std::size_t i = 0; i < size; ++i) keys.push_back(qv::KeyPress::Character(data[i]));
  keys.push_back(qv::KeyPress::Character('\r'));
  qv::HeadlessBackend backend(std::move(keys));
  const qv::Session session(backend);
  qv::SetScreenMode(qv::Screen::kEga350);
  try {
    const std::string entry = qv::ReadEntry();
    if (entry.size() > 255) std::abort();
    CheckNumber(entry);
  } catch (const qv::ReaderStop&) {
    // The keys ran out before an entry without a comma was complete.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckNumber(std::string_view(reinterpret_cast<const char*>(data), size));
  TypeEntry(data, size);
  return 0;
}
