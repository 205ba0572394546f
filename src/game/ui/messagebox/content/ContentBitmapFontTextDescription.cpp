/*
 * Measures the joined text as a single label when the description is read, so the layout knows its
 * minimum size before drawing. Rendering makes a fresh label from the stored text and font path.
 */
#include "game/ui/messagebox/content/ContentBitmapFontTextDescription.h"

#include "foundation/Log.h"
#include "game/shell/resources/CustomBundle.h"
#include "orrery/text/CCLabelBMFont.h"

namespace pello {

bool ContentBitmapFontTextDescription::initFromData(const Dictionary* data) {
    // Has to run first: it sets tag_, which readText hands to the content provider, and offset_,
    // which the merge at the end turns into margins.
    ContentDescription::initFromData(data);
    if (!readText(data)) {
        logLine("ContentBitmapFontTextDescription -initFromData : could not read text tag for the content");
        return false;
    }
    if (!data->valueForKey("font").string()) {
        logLine("ContentBitmapFontTextDescription -initFromData : could not read content");
        return false;
    }
    CustomBundle bundle(CustomBundle::deviceSuffix());
    font_ = bundle.sharedResourcePath(data->stringForKey("font") + ".fnt");
    Ref<CCLabelBMFont> label = CCLabelBMFont::labelWithString(text_, font_);
    // A label that cannot be made does not fail the reading; the piece then takes up only its
    // margins.
    minSize_ = label ? label->contentSize() : CGSizeZero;
    mergeMinSizeAndOffset();
    return true;
}

Ref<CCNode> ContentBitmapFontTextDescription::renderTo(CGRect rect, CCNode* parent) {
    Ref<CCLabelBMFont> label = CCLabelBMFont::labelWithString(text_, font_);
    if (!label) return nullptr;
    add(label, parent, rect);
    label->setColor(normalColor_);
    return label;
}

void ContentBitmapFontTextDescription::setColor(CCNode* node, ccColor3B color) {
    if (auto* label = dynamic_cast<CCLabelBMFont*>(node)) label->setColor(color);
}

} // namespace pello
