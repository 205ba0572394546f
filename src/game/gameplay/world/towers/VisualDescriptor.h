#pragma once
// One picture of a tower design: its base sprite-frame name, its size in tower-art units (52 x
// deviceScale pixels each), its anchor offset in pixels and, for a terminator, whether its art is
// one picture or two numbered ones (the left edge and every other).
#include "foundation/Geometry.h"
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <string>

class Dictionary;

namespace pello {

class VisualDescriptor : public Object {
  public:
    static Ref<VisualDescriptor> create() { return makeRef<VisualDescriptor>(); }
    // Reads "name", "unitX", "unitY", "anchorPixels" {"x", "y"} (scaled by deviceScale) and "single".
    void initFromDic(const Dictionary* dictionary);
    void initWithImgName(const std::string& name, CGSize artUnitSize, CGPoint anchorPixels,
                         bool single = false);

    const std::string& imgName() const { return imgName_; }
    void setImgName(const std::string& name) { imgName_ = name; }
    CGSize artUnitSize() const { return artUnitSize_; }
    CGPoint anchorPixels() const { return anchorPixels_; }
    bool single() const { return single_; }

    // Cuts the frame imgName + ".png" into imgName + "_left.png", "_center.png" and "_right.png"
    // (left and right pieces of leftWidth / rightWidth pixels, their trimmed margins restored; the
    // centre `centerWidth` wide, or everything between the pieces when centerWidth < 0). A frame
    // missing from the cache gives three empty frames.
    void splitIntoThreeFrames(float leftWidth, float rightWidth, float centerWidth) const;

  private:
    std::string imgName_;
    CGSize artUnitSize_ = CGSizeZero;
    CGPoint anchorPixels_ = CGPointZero;
    bool single_ = false;
};

} // namespace pello
