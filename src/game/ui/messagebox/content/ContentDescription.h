#pragma once
// One piece of a message box (a text, an image, a sprite frame, a framed sprite), read from its
// content dictionary and measured at once, so the box can lay itself out before it draws. Kinds
// are made by name ("Content" + the dictionary's "content" + "Description") from the class
// registry; an unknown name is logged and gives nothing.
//
// Rects are given by their top-left corner (origin) and size, in the y-up space of the node the
// piece is rendered into: the rect spans origin.y - height to origin.y.
#include "foundation/Geometry.h"
#include "foundation/objects/Dictionary.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/support/ccTypes.h"

#include <string>

namespace pello {

class ContentDescription : public Object {
  public:
    static Ref<ContentDescription> factoryAllocWithData(const Dictionary* data);
    static Ref<ContentDescription> factoryAllocFullName(const std::string& className, const Dictionary* data);
    // Whether the class registry makes a content kind of that name.
    static bool isContentClass(const std::string& className);

    // Reads the offsets, colours and tag; the kinds read and measure the rest. False (logged) when
    // the dictionary does not describe the piece.
    virtual bool initFromData(const Dictionary* data);
    virtual Ref<CCNode> renderTo(CGRect rect, CCNode* parent);
    virtual Ref<CCNode> renderTo(CGRect rect, CCNode* parent, CGSize overrideSize);
    virtual void setColor(CCNode* node, ccColor3B color) {}
    void setSelected(CCNode* node, bool selected) {
        setColor(node, selected ? highlightColor_ : normalColor_);
    }

    CGSize minSize() const { return minSize_; }
    void setMinSize(CGSize size) { minSize_ = size; }
    CGPoint offset() const { return offset_; }
    ccColor3B normalColor() const { return normalColor_; }
    void setNormalColor(ccColor3B color) { normalColor_ = color; }
    ccColor3B highlightColor() const { return highlightColor_; }
    void setHighlightColor(ccColor3B color) { highlightColor_ = color; }
    int tag() const { return tag_; }

  protected:
    // Adds the offsets as margins on both sides.
    void mergeMinSizeAndOffset();
    // Centres the node in the rect (plus the offset, on whole points), tags it and adds it.
    void add(CCNode* node, CCNode* parent, CGRect rect);

    CGSize minSize_;
    CGPoint offset_;
    ccColor3B normalColor_ = ccc3(103, 27, 27);
    ccColor3B highlightColor_ = ccc3(103, 27, 27);
    int tag_ = 0;
};

} // namespace pello
