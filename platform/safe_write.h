// Files written whole or not at all. The bytes go to a new file beside the target, reach the
// disk, and only then take the target's name: whoever opens the target sees the old file or
// the new one, never a part of one, and a failure leaves no stray file behind.
#pragma once

#include <string>
#include <string_view>

namespace qv {

enum class Replace : bool { kNo, kYes };

// Writes `bytes` to `path` (mode 0666 less the umask). With Replace::kNo an existing file of
// that name is kept and the write fails. On failure returns false with `error` saying why in
// a few words ("Permission denied", "No space left on device") and errno set (EEXIST, ...).
bool WriteFileSafely(const std::string& path, std::string_view bytes, Replace replace, std::string& error);

}  // namespace qv
