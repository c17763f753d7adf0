// Sessions in one process: a session started inside another has state of its own, from the
// machine up to the puzzles, and the one around it is attached again, as it was, at its end.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#include "art/graphics.h"
#include "frontends/headless/headless_backend.h"
#include "puzzles/crossword/crossword_data.h"
#include "puzzles/numbergrid/grid_state.h"
#include "reader/reader_state.h"
#include "services/key_prompt.h"
#include "services/machine.h"
#include "services/screen_services.h"
#include "services/session.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/session.h"

namespace qv {
namespace {

// What a session shows and where its services stand, to see that nothing of it changed.
struct Seen {
  explicit Seen(const Display& display)
      : screen(display.screen),
        pixels(display.pixels),
        cells(display.cells),
        printed(display.printed),
        palette(display.ega_palette),
        generation(display.generation),
        cursor(GetTextCursor()),
        viewport{Graphics().left, Graphics().top, Graphics().right, Graphics().bottom},
        pen{Graphics().pen_x, Graphics().pen_y},
        page(ThePage().currentPage),
        section(ThePage().currentSection),
        quit(State().quitRequested),
        index_seen(State().indexSeen),
        prompt(CurrentKeyPrompt()) {}
  bool operator==(const Seen&) const = default;

  Screen screen;
  std::vector<std::uint8_t> pixels;
  decltype(Display::cells) cells;
  decltype(Display::printed) printed;
  decltype(Display::ega_palette) palette;
  std::uint64_t generation;
  TextPosition cursor;
  std::array<int, 4> viewport;
  std::array<int, 2> pen;
  std::int16_t page, section, quit, index_seen;
  KeyPrompt prompt;
};

// Draws, prints and moves the reader on in the attached session, so that every part of it
// differs from program start.
void LeaveATrace(std::int16_t page) {
  test::ShowFramedReadingScreen();
  SetViewport(10, 50, 300, 200);
  DrawLine(IntPoint{20, 60}, IntPoint{250, 180}, 12);
  SetTextCursor(20, 5);
  PrintText("trace");
  ThePage().currentPage = page;
  ThePage().currentSection = 2;
  State().quitRequested = 1;
  State().indexSeen = 1;
}

TEST(Sessions, AnInnerSessionStartsFreshAndLeavesTheOuterAsItWas) {
  test::Session outer("k");
  LeaveATrace(5);
  TheKeyboard().Press(KeyPress::Character('q'));
  const KeyPromptScope asking(KeyPrompt::kCrossword);
  const Seen before(TheDisplay());
  {
    HeadlessBackend off_screen;
    const Session inner(off_screen);
    EXPECT_EQ(&TheBackend(), &off_screen);
    EXPECT_EQ(TheDisplay().screen, Screen::kText);
    EXPECT_FALSE(TheKeyboard().HasKey());
    EXPECT_EQ(GetTextCursor(), (TextPosition{1, 1}));
    EXPECT_EQ(Graphics().left, 0);
    EXPECT_EQ(ThePage().currentPage, 0);
    EXPECT_EQ(State().quitRequested, 0);
    EXPECT_EQ(CurrentKeyPrompt(), KeyPrompt::kReading);
    LeaveATrace(9);
    SetScreenMode(Screen::kVga480);
  }
  EXPECT_EQ(&TheBackend(), &outer.backend());
  EXPECT_TRUE(Seen(TheDisplay()) == before);
  EXPECT_EQ(ReadKey(), 'q');  // the outer keyboard kept its key
  EXPECT_EQ(ReadKey(), 'k');  // and its backend its script
}

TEST(Sessions, PuzzleStatesAndTheRandomSourceBelongToTheSession) {
  std::array<double, 2> draws{};
  {
    test::Session reference;
    draws = {RandomUnit(), RandomUnit()};
  }
  test::Session outer;
  GridAnswer(1) = 7;
  Crossword().acrossIndex = 4;
  EXPECT_EQ(RandomUnit(), draws[0]);
  {
    HeadlessBackend off_screen;
    const Session inner(off_screen);
    EXPECT_EQ(GridAnswer(1), 0);
    EXPECT_EQ(Crossword().acrossIndex, 0);
    EXPECT_EQ(RandomUnit(), draws[0]);  // a source of its own, from the same start
    RandomUnit();
    GridAnswer(1) = 3;
  }
  EXPECT_EQ(GridAnswer(1), 7);
  EXPECT_EQ(Crossword().acrossIndex, 4);
  EXPECT_EQ(RandomUnit(), draws[1]);
}

TEST(Sessions, FileNumberOneIsEachSessionsOwnAndClosesWithIt) {
  const test::ScratchDirectory scratch("qv-sessions");
  scratch.Write("OUTER", "one\r\ntwo\r\n");
  scratch.Write("INNER", "inner\r\n");
  const test::CurrentDirectory in_scratch(scratch.path());
  const auto open_files = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{});
  };
  test::Session outer;
  ASSERT_EQ(OpenTextFile("OUTER"), Outcome::kOk);
  std::string line;
  ASSERT_EQ(ReadTextLine(line), Outcome::kOk);
  const auto files_before = open_files();
  {
    HeadlessBackend off_screen;
    const Session inner(off_screen);
    ASSERT_EQ(OpenTextFile("INNER"), Outcome::kOk);
    ASSERT_EQ(ReadTextLine(line), Outcome::kOk);
    EXPECT_EQ(line, "inner");
  }
  EXPECT_EQ(open_files(), files_before) << "the inner session's file is closed at its end";
  ASSERT_EQ(ReadTextLine(line), Outcome::kOk);
  EXPECT_EQ(line, "two");
}

TEST(Sessions, OneEndingOutOfTurnLeavesNoBackendBehind) {
  HeadlessBackend first_backend;
  HeadlessBackend second_backend{"x"};
  std::optional<Session> first(std::in_place, first_backend);
  std::optional<Session> second(std::in_place, second_backend);
  first.reset();
  EXPECT_EQ(&TheBackend(), &second_backend);
  second.reset();
  // No session is left: the stand-in ends a wait as a used-up key script does.
  EXPECT_NE(&TheBackend(), &first_backend);
  EXPECT_NE(&TheBackend(), &second_backend);
  EXPECT_THROW(ReadKey(), ReaderStop);
}

}  // namespace
}  // namespace qv
