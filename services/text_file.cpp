// File number 1: a text file of the current directory read line by line, streamed through a
// small buffer. Only regular files open, so a directory, device or pipe of the same name counts
// as missing and nothing can block the reader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>

#include "services/screen_services.h"
#include "services/services_state.h"

namespace qv {
namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kFileEndMark = 26;  // Ctrl-Z: nothing from here on is read
// A line longer than a string can hold goes on in the next line rather than growing without
// bound.
constexpr std::size_t kMaxLineLength = 32767;

class TextFile {
 public:
  ~TextFile() { Close(); }

  bool Open(std::string_view name) {
    Close();
    const std::string path(name);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // Non-blocking, and checked again once open, in case the name changed hands meanwhile.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      close(fd);
      return false;
    }
    fd_ = fd;
    return true;
  }

  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    begin_ = end_ = 0;
    ended_ = false;
  }

  bool IsOpen() const { return fd_ >= 0; }

  // The next byte without taking it; nothing at the end of the file or at a Ctrl-Z.
  std::optional<std::uint8_t> Peek() {
    if (ended_) return std::nullopt;
    if (begin_ == end_ && !Refill()) {
      ended_ = true;
      return std::nullopt;
    }
    if (buffer_[begin_] == kFileEndMark) {
      ended_ = true;
      return std::nullopt;
    }
    return buffer_[begin_];
  }

  void Take() { ++begin_; }

 private:
  bool Refill() {
    for (;;) {
      const ssize_t count = read(fd_, buffer_.data(), buffer_.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;  // the end, or a read error: the file ends here
      begin_ = 0;
      end_ = static_cast<std::size_t>(count);
      return true;
    }
  }

  int fd_ = -1;
  std::array<std::uint8_t, 4096> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

TextFile& FileNumberOne() {
  static TextFile file;
  return file;
}

// Names are the program's own, taken from the current directory only.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

void ForgetTextFile() { FileNumberOne().Close(); }

Outcome OpenTextFile(std::string_view name) {
  CheckBetweenSteps();
  TextFile& file = FileNumberOne();
  file.Close();
  if (!IsPlainName(name) || !file.Open(name)) return Outcome::kFileError;
  return Outcome::kOk;
}

bool AtFileEnd() {
  CheckBetweenSteps();
  TextFile& file = FileNumberOne();
  return !file.IsOpen() || !file.Peek().has_value();
}

Outcome ReadTextLine(std::string& line) {
  CheckBetweenSteps();
  line.clear();
  TextFile& file = FileNumberOne();
  if (!file.IsOpen() || !file.Peek().has_value()) return Outcome::kFileError;
  for (;;) {
    const std::optional<std::uint8_t> byte = file.Peek();
    if (!byte.has_value()) break;
    if (*byte == kCarriageReturn) {
      file.Take();
      if (file.Peek() == kLineFeed) file.Take();  // CR LF is one line end
      break;
    }
    if (line.size() >= kMaxLineLength) break;
    file.Take();
    if (*byte == kLineFeed) {
      // A line feed on its own stays in the line, and so does a carriage return right after it.
      line.push_back(static_cast<char>(kLineFeed));
      if (file.Peek() == kCarriageReturn) {
        file.Take();
        line.push_back(static_cast<char>(kCarriageReturn));
      }
    } else if (*byte != 0) {
      line.push_back(static_cast<char>(*byte));
    }
  }
  return Outcome::kOk;
}

void CloseTextFile() {
  CheckBetweenSteps();
  FileNumberOne().Close();
}

}  // namespace qv
