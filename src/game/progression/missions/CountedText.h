#pragma once
// Texts that name a count read naturally for one: the localisation may give a key's singular
// form under the key followed by "_one" ("Hit %@ bullseye" beside "Hit %@ bullseyes").
#include <string>

namespace pello {

// The localised text of `key`, or of its "_one" form when `count` is one and the table has it.
std::string countedText(const std::string& key, double count);

// `format` itself, or the localised "_one" form of `key` when `count` is one and the table has it
// (for formats read once and kept).
std::string countedFormat(const std::string& format, const std::string& key, double count);

} // namespace pello
