/*
 * Turns points into dictionaries and back under the same two keys, and reads a colour from
 * blank-separated text. A point comes back with the digits that the writer cut off missing.
 */
#include "game/shell/utils/ConversionUtils.h"

#include <cstdlib>
#include <vector>

namespace pello {

Ref<Dictionary> Utils::cgPointMakeDictionaryRepresentation(CGPoint point) {
    // The cast to int drops what lies past two decimals, toward zero: 1.239 becomes 1.23 and
    // -1.239 becomes -1.23.
    auto cut = [](float v) { return static_cast<float>(static_cast<int>(v * 100)) / 100; };
    return Dictionary::create({{"x", cut(point.x)}, {"y", cut(point.y)}});
}

CGPoint Utils::cgPointFromDictionaryRepresentation(const Dictionary* dictionary) {
    if (!dictionary) return {0, 0};
    return {dictionary->floatForKey("x"), dictionary->floatForKey("y")};
}

void Utils::readColor(ccColor4B* color, const std::string* text) {
    if (!color || !text) return;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text->size()) {
        std::size_t blank = text->find(' ', start);
        parts.push_back(text->substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    // Parts past the third are ignored; with fewer than three the colour keeps its old value.
    if (parts.size() < 3) return;
    GLubyte* channels[3] = {&color->r, &color->g, &color->b};
    for (int i = 0; i < 3; ++i)
        *channels[i] = static_cast<GLubyte>(std::atoi(parts[i].c_str()) & 0xFF);
}

} // namespace pello
