// Opening another issue in the window: a file dropped on it arrives as SDL's SDL_DROPFILE event
// (pushed here onto SDL's queue, where the system's drop puts it), and the live preview posts
// its folder from its own thread. The window asks its owner to load the issue: a sound one ends
// the reader as a close does, to start over on it; a broken one is named in the title and the
// reader goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/window/sdl_typing.h"

namespace qv::window_test {
namespace {

using std::chrono::milliseconds;

void PushDrop(const std::string& path) {
  SDL_Event event{};
  event.type = SDL_DROPFILE;
  event.drop.file = SDL_strdup(path.c_str());  // the window frees it, as it does the system's
  SDL_PushEvent(&event);
}

class WindowOpensIssue : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    sdl::WindowOptions options;
    options.issue_name = "The Quorvane, January 9, 1995";
    options.open_issue = [this](const std::string& path) {
      asked.push_back(path);
      return answer;
    };
    std::string error;
    window = sdl::SdlBackend::Create(options, error);
    ASSERT_NE(window, nullptr) << error;
  }

  // Waits for a key while `deliver` runs in another thread 100 ms into the wait; a key typed
  // later ends a wait the delivery did not end.
  void WaitWhile(const std::function<void()>& deliver) {
    std::thread other([&] {
      std::this_thread::sleep_for(milliseconds(100));
      deliver();
      std::this_thread::sleep_for(milliseconds(300));
      PushKeyPress(SDLK_x, SDL_SCANCODE_X, KMOD_NONE, "x");
    });
    window->WaitForKey(display, keyboard);
    other.join();
  }

  std::unique_ptr<sdl::SdlBackend> window;
  Display display;
  Keyboard keyboard;
  std::vector<std::string> asked;
  std::string answer;  // what loading the issue says: empty when it is sound
};

struct Delivery {
  const char* name;
  void (*deliver)(const std::string& path);
};

class WindowDelivery : public WindowOpensIssue, public testing::WithParamInterface<Delivery> {};

TEST_P(WindowDelivery, ASoundIssueEndsTheReaderToStartOverOnIt) {
  WaitWhile([] { GetParam().deliver("/tmp/quorvane-1995-01-16.qvz"); });
  EXPECT_EQ(asked, std::vector<std::string>{"/tmp/quorvane-1995-01-16.qvz"});
  EXPECT_TRUE(keyboard.close_requested());
  EXPECT_FALSE(keyboard.HasKey()) << "the wait ended at the drop, before the key";
  EXPECT_TRUE(window->TakeReopen());
  EXPECT_FALSE(window->TakeReopen()) << "taken once";
}

TEST_P(WindowDelivery, ABrokenIssueIsNamedInTheTitleAndTheReaderGoesOn) {
  answer = "quorvane-1995-01-16.qvz: the file is not a zip archive";
  WaitWhile([] { GetParam().deliver("/tmp/quorvane-1995-01-16.qvz"); });
  EXPECT_FALSE(keyboard.close_requested());
  EXPECT_FALSE(window->TakeReopen());
  EXPECT_EQ(keyboard.ReadCharacter(), 'x') << "the wait went on to the key";
  EXPECT_EQ(window->Title(), "The Quorvane, January 9, 1995 \u2014 quorvane-1995-01-16.qvz: the file is not a zip archive");
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowDelivery,
                         testing::Values(Delivery{"DroppedOnTheWindow", PushDrop},
                                         Delivery{"PostedByTheWatch", sdl::SdlBackend::PostOpen}),
                         [](const testing::TestParamInfo<Delivery>& info) { return std::string(info.param.name); });

TEST_F(WindowOpensIssue, StartingOverNamesTheNewIssueClearsTheProblemAndPressesTheWayBack) {
  answer = "facts.txt:1: no title";
  WaitWhile([] { PushDrop("/tmp/broken"); });
  (void)keyboard.ReadCharacter();
  std::vector<KeyPress> way{KeyPress::Character(' '), KeyPress::Character('a')};
  window->StartOver("The Quorvane, January 16, 1995", [&way]() -> std::optional<KeyPress> {
    if (way.empty()) return std::nullopt;
    const KeyPress key = way.front();
    way.erase(way.begin());
    return key;
  });
  EXPECT_EQ(window->Title(), "The Quorvane, January 16, 1995");
  // Each of the next waits ends at once with the next key, as if typed; then they wait again.
  window->WaitForKey(display, keyboard);
  EXPECT_EQ(keyboard.ReadCharacter(), ' ');
  window->WaitForKey(display, keyboard);
  EXPECT_EQ(keyboard.ReadCharacter(), 'a');
  WaitWhile([] {});
  EXPECT_EQ(keyboard.ReadCharacter(), 'x');
}

}  // namespace
}  // namespace qv::window_test
