/*
 * Measures and draws text as a stack of labels, one per line. initFromData makes throwaway labels
 * to find the size of the block, and renderTo makes them again under a holder node, which is what
 * the caller gets back. Both loops must treat lines alike, or the drawn block no longer fits the
 * measured one.
 */
#include "game/ui/messagebox/content/ContentTTTextDescription.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCLabelTTF.h"

#include <algorithm>

namespace pello {

bool ContentTTTextDescription::initFromData(const Dictionary* data) {
    ContentDescription::initFromData(data);
    if (!readText(data)) {
        logLine("ContentTTTextDescription -initFromData : could not read text tag for the content");
        return false;
    }
    if (!data->valueForKey("font").string() || data->valueForKey("fontSize").isNil()) {
        logLine("ContentTTTextDescription -initFromData : could not read content");
        return false;
    }
    font_ = Manager::sharedManager()->getRealFontName(data->stringForKey("font"));
    fontSize_ = data->floatForKey("fontSize") * deviceScale;
    minSize_ = CGSizeZero;
    for (const std::string& line : textLines_) {
        Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(line, font_, fontSize_);
        if (!label) continue;
        // Heights add up and the widest line sets the width: lines of 80 by 20 and 120 by 20 give
        // 120 by 40.
        minSize_.height += label->contentSize().height;
        minSize_.width = std::max(minSize_.width, label->contentSize().width);
    }
    mergeMinSizeAndOffset();
    return true;
}

Ref<CCNode> ContentTTTextDescription::renderTo(CGRect rect, CCNode* parent) {
    Ref<CCNode> holder = CCNode::node();
    holder->setTag(tag_);
    // The holder sits at the top edge of the centred block, not at its middle. With no offset, an
    // origin.y of 100, a height of 60 and a text height of 40 give 100 - 30 + 20 = 90, and the
    // lines fill 90 down to 50.
    holder->setPosition(CGPointMake(rect.origin.x + rect.size.width / 2,
                                    rect.origin.y - rect.size.height / 2 + minSize_.height / 2));
    if (parent) parent->addChild(holder);
    float above = 0;
    for (const std::string& line : textLines_) {
        Ref<CCLabelTTF> label = CCLabelTTF::labelWithString(line, font_, fontSize_);
        if (!label) continue;
        // Anchored at its top centre, so each label hangs below the heights summed in above.
        label->setAnchorPoint(CGPointMake(0.5f, 1));
        label->setColor(normalColor_);
        label->setPosition(CGPointMake(0, -above));
        holder->addChild(label);
        above += label->contentSize().height;
    }
    return holder;
}

void ContentTTTextDescription::setColor(CCNode* node, ccColor3B color) {
    // A holder without labels may have no child list at all.
    if (!node || !node->children()) return;
    for (Object* child : *node->children())
        if (auto* label = dynamic_cast<CCLabelTTF*>(child)) label->setColor(color);
}

} // namespace pello
