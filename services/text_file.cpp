// File number 1: a text file of the issue read line by line, streamed through a small buffer:
// from the current directory or the issue's folder, or from the issue file's members in memory.
// Only regular files open, so a directory, device or pipe of the same name counts as missing and
// nothing can block the reader. A read error is not taken for the file's end: the
// next ReadTextLine fails, so that the page can say the file could not be read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/issue_file_place.h"
#include "services/screen_services.h"
#include "services/services_state.h"
#include "services/session.h"

namespace qv {
namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kFileEndMark = 26;  // Ctrl-Z: nothing from here on is read
// A line longer than a string can hold goes on in the next line rather than growing without
// bound. The dropped NUL bytes count too, so that every line is bounded work, however long a
// run of them the file holds.
constexpr std::size_t kMaxLineLength = 32767;
// The most a whole-file read takes in at once; what a larger file holds beyond it streams in
// through the buffer as usual.
constexpr std::size_t kMaxWholeRead = std::size_t{1} << 20;
constexpr std::size_t kKeptWholeRead = std::size_t{64} << 10;

class TextFile {
 public:
  ~TextFile() { Close(); }

  bool Open(std::string_view name) {
    Close();
    const IssueFilePlace& place = CurrentIssueFilePlace();
    if (const auto held = place.held.find(name); held != place.held.end()) {
      held_ = held->second;
      in_memory_ = true;
      return true;
    }
    const std::string path = place.folder.empty() ? std::string(name) : (place.folder / name).string();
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
    size_ = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    return true;
  }

  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    in_memory_ = false;
    held_ = {};
    begin_ = end_ = 0;
    state_ = State::kReading;
    state_when_used_up_.reset();
    // A small file read whole leaves its room for the next; a large one gives it back.
    if (buffer_.size() > kKeptWholeRead) buffer_ = std::vector<std::uint8_t>(kTextFileBufferSize);
  }

  bool IsOpen() const { return fd_ >= 0 || in_memory_; }

  // The next byte without taking it; nothing at the end of the file, at a Ctrl-Z, or once a
  // read has failed.
  std::optional<std::uint8_t> Peek() {
    if (state_ != State::kReading) return std::nullopt;
    if (begin_ == end_ && !Refill()) return std::nullopt;
    if (buffer_[begin_] == kFileEndMark) {
      state_ = State::kEnded;
      return std::nullopt;
    }
    return buffer_[begin_];
  }

  void Take() { ++begin_; }

  // A read has failed and no ReadTextLine has reported it yet.
  bool ErrorPending() const { return state_ == State::kReadError; }
  // The failure is reported: from now on the file is at its end.
  void EndAfterError() { state_ = State::kEnded; }

  // No line is left. A read that failed is not the end: something is left that could not be read.
  bool AtEnd() { return !IsOpen() || (!Peek().has_value() && !ErrorPending()); }

