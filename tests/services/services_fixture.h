// The services' tests: a fresh session on the headless backend for each test, with keys typed
// later as the key script writes them (Type).
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "services/machine.h"
#include "services/screen_services.h"
#include "services/services_state.h"
#include "tests/support/screen.h"
#include "tests/support/session.h"

namespace qv::test {

class ServicesTest : public ::testing::Test {
 protected:
  void Type(std::string_view script) { backend().Append(script); }
  HeadlessBackend& backend() { return session.backend(); }

  Session session;
};

}  // namespace qv::test
