#pragma once
// The pieces that the feedback and combo labels share, and their common fade-out.
#include "foundation/Geometry.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

#include <string>

namespace pello {

class LabelPieces {
  public:
    // A TrueType label of the feedback font in a box of the given layout size (x deviceScale).
    static Ref<CCLabelTTF> textLabel(const std::string& text, CGSize layoutSize);
    // A label of `text` as large as `box` (already in pixels).
    static Ref<CCLabelTTF> glowLabel(const std::string& text, CGSize box);
    // The flare or light image; an empty sprite (logged) when the image is missing.
    static Ref<CCSprite> effectSprite(const char* image);
    // Stops the piece's actions, fades it to nothing in 0.2 s and removes it from its parent.
    static void fadeAway(CCNode* piece);
    // Adds `piece` to `parent` when it has none yet.
    static void place(CCNode* parent, CCNode* piece, int z, int tag = -1);
};

} // namespace pello