  // Takes every byte left in the file (up to kMaxWholeRead) in behind those still buffered,
  // in as few reads as the file's size allows, so that its lines come from memory. The end or
  // a failed read met on the way counts once the bytes before it are used up, as a refill that
  // met it would.
  void TakeInRest() {
    if (state_ != State::kReading || state_when_used_up_.has_value()) return;
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    if (in_memory_) {
      const std::size_t count = std::min(held_.size(), kMaxWholeRead);
      buffer_.resize(std::max(end_ + count, buffer_.size()));
      std::memcpy(buffer_.data() + end_, held_.data(), count);
      held_.remove_prefix(count);
      end_ += count;
      if (held_.empty()) state_when_used_up_ = State::kEnded;
      return;
    }
    // Room for a byte more than the file held when opened, so the buffer need not grow to meet
    // its end.
    buffer_.resize(std::max(buffer_.size(), std::min(end_ + size_ + 1, kMaxWholeRead)));
    while (end_ < buffer_.size()) {
      const ssize_t count = TextFileReadCall()(fd_, buffer_.data() + end_, buffer_.size() - end_);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        state_when_used_up_ = count == 0 ? State::kEnded : State::kReadError;
        return;
      }
      end_ += static_cast<std::size_t>(count);
      if (end_ == buffer_.size() && buffer_.size() < kMaxWholeRead) {
        buffer_.resize(std::min(buffer_.size() * 2, kMaxWholeRead));  // the file has grown
      }
    }
  }

  // The next line (see ReadTextLine), without a step check.
  Outcome TakeLine(std::string& line) {
    line.clear();
    std::size_t taken = 0;  // bytes of the file in this line, dropped ones included
    for (;;) {
      // Runs of ordinary bytes go in whole; the steps below shape the line at the others.
      const std::string_view plain = TakePlain(kMaxLineLength - std::min(taken, kMaxLineLength));
      line.append(plain);
      taken += plain.size();
      const std::optional<std::uint8_t> byte = Peek();
      if (!byte.has_value()) {
        if (taken > 0 && !ErrorPending()) break;  // the last line needs no line end
        // Past the end, or the read failed: a line cut by a read error is not handed out.
        line.clear();
        EndAfterError();
        return Outcome::kFileError;
      }
      if (*byte == kCarriageReturn) {
        Take();
        if (Peek() == kLineFeed) Take();  // CR LF is one line end
        break;
      }
      // A lone line feed starts the next line when a carriage return after it would not fit.
      if (taken >= kMaxLineLength || (*byte == kLineFeed && taken + 2 > kMaxLineLength)) break;
      Take();
      ++taken;
      if (*byte == kLineFeed) {
        // A line feed on its own stays in the line, and so does a carriage return right after it.
        line.push_back(static_cast<char>(kLineFeed));
        if (Peek() == kCarriageReturn) {
          Take();
          ++taken;
          line.push_back(static_cast<char>(kCarriageReturn));
        }
      } else if (*byte != 0) {
        line.push_back(static_cast<char>(*byte));
      }
    }
    return Outcome::kOk;
  }

  // Takes at most `limit` buffered bytes up to the next one that shapes lines (0, 10, 13, 26),
  // all at once; empty when the next byte is one of those or the buffer is used up.
  std::string_view TakePlain(std::size_t limit) {
    if (state_ != State::kReading) return {};
    const std::size_t stop = end_ - begin_ > limit ? begin_ + limit : end_;
    std::size_t end = begin_;
    // Eight bytes at a time while none of them is below 27, the only ones that can shape lines.
    constexpr std::uint64_t kOnes = 0x0101010101010101U;
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    for (std::uint64_t eight = 0; end + sizeof eight <= stop; end += sizeof eight) {
      std::memcpy(&eight, buffer_.data() + end, sizeof eight);
      if (((eight - kOnes * (kFileEndMark + 1)) & ~eight & kHighBits) != 0) break;  // a byte below 27
    }
    while (end < stop && IsPlain(buffer_[end])) ++end;
    const std::string_view plain(reinterpret_cast<const char*>(buffer_.data()) + begin_, end - begin_);
    begin_ = end;
    return plain;
  }

 private:
  enum class State : std::uint8_t { kReading, kEnded, kReadError };

  bool Refill() {
    // Every buffer is a step of its own: a break, Pause and the window's events act inside a
    // long read too.
    CheckBetweenSteps();
    if (state_when_used_up_.has_value()) {  // everything was taken in at once
      state_ = *state_when_used_up_;
      return false;
    }
    if (in_memory_) {
      const std::size_t count = std::min(held_.size(), kTextFileBufferSize);
      if (count == 0) {
        state_ = State::kEnded;
        return false;
      }
      std::memcpy(buffer_.data(), held_.data(), count);
      held_.remove_prefix(count);
      begin_ = 0;
      end_ = count;
      return true;
    }
    for (;;) {
      const ssize_t count = TextFileReadCall()(fd_, buffer_.data(), kTextFileBufferSize);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        state_ = count == 0 ? State::kEnded : State::kReadError;
        return false;
      }
      begin_ = 0;
      end_ = static_cast<std::size_t>(count);
      return true;
    }
  }

  static bool IsPlain(std::uint8_t byte) {
    return byte != 0 && byte != kLineFeed && byte != kCarriageReturn && byte != kFileEndMark;
  }

  int fd_ = -1;
  std::size_t size_ = 0;  // the file's size when it was opened
  bool in_memory_ = false;
  std::string_view held_;  // what is left of a file held in memory
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(kTextFileBufferSize);
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  State state_ = State::kReading;
  // Set by TakeInRest when it met the end or a failed read: what the buffer's next refill meets.
  std::optional<State> state_when_used_up_;
};

// Kept by the session, which closes it at its end.
TextFile& FileNumberOne() { return TheSession().Get<TextFile>(); }

// Names are the program's own, taken from the issue's place only.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

FileReadCall& TextFileReadCall() { return TheSession().file_read_call(); }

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
  return FileNumberOne().AtEnd();
}

Outcome ReadTextLine(std::string& line) {
  CheckBetweenSteps();
  line.clear();
  TextFile& file = FileNumberOne();
  if (!file.IsOpen()) return Outcome::kFileError;
  return file.TakeLine(line);
}

Outcome ReadRemainingTextLines(const std::function<void(std::string_view)>& take) {
  CheckBetweenSteps();
  TextFile& file = FileNumberOne();
  if (!file.IsOpen()) return Outcome::kFileError;
  file.TakeInRest();
  std::string line;
  while (!file.AtEnd()) {
    if (file.TakeLine(line) != Outcome::kOk) return Outcome::kFileError;
    take(line);
  }
  return Outcome::kOk;
}

void CloseTextFile() {
  CheckBetweenSteps();
  FileNumberOne().Close();
}

}  // namespace qv
