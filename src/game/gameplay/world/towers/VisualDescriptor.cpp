/*
 * Holds the description of one tower picture, filled from a dictionary or from direct values, and
 * cuts its sheet frame into left, centre and right pieces. Both init methods write the same four
 * fields; splitIntoThreeFrames reads only the image name, which must be set before it runs. The
 * pieces go into the shared sprite-frame cache under names built from that image name, and the
 * descriptor keeps no reference to them.
 */
#include "game/gameplay/world/towers/VisualDescriptor.h"

#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "game/shell/Manager.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

namespace pello {

void VisualDescriptor::initFromDic(const Dictionary* dictionary) {
    // A null dictionary leaves the fields as they were.
    if (!dictionary) {
        logLine(LogLevel::Warning, "VisualDescriptor: a tower picture without a description");
        return;
    }
    imgName_ = dictionary->stringForKey("name");
    artUnitSize_ = CGSizeMake(dictionary->floatForKey("unitX"), dictionary->floatForKey("unitY"));
    CGPoint anchor = CGPointZero;
    if (const Dictionary* pixels = dictionary->dictionaryForKey("anchorPixels"))
        anchor = CGPointMake(pixels->floatForKey("x") * deviceScale, pixels->floatForKey("y") * deviceScale);
    anchorPixels_ = anchor;
    single_ = dictionary->boolForKey("single");
}

void VisualDescriptor::initWithImgName(const std::string& name, CGSize artUnitSize, CGPoint anchorPixels,
                                       bool single) {
    imgName_ = name;
    artUnitSize_ = artUnitSize;
    anchorPixels_ = anchorPixels;
    single_ = single;
}

void VisualDescriptor::splitIntoThreeFrames(float leftWidth, float rightWidth, float centerWidth) const {
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    const char* suffixes[3] = {"_left.png", "_center.png", "_right.png"};
    Ref<CCSpriteFrame> source(cache->spriteFrameByName(imgName_ + ".png"));
    if (!source) {
        logLine(LogLevel::Warning, "VisualDescriptor: no frame '%s.png' to cut; its pieces are empty",
                imgName_.c_str());
        for (const char* suffix : suffixes)
            cache->addSpriteFrame(CCSpriteFrame::create(nullptr, CGRectZero, false, CGPointZero, CGSizeZero),
                                  imgName_ + suffix);
        return;
    }
    CGRect r = source->rectInPixels();
    CGSize original = source->originalSizeInPixels();
    CGPoint offset = source->offsetInPixels();
    float trimmed = original.width - r.size.width;
    // The offset tells how far the visible part's centre lies from the untrimmed picture's centre,
    // so it moves trim from one side to the other. With an original width of 100, a visible width
    // of 90 and an offset of 2, the left margin is 10 / 2 + 2 = 7 and the right one 3.
    float trimmedLeft = trimmed / 2 + offset.x;
    float trimmedRight = trimmed - trimmedLeft;
    // A platform's centre is what lies between the visible pieces, so a trimmed picture still ends
    // at its right edge.
    float centreWidth = centerWidth >= 0
                            ? centerWidth
                            : r.size.width - (leftWidth - trimmedLeft) - (rightWidth - trimmedRight);
    struct Piece {
        float x, width, offsetX, untrimmedWidth;
    };
    float leftPiece = leftWidth - trimmedLeft;
    float centreX = r.origin.x + leftPiece;
    // The caller's widths include the transparent margins, so each margin comes off the cut and
    // returns through the offset and the untrimmed size. In the same example, widths of 30 and 20
    // give a left cut of 23 with offset 3.5, a right cut of 17 with offset -1.5, and a centre of
    // 90 - 23 - 17 = 50.
    Piece pieces[3] = {
        {r.origin.x, leftPiece, trimmedLeft / 2, leftWidth},
        {centreX, centreWidth, 0, centreWidth},
        {centreX + centreWidth, rightWidth - trimmedRight, -trimmedRight / 2, rightWidth},
    };
    for (int i = 0; i < 3; ++i) {
        const Piece& p = pieces[i];
        Ref<CCSpriteFrame> frame = CCSpriteFrame::create(
            source->texture(), CGRectMake(p.x, r.origin.y, p.width, r.size.height), false,
            CGPointMake(p.offsetX, offset.y), CGSizeMake(p.untrimmedWidth, original.height));
        cache->addSpriteFrame(frame, imgName_ + suffixes[i]);
    }
}

} // namespace pello
