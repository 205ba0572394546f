/*
 * Builds each panel as a small node tree, with the check squares and the label as children of a
 * gradient layer, and can also flatten such a tree into a texture. pictureTexture calls panel,
 * draws the result between beginWithClear and end, and lets the nodes go. The palette's pairs
 * supply the two gradient colours.
 */
#pragma once
// What the engine-extras scenes draw: labelled gradient panels with a checked corner, so that a
// bent, split or turned picture shows plainly.
#include "DemoAssets.h"

#include "orrery/nodes/CCLayerColor.h"
#include "orrery/nodes/CCLayerGradient.h"
#include "orrery/text/CCLabelTTF.h"

#include <string>

namespace ExtrasDemo {
inline Ref<CCNode> panel(CGSize size, ccColor4B from, ccColor4B to, const std::string& text,
                         float fontSize = 18) {
    Ref<CCLayerGradient> back = CCLayerGradient::layerWithColor(from, to, {1, 1});
    back->setContentSize(size);
    const float cell = size.height / 8;
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Keeping only even sums leaves 12 white squares out of 24. At height 240 a cell is
            // 30, so the checks fill the rightmost 90.
            if ((i + j) % 2) continue;
            Ref<CCLayerColor> square = CCLayerColor::layerWithColor({255, 255, 255, 255}, cell, cell);
            square->setPosition({size.width - cell * float(j + 1), cell * float(i)});
            back->addChild(square.get());
        }
    }
    // Without a label the panel is still returned, just with no text.
    if (auto label = CCLabelTTF::labelWithString(text, DemoAssets::kTrueTypeFont, fontSize)) {
        label->setPosition({size.width * 0.4f, size.height / 2});
        back->addChild(label.get());
    }
    return back.get();
}

inline const ccColor4B kPalette[][2] = {
    {{200, 40, 40, 255}, {60, 20, 120, 255}},  {{30, 140, 60, 255}, {10, 40, 90, 255}},
    {{220, 140, 20, 255}, {120, 30, 30, 255}}, {{30, 110, 200, 255}, {20, 20, 60, 255}},
    {{160, 60, 170, 255}, {30, 90, 90, 255}},  {{90, 90, 90, 255}, {20, 20, 20, 255}},
};
} // namespace ExtrasDemo

#include "orrery/extras/nodes/CCRenderTexture.h"

namespace ExtrasDemo {
// A labelled panel drawn once into a texture (held by the answer's sprite).
inline Ref<CCRenderTexture> pictureTexture(CGSize size, int colour, const std::string& text,
                                           float fontSize = 24) {
    Ref<CCRenderTexture> target = CCRenderTexture::renderTextureWithWidth(int(size.width), int(size.height));
    if (!target) return nullptr;
    // The remainder wraps large numbers, 7 taking pair 1, but colour must not be negative.
    Ref<CCNode> picture = panel(size, kPalette[colour % 6][0], kPalette[colour % 6][1], text, fontSize);
    // end is called only after a successful begin; otherwise the texture is returned without the
    // panel in it.
    if (target->beginWithClear(0, 0, 0, 0)) {
        picture->visit();
        target->end();
    }
    return target;
}
} // namespace ExtrasDemo
