#pragma once
// Whole-file reads and atomic replacement (temporary file beside the target, flush, rename), so
// a crash or a failed write never leaves a half-written file in place of a good one.
#include "foundation/objects/Value.h"

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace FileUtils {
std::optional<Data> readFile(const std::string& path);
std::optional<std::string> readTextFile(const std::string& path);
// As readFile, but a file of more than `maximumSize` bytes is refused unread (and one that grows
// beyond it while read is refused too), with a log line naming it: a file in the bundle or the
// home may be anything, of any size, and a whole-file read must not take all the memory for it.
std::optional<Data> readFile(const std::string& path, std::size_t maximumSize);
std::optional<std::string> readTextFile(const std::string& path, std::size_t maximumSize);
// The modes a written file gets: readable by all, or by its owner alone (a secret, such as a login
// token). The temporary file holds `mode` from before its first byte until the rename, so a secret
// is never readable by others, not even while it is being written.
constexpr mode_t kSharedFileMode = 0644;
constexpr mode_t kSecretFileMode = 0600;
bool writeFileAtomically(const std::string& path, const uint8_t* bytes, std::size_t size,
                         mode_t mode = kSharedFileMode);
bool writeFileAtomically(const std::string& path, const Data& bytes, mode_t mode = kSharedFileMode);
bool writeFileAtomically(const std::string& path, const std::string& text, mode_t mode = kSharedFileMode);

// Moves `path` aside to `path` + ".damaged", or ".2.damaged", ".3.damaged"... when earlier copies
// exist: an earlier copy is never replaced. Answers the new path, or empty with `error` set.
std::string moveAside(const std::string& path, std::string* error = nullptr);

// Removes the temporary files that interrupted atomic writes left in `folder` ("<name>.tmp-XXXXXX"),
// whatever their age: they are the game's own, and no second copy of the game runs on the same
// home (the program holds a lock on it first). Answers how many were removed.
int removeTemporaryFiles(const std::string& folder);

// Tests: called after the temporary file is written and before the rename; answering false
// simulates a failure at that moment (the write then fails and the old file stays).
void setBeforeRenameHookForTesting(std::function<bool(const std::string& path)> hook);
} // namespace FileUtils
