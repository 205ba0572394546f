/*
 * Turns a dictionary's "text" or "multiline" entry into lines formatted by the content provider.
 * The provider is fetched from the shared description cache at each reading, so it has to be set
 * there beforehand. A string under "text" wins, and "multiline" is then ignored.
 */
#include "game/ui/messagebox/content/ContentTextDescription.h"

#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"

namespace pello {

namespace {
std::vector<std::string> linesOf(const Dictionary* data, int tag) {
    ContentProviderProtocol* provider =
        MessageBoxDescriptionCache::sharedMessageBoxDescriptionCache()->contentProvider();
    std::vector<std::string> lines;
    if (const std::string* text = data->valueForKey("text").string()) {
        lines.push_back(provider->stringContentFormat(*text, tag));
    } else if (Array* multiline = data->arrayForKey("multiline")) {
        // Entries that are not strings are skipped, so there can be fewer lines than entries.
        for (const Value& line : *multiline)
            if (const std::string* lineText = line.string())
                lines.push_back(provider->stringContentFormat(*lineText, tag));
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\n";
        text += lines[i];
    }
    return text;
}
} // namespace

std::string ContentTextDescription::readText(const Dictionary* data, int tag) {
    return joined(linesOf(data, tag));
}

bool ContentTextDescription::readText(const Dictionary* data) {
    textLines_ = linesOf(data, tag_);
    text_ = joined(textLines_);
    // Counts lines, not characters: a single empty string still passes as text.
    return !textLines_.empty();
}

} // namespace pello
