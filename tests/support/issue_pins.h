// Tests that pin the exact words and pictures of January 9, 1995 guard that issue's fidelity;
// they run when the reader is built with it and skip for any other issue (QV_ISSUE).
#pragma once

#include <gtest/gtest.h>

#include "services/issue_text.h"

namespace qv::test {

inline bool BuiltWithJanuary9() {
  return IssueFact(Fact::kDate) == "January 9, 1995" && IssueFact(Fact::kIssue) == "3";
}

}  // namespace qv::test

// First in a test that pins January 9's own words or pictures.
#define QV_PINS_JANUARY_9()                                    \
  if (!::qv::test::BuiltWithJanuary9()) {                      \
    GTEST_SKIP() << "pins the issue of January 9, 1995";       \
  }
