// Writing a whole output file so that a failure never costs what was there before.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Whether a file was written, and if not, why, in the system's own words ("No space left on
// device").
struct WriteOutcome {
  std::string error;  // empty when written
  explicit operator bool() const { return error.empty(); }
};

// Writes `bytes` as the whole content of `path`:
// - A regular file, or a name not yet taken, is written to a temporary file in the same folder,
//   flushed to the disk and renamed into place: the old file stays whole until the new one is
//   complete, and a failed write leaves it untouched and no temporary file behind. A replaced
//   file keeps its permissions; a symbolic link stays a link and the file it points to is
//   replaced; a link that points nowhere is refused. (Like every such replacement, it parts a
//   file with further hard links from them.)
// - A name for this program's own standard output or error (/dev/stdout, or the file the
//   output is redirected to) is written through that stream, so that it lands in order with
//   what else the program writes there.
// - Anything else that exists (a device such as /dev/null, a pipe) is written directly, never
//   created, truncated, replaced or removed.
// A file larger than the file-size limit fails with "File too large" instead of ending the
// program, and the termination signals wait while a temporary file exists.
WriteOutcome WriteFileSafely(const std::string& path, std::string_view bytes);

// Writes `bytes` as a new file at `path`, the way WriteFileSafely writes a name not yet taken,
// but never in place of anything: a name that is taken, or is taken while the file is being
// written, fails with "File exists" and is left as it was.
WriteOutcome WriteNewFileSafely(const std::string& path, std::string_view bytes);

}  // namespace qv
