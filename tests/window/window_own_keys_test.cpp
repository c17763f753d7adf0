// The window's own keys, in its real SDL code under the dummy video driver: F12 saves what the
// window shows as the picture the snapshot tool makes of the same screen, Ctrl+Shift+C puts the
// screen's words on the clipboard, and neither reaches the reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "machine/display.h"
#include "machine/keyboard.h"
#include "screen_files/image_io.h"
#include "screen_out/monitor_picture.h"
#include "screen_out/screen_text.h"
#include "services/machine.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/session.h"
#include "tests/window/sdl_typing.h"

namespace qv::window_test {
namespace {

class WindowOwnKeys : public testing::Test {
 protected:
  // The screen the snapshot tool shows after `keys`, from the issue's own files; then a window
  // whose home is a scratch folder, so its pictures go there.
  void SetUp() override {
    {
      const test::CurrentDirectory in_issue(QV_ISSUE_FILES_DIR);
      test::Session session("xyD+");  // page 9: the story and the panel beside it
      session.RunWholeReader();
      shown_ = TheDisplay();
    }
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"}) {
      if (const char* value = std::getenv(name)) saved_environment_.emplace_back(name, value);
      else saved_environment_.emplace_back(name, std::nullopt);
    }
    setenv("HOME", home_.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_.path() / "config").c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    window_ = DummyWindow();
  }

  void TearDown() override {
    window_.reset();
    for (const auto& [name, value] : saved_environment_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }

  // The window waits for a key while `events` arrive, then a "+" that ends the wait; the keys
  // the reader got are returned.
  std::string KeysWhileWaiting(EventBatch events) {
    AddKeyPress(events, '+', SDL_SCANCODE_KP_PLUS, KMOD_NONE, "+");
    std::thread typist([events = std::move(events)]() mutable {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      Push(std::move(events));
    });
    window_->WaitForKey(shown_, keyboard_);
    typist.join();
    std::string read;
    while (keyboard_.HasKey()) read += static_cast<char>(keyboard_.ReadCharacter());
    return read;
  }

  test::ScratchDirectory home_{"qv-window-home"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_environment_;
  Display shown_;
  Keyboard keyboard_;
  std::unique_ptr<sdl::SdlBackend> window_;
};

TEST_F(WindowOwnKeys, F12SavesThePictureTheSnapshotToolMakesOfTheSameScreen) {
  EventBatch events;
  AddKeyPress(events, SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, "");
  EXPECT_EQ(KeysWhileWaiting(std::move(events)), "+");
  const std::filesystem::path saved = window_->last_screenshot();
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.parent_path(), home_.path() / "Pictures");
  EXPECT_EQ(ReadPng(saved.string()), MonitorPicture(shown_));
}

TEST_F(WindowOwnKeys, CtrlShiftCCopiesTheScreensWords) {
  EventBatch events;
  AddKeyPress(events, 'c', SDL_SCANCODE_C, KMOD_LCTRL | KMOD_LSHIFT, "");
  EXPECT_EQ(KeysWhileWaiting(std::move(events)), "+");
  char* copied = SDL_GetClipboardText();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(std::string(copied), ScreenText(shown_));
  EXPECT_NE(std::string(copied).find("more..."), std::string::npos);
  SDL_free(copied);
  EXPECT_EQ(window_->Title(), "The Quorvane \u2014 text copied: paste it before closing the reader");
}

}  // namespace
}  // namespace qv::window_test
