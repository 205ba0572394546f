#pragma once
// The clean copies the game keeps of the few bundle lists a run cannot do without (the levels, their
// rule tracks, the missions, the tower designs): a damaged bundle copy is replaced by these, so the
// run still plays as shipped.
#include "foundation/objects/Dictionary.h"

#include <string>

namespace pello::BuiltInDefaults {

// The built-in copy of the bundle list `name` ("standard_w", "themeVisuals.plist": the file name,
// with or without its extension), freshly parsed; null when the game keeps no copy of it.
Ref<Dictionary> dictionary(const std::string& name);

// The bundle's enciphered table `name` (without extension), read with the table key. When the
// bundle holds it but it cannot be read, the built-in copy, with one line naming the file; null
// when the bundle has no such file (its readers say what a missing table means) or the game keeps
// no copy.
Ref<Dictionary> bundleTable(const std::string& name);

// The built-in copy of `name` in place of a bundle copy that reads but gives nothing usable
// (`why`, for the line naming the file).
Ref<Dictionary> replacingUnusable(const std::string& name, const char* why);

} // namespace pello::BuiltInDefaults
