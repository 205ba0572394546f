/*
 * Builds colours and converts them to dictionaries and back; a null passed to either conversion
 * gives null, not a default colour.
 */
#include "game/gameplay/support/NSColor.h"

namespace pello {

Ref<NSColor> NSColor::colorWithCalibratedRed(float red, float green, float blue, float alpha) {
    return makeAutoreleased<NSColor>(red, green, blue, alpha);
}

Ref<Dictionary> NSColor::dictionaryRepresentation(const NSColor* color) {
    if (!color) return nullptr;
    return Dictionary::create({{"r", Value(color->red_)},
                               {"g", Value(color->green_)},
                               {"b", Value(color->blue_)},
                               {"a", Value(color->alpha_)}});
}

Ref<NSColor> NSColor::colorFromDictionaryRepresentation(const Dictionary* dictionary) {
    if (!dictionary) return nullptr;
    // A dictionary with only "r" = 1 gives (1, 0, 0, 0): alpha is 0 as well when it is missing.
    return colorWithCalibratedRed(dictionary->floatForKey("r"), dictionary->floatForKey("g"),
                                  dictionary->floatForKey("b"), dictionary->floatForKey("a"));
}

} // namespace pello
