/*
 * Checks that resetting the reader state leaves it on page 0.
 */
#include <gtest/gtest.h>

#include "reader/reader_state.h"

TEST(Build, ReaderStateStartsEmpty) {
  qv::ResetReaderState();
  EXPECT_EQ(qv::ThePage().currentPage, 0);
}
