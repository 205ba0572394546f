#pragma once
// Labels measured to their text, and blocks of centred lines.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"

#include <string>

class CCLabelTTF;
class CCNode;

namespace pello::Utils {

Ref<CCLabelTTF> labelTTFWithString(const std::string* text, CGSize size, int lineBreakMode,
                                   int horizontalAlignment, const std::string& fontName, float fontSize);
Ref<CCNode> makeSimpleString(const std::string& text, const std::string& fontName, float size);

} // namespace pello::Utils
