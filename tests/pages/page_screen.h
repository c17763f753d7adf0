// Test helpers for the pages: the reading screen with its frame on a headless session,
// run in a scratch directory that holds the data files a test writes, and readers of what the
// screen shows (printed text by cell, attributes by pixel).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/headless/headless_backend.h"
#include "services/machine.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "services/page_contract.h"
#include "services/screen_services.h"
#include "tests/printed_text.h"

namespace qv::test {

inline constexpr int kBodyTop_px = 40;
inline constexpr int kCellWidth_px = 8;
inline constexpr int kCellHeight_px = 14;

class PageScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_directory_ = std::filesystem::current_path();
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    directory_ = std::filesystem::temp_directory_path() /
                 ("qv_pages_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    std::filesystem::current_path(directory_);

    StartReadingScreen();
  }

  // A fresh session on backend_ showing the reading screen with its frame.
  void StartReadingScreen() {
    StartReaderSession(backend_);
    SetScreenMode(Screen::kEga350);
    SetPaletteEntry(0, 9);
    DrawPageFrame();
  }

  void TearDown() override {
    std::filesystem::current_path(previous_directory_);
    std::filesystem::remove_all(directory_);
  }

  // A data file of the current directory with exactly these bytes.
  static void WriteFile(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // What was printed into `count` cells from (row, column); a cell never printed shows as '.'.
  static std::string PrintedAt(int row, int column, int count) { return PrintedText(row, column, count); }
  // As PrintedAt, with the unprinted cells at the end dropped.
  static std::string PrintedUpTo(int row, int column, int count) {
    while (count > 0 && TheDisplay().printed[(row - 1) * kTextColumns + column - 2 + count] == 0) {
      --count;
    }
    return PrintedAt(row, column, count);
  }
  static std::string PrintedRow(int row) { return PrintedUpTo(row, 1, kTextColumns); }

  static int Pixel(int x, int y) { return TheDisplay().Pixel(x, y); }

  // The attributes other than the background 0 inside one character cell.
  static std::set<int> InksOfCell(int row, int column) {
    std::set<int> inks;
    for (int y = (row - 1) * kCellHeight_px; y < row * kCellHeight_px; ++y) {
      for (int x = (column - 1) * kCellWidth_px; x < column * kCellWidth_px; ++x) {
        if (Pixel(x, y) != 0) inks.insert(Pixel(x, y));
      }
    }
    return inks;
  }

  // How many pixels of the screen rectangle (inclusive) have the attribute.
  static int CountOf(int attribute, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) count += Pixel(x, y) == attribute ? 1 : 0;
    }
    return count;
  }

  HeadlessBackend backend_;

 private:
  std::filesystem::path previous_directory_;
  std::filesystem::path directory_;
};

}  // namespace qv::test
