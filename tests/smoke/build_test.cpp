#include <gtest/gtest.h>

#include "shell/reader_state.h"

TEST(Build, ReaderStateStartsEmpty) {
  qv::ResetReaderState();
  EXPECT_EQ(qv::State().currentPage, 0);
}
