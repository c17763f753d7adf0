// Read failures and read accounting for file number 1: while an InjectedReads lives, the file
// service reads through it, which counts the bytes handed out and fails with EIO (as a bad disk
// sector does) once a set number of bytes has been read.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>

#include "services/services_state.h"

namespace qv::test {

class InjectedReads {
 public:
  static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

  explicit InjectedReads(std::size_t fail_after_bytes = kNever) : previous_(TextFileReadCall()) {
    fail_after_ = fail_after_bytes;
    bytes_read_ = 0;
    TextFileReadCall() = &Read;
  }
  ~InjectedReads() { TextFileReadCall() = previous_; }
  InjectedReads(const InjectedReads&) = delete;
  InjectedReads& operator=(const InjectedReads&) = delete;

  // Bytes of the file handed to the service so far.
  static std::size_t bytes_read() { return bytes_read_; }

 private:
  static ssize_t Read(int fd, void* buffer, std::size_t count) {
    if (bytes_read_ >= fail_after_) {
      errno = EIO;
      return -1;
    }
    const ssize_t got = ::read(fd, buffer, std::min(count, fail_after_ - bytes_read_));
    if (got > 0) bytes_read_ += static_cast<std::size_t>(got);
    return got;
  }

  FileReadCall previous_;
  static inline std::size_t fail_after_ = kNever;
  static inline std::size_t bytes_read_ = 0;
};

}  // namespace qv::test
