// The tower's art (Tower, continued): the front laid out in columns of terminators and areas, the
// lift's top riding with the lift, the electrocution glow and lift hazards, the perfect-landing
// base. Everything is laid out from the tower's top-left corner down, in tower-art units.
#include "foundation/Log.h"
#include "foundation/Random.h"
#include "game/gameplay/RunRecycling.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/towers/ThemeManager.h"
#include "game/gameplay/world/towers/Tower.h"
#include "game/gameplay/world/towers/TowerParts.h"
#include "game/gameplay/world/towers/TowerResources.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/ui/frames/HorizontalStrechFrame.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

#include <algorithm>
#include <cmath>

namespace pello {

namespace {
// Doubles as a marker: createTerminatorFromDesc recognises the left edge by this exact z, so no
// other terminator may be passed 900.
constexpr int kLeftTerminatorZ = 900;
constexpr int kGlowZ = 901;
constexpr int kLiftTerminatorZ = 1001;
// For an area whose extra width lies between this and 0, only the centre piece is drawn, scaled to
// the gap.
constexpr float kAreaCentreOnlyLimit = -2.9f;
// For a lift top whose extra width lies between this and 0, the centre is dropped and the two ends
// are squeezed to fit.
constexpr float kPlatformNoCentreLimit = -2.0f;
// The riding nodes a tower adds beyond its lift's columns: the two terminators, the perfect-landing
// base's three pieces and its animations.
constexpr std::size_t kRidingExtrasRoom = 8;

// Pixels per art unit on this device. Widths and heights are worked out in art units and
// multiplied by this only when a position or scale is set.
float artUnit() {
    return Tower::kArtUnit * deviceScale;
}

CGPoint minus(CGPoint a, CGPoint b) {
    return CGPointMake(a.x - b.x, a.y - b.y);
}

// A sprite of the frame named by the art's name and a suffix, of the batch's texture, or none
// (logged) when the sheets lack it. The name is put together in one buffer kept for every tower:
// a tower makes dozens of sprites as it comes into view, during the run's tick, and takes them
// from those that towers which left gave back.
Ref<CCSprite> towerSprite(CCSpriteBatchNode* batch, const std::string& artName, const char* suffix) {
    // Shared by all calls, so the name holds only until the next one; nothing may keep a reference
    // to it.
    static std::string frameName;
    frameName.assign(artName).append(suffix);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    // A batch draws from a single texture, so a frame from another sheet cannot go into it.
    if (!frame || !batch || frame->texture() != batch->texture()) {
        logLine(LogLevel::Warning, "Tower: no frame \"%s\" in the towers sheet; left out", frameName.c_str());
        return nullptr;
    }
    TowerParts* parts = Tower::runParts();
    return parts ? parts->takeSprite(frame) : CCSprite::spriteWithSpriteFrame(frame);
}

// Gives sprites that were taken but not used back to the run, or lets them go.
void giveBackTowerSprites(std::initializer_list<CCSprite*> sprites) {
    if (TowerParts* parts = Tower::runParts())
        for (CCSprite* sprite : sprites)
            if (sprite) parts->keepSprite(Ref<CCSprite>(sprite));
}

// A descriptor's height in art units, never 0, so that the rows of a column always end.
float rowHeight(const VisualDescriptor* desc) {
    float h = desc->artUnitSize().height;
    if (h > 0) return h;
    logLine(LogLevel::Warning, "Tower: picture \"%s\" has no height; one row drawn", desc->imgName().c_str());
    // Larger than any tower, so the first subtraction takes the remaining height below 0 and the
    // row loop ends.
    return 1e9f;
}
} // namespace

// Art units times artUnit() gives the tower's width in pixels, the same figure
// createVisualsWithTerminatorDesc passes to the glow.
float Tower::artWidth() const {
    return unitSize_.width * RunWorld::kUnitPixels / kArtUnit;
}

float Tower::artHeight() const {
    return unitSize_.height * RunWorld::kUnitPixels / kArtUnit;
}

// Picks one of two batch sizes from a rough sprite count. A 30 x 8 tower gives 30 * 1 * 3 = 90 and
// gets 90; a 20 x 10 one gives 20 * 2 * 3 = 120 and gets 300. Heights below 5 count as one row.
int Tower::towerBatchCapacity(float unitWidth, float unitHeight) {
    float k = std::trunc(unitHeight * 0.2f);
    if (k == 0) k = 1;
    return std::trunc(unitWidth * k * 3) < 100 ? 90 : 300;
}

// Four nodes for each whole unit of width plus the extras: 5.9 units give 5 * 4 + 8 = 28. The
// lower bound of 1 also keeps a negative width from being converted to an unsigned size.
std::size_t Tower::ridingRoom(float unitWidth) {
    return std::size_t(std::max(unitWidth, 1.0f)) * 4 + kRidingExtrasRoom;
}

// Null when no run is current; callers then make new parts and release them normally.
TowerParts* Tower::runParts() {
    RunWorld* gl = RunWorld::current();
    return gl ? gl->recycling()->towerParts() : nullptr;
}

Ref<CCSpriteBatchNode> Tower::makeVisualsBatch(CCTexture2D* texture) {
    auto capacity = unsigned(towerBatchCapacity(unitSize_.width, unitSize_.height));
    TowerParts* parts = runParts();
    return parts ? parts->takeBatch(texture, capacity)
                 : CCSpriteBatchNode::batchNodeWithTexture(texture, capacity);
}

// Does nothing when there is no art, so it can be called repeatedly. Riding nodes and lift hazards
// are not touched here: createVisualsWithPlatformDesc clears the former and
// createElectrocutionFieldVisualsWithWidth the latter.
void Tower::cleanupVisuals() {
    if (!visuals_) return;
    if (TowerParts* parts = runParts()) {
        parts->keepBatch(std::move(visuals_));
    } else {
        visuals_->removeAllChildrenWithCleanup(true);
        visuals_->removeFromParentAndCleanup(true);
    }
    visuals_ = nullptr;
    // These pieces were children of the batch and may soon belong to another tower, so the
    // pointers must not outlive it. Other methods test them for null before use.
    perfectLandingBaseSprite_ = baseLeft_ = baseRight_ = nullptr;
    leftGlow_ = midGlow_ = rightGlow_ = nullptr;
}

// Rebuilds the art from nothing, so it may be called again after the size changes. The type's own
// step at the end runs even when the sheet or the design is missing, and so must cope with a null
// visuals_.
void Tower::createVisuals() {
    cleanupVisuals();
    RunWorld* gl = RunWorld::current();
    CCTexture2D* texture = TowerResources::textureOfResource("towers");
    if (!texture) {
        logLine(LogLevel::Warning, "Tower: the \"towers\" sheet is not loaded; the tower has no art");
    } else {
        visuals_ = makeVisualsBatch(texture);
        if (CCNode* front = frontLayer()) front->addChild(visuals_.get());
        // Without a run the art is that of theme 1.
        int theme = gl ? gl->currTheme() : 1;
        TowerDescriptor* design =
            ThemeManager::sharedThemeManager()->getTowerDescForTheme(theme, int(std::trunc(unitSize_.width)));
        visualDepth_ = 0;
        if (design)
            createVisualsWithTerminatorDesc(design->terminatorDesc(), design->areaDesc(),
                                            design->platformDesc());
    }
    prepareTypeSpecificStuff();
}

// Lays out a left terminator, then columns that each consist of an area and a terminator, and
// shares the leftover width among the areas. With a terminator 1 wide, an area 4 wide and a tower
// 22 wide, 21 remains, n = trunc(21 / 5) = 4 and 1 is left over, so each area gains 0.25: 1 + 4 *
// (4.25 + 1) = 22. Returns the point where the layout ended.
CGPoint Tower::createVisualsWithTerminatorDesc(VisualDescriptor* terminator, AreaDescriptor* area,
                                               PlatformDescriptor* platform) {
    float a = artUnit();
    float width = artWidth();
    CGPoint c = CGPointMake(position().x, getUpBound());
    if (terminator && area) {
        float tw = createTerminatorFromDesc(terminator, c, kLeftTerminatorZ, false);
        c.x += tw * a;
        float rest = width - tw;
        float aw = area->artUnitSize().width;
        // The test avoids a division by zero when neither picture has a width.
        int n = aw + tw > 0 ? int(std::trunc(rest / (aw + tw))) : 0;
        rest -= float(n) * (aw + tw);
        if (n == 0) {
            // Too narrow for one whole column. The extra passed is minus the gap between the two
            // edges: a tower 4 wide with terminators of 1 has rest = 3 and passes 1 - 3 = -2,
            // which draws a centre 2 wide.
            createAreaFromDesc(area, c, 899 - visualDepth_, tw - rest, false);
            // Moves on by the gap itself, because the value createAreaFromDesc returns includes
            // the area's full natural width.
            c.x += (rest - tw) * a;
            createTerminatorFromDesc(terminator, c, 898 - visualDepth_, false);
        } else {
            float extra = rest / float(n);
            for (int i = 0; i < n; ++i) {
                // The first and last columns run down the whole tower, the middle ones only one row.
                bool simpleArea = i != 0 && i != n - 1;
                float w = createAreaFromDesc(area, c, 899 - visualDepth_, extra, simpleArea);
                c.x += w * a;
                // The terminator of column n - 2 stands at the left edge of the last full column,
                // so it runs down too, as does every one whose index divides by 4. With n = 8,
                // those of columns 0, 4, 6 and 7 are full and those of 1, 2, 3 and 5 have one row.
                bool simpleTerm = simpleArea && i != n - 2 && i % 4 != 0;
                float w2 = createTerminatorFromDesc(terminator, c, 898 - visualDepth_, simpleTerm);
                // Two levels per column, one for the area and one for the terminator, so each
                // column's top row lies behind the one to its left.
                visualDepth_ += 2;
                c.x += w2 * a;
            }
        }
    }
    // The lift's columns count their depth from 0 again.
    visualDepth_ = 0;
    createElectrocutionFieldVisualsWithWidth(unitSize_.width * RunWorld::kUnitPixels * deviceScale);
    if (platform) createVisualsWithPlatformDesc(platform);
    return c;
}

// Stacks rows downwards until the tower's height is covered: a height of 10 with rows of 4 takes
// three rows, the last reaching past the bottom. The width is returned even if the picture is
// missing, so the columns after it keep their places.
float Tower::createTerminatorFromDesc(VisualDescriptor* desc, CGPoint position, int z, bool simplify) {
    float a = artUnit();
    float remaining = artHeight();
    float h = rowHeight(desc);
    // Chosen before the loop because z falls with each row; tested inside, the left edge would
    // change to the "2.png" picture from its second row on.
    const char* suffix = desc->single() ? ".png" : z == kLeftTerminatorZ ? "1.png" : "2.png";
    do {
        if (Ref<CCSprite> sprite = towerSprite(visuals_.get(), desc->imgName(), suffix)) {
            sprite->setAnchorPoint(CGPointMake(0, 1));
            sprite->setPosition(minus(position, desc->anchorPixels()));
            visuals_->addChild(sprite.get(), z);
        }
        if (simplify) break;
        // Each lower row lies ten levels further back, so the row above overlaps it.
        z -= 10;
        position.y -= h * a;
        remaining -= h;
    } while (remaining > 0);
    return desc->artUnitSize().width;
}

// Draws rows of left, centre and right pieces, with the width difference taken up by the centre
// alone. An extra of 0 or more widens the centre; one between -2.9 and 0 draws only a centre of
// that many units; at -2.9 or less the pieces keep their natural widths.
float Tower::createAreaFromDesc(AreaDescriptor* desc, CGPoint position, int z, float extra, bool simplify) {
    float a = artUnit();
    bool centreOnly = extra < 0 && extra > kAreaCentreOnlyLimit;
    float e = extra >= 0 ? extra : centreOnly ? -extra : 0;
    float remaining = artHeight();
    float h = rowHeight(desc);
    const std::string& n = desc->imgName();
    CGPoint anchor = desc->anchorPixels();
    while (remaining > 0) {
        // Used as it is when there is no left piece; otherwise it moves to the left piece's right
        // edge.
        CGPoint centreAt = CGPointMake(position.x, position.y - anchor.y);
        if (!centreOnly) {
            if (Ref<CCSprite> left = towerSprite(visuals_.get(), n, "_left.png")) {
                left->setAnchorPoint(CGPointMake(0, 1));
                left->setPosition(minus(position, anchor));
                visuals_->addChild(left.get(), z);
                centreAt = CGPointMake(left->position().x + left->contentSize().width, left->position().y);
            }
        }
        if (Ref<CCSprite> centre = towerSprite(visuals_.get(), n, "_center.png")) {
            float cw = centre->contentSize().width;
            centre->setAnchorPoint(CGPointMake(0, 1));
            centre->setPosition(centreAt);
            // With a centre 40 pixels wide, 10 pixels to the art unit and e = 2, the normal case
            // scales by (40 + 20) / 40 = 1.5 and the centre-only case by 20 / 40 = 0.5.
            if (cw > 0) centre->setScaleX(centreOnly ? e * a / cw : (cw + e * a) / cw);
            visuals_->addChild(centre.get(), z);
            if (!centreOnly) {
                if (Ref<CCSprite> right = towerSprite(visuals_.get(), n, "_right.png")) {
                    right->setAnchorPoint(CGPointMake(0, 1));
                    // Starts where the scaled centre ends, so the centre's scale must be set
                    // first.
                    right->setPosition(CGPointMake(centreAt.x + cw * centre->scaleX(), centreAt.y));
                    visuals_->addChild(right.get(), z);
                }
            }
        }
        if (simplify) break;
        z -= 10;
        position.y -= h * a;
        remaining -= h;
    }
    return desc->artUnitSize().width + e;
}

// Lays out the lift's top like the front, but in a single row and with each piece added to the
// lift's riding nodes. Without a lift nothing is made and the zero point is returned.
CGPoint Tower::createVisualsWithPlatformDesc(PlatformDescriptor* desc) {
    if (!platform_) return CGPointZero;
    // Clears whatever rode before, so anything else that should ride must be added after this
    // call.
    platform_->removeAllRidingNodes();
    // A kept list from a lift that left, with its room, before the first node rides.
    TowerParts* parts = runParts();
    // Only a lift whose list has no room takes a kept one; a list that already has room stays.
    if (parts && platform_->ridingRoom() == 0) platform_->useRidingList(parts->takeRidingList());
    float a = artUnit();
    float width = artWidth();
    CGPoint c = CGPointMake(position().x, getUpBound());
    VisualDescriptor* terminator = desc->terminatorDesc();
    float pt = terminator ? terminator->artUnitSize().width : 0;
    float t = 0;
    // The edge pieces are used only if at least 2 art units remain between them.
    if (terminator && width - 2 * pt >= 2) {
        t = createPlatformTerminatorFromDesc(terminator, c, kLiftTerminatorZ);
        c.x += t * a;
        // Normally only the left terminator is taken off, as each column brings its own right one.
        // On these narrow towers both come off, so that what is left is exactly the gap between
        // them. The equality tests work because 0.5 and 1 are exact in floating point.
        bool narrow = (unitSize_.width <= 5 && t == 0.5f) || (unitSize_.width <= 6 && t == 1);
        width -= narrow ? 2 * t : t;
    }
    float pw = desc->artUnitSize().width;
    int n = pw + t > 0 ? int(std::trunc(width / (pw + t))) : 0;
    float rest = width - float(n) * (pw + t);
    // Each column rides with its three pieces and a terminator; the type extras add a few more.
    platform_->reserveRidingNodes(std::size_t(std::max(n, 1)) * 4 + kRidingExtrasRoom);
    if (n == 0) {
        // No whole column fits, so the remaining width goes in as a negative extra, which
        // createPlatformFromDesc reads as the total width to fill.
        float w = createPlatformFromDesc(desc, c, 1000 - visualDepth_, -rest);
        c.x += w * a;
        if (t != 0) createPlatformTerminatorFromDesc(terminator, c, 999 - visualDepth_);
        return c;
    }
    float extra = rest / float(n);
    for (int i = 0; i < n; ++i) {
        float w = createPlatformFromDesc(desc, c, 1000 - visualDepth_, extra);
        c.x += w * a;
        float w2 = terminator ? createPlatformTerminatorFromDesc(terminator, c, 999 - visualDepth_) : 0;
        visualDepth_ += 2;
        c.x += w2 * a;
    }
    return c;
}

// Draws one column of the lift's top, with three ways to fit. An extra of 0 or more widens the
// centre by that much. Between -2 and 0 the ends alone fill the width: -1.5 scales each by 0.75.
// At -2 or less the ends count as 1 unit each and the centre gets the rest: -4 gives a centre
// scale of 2 and a returned width of 2 + 2 = 4.
float Tower::createPlatformFromDesc(PlatformDescriptor* desc, CGPoint position, int z, float extra) {
    float a = artUnit();
    bool withCentre = !(extra < 0 && extra > kPlatformNoCentreLimit);
    float m = 1, endScale = 1, e = extra;
    if (extra < 0 && extra > kPlatformNoCentreLimit) {
        endScale = -extra / 2;
        e = -extra;
    } else if (extra <= kPlatformNoCentreLimit) {
        m = -2 - extra;
        e = -extra;
    }
    const std::string& n = desc->imgName();
    // Each piece is placed against the one before it. A missing centre lets the right end join the
    // left directly; a missing left piece leaves the whole column undrawn.
    CCSprite* previous = nullptr;
    if (Ref<CCSprite> left = towerSprite(visuals_.get(), n, "_left.png")) {
        left->setAnchorPoint(CGPointMake(0, 1));
        left->setPosition(minus(position, desc->anchorPixels()));
        left->setScaleX(endScale);
        addPlatformVisual(left.get(), z);
        previous = left.get();
    }
    if (withCentre && previous) {
        if (Ref<CCSprite> centre = towerSprite(visuals_.get(), n, "_center.png")) {
            float cw = centre->contentSize().width;
            centre->setAnchorPoint(CGPointMake(0, 1));
            centre->setPosition(CGPointMake(previous->position().x + previous->contentSize().width * endScale,
                                            previous->position().y));
            if (m != 1)
                centre->setScaleX(m);
            else if (cw > 0)
                centre->setScaleX((cw + e * a) / cw);
            addPlatformVisual(centre.get(), z);
            previous = centre.get();
        }
    }
    if (previous) {
        if (Ref<CCSprite> right = towerSprite(visuals_.get(), n, "_right.png")) {
            right->setAnchorPoint(CGPointMake(0, 1));
            // The previous piece's scale is part of its width, so this holds for a squeezed left
            // end and a stretched centre alike.
            right->setPosition(
                CGPointMake(previous->position().x + previous->contentSize().width * previous->scaleX(),
                            previous->position().y));
            right->setScaleX(endScale);
            addPlatformVisual(right.get(), z);
        }
    }
    return m != 1 ? m + 2 : desc->artUnitSize().width + e;
}

float Tower::createPlatformTerminatorFromDesc(VisualDescriptor* desc, CGPoint position, int z) {
    if (Ref<CCSprite> sprite = towerSprite(visuals_.get(), desc->imgName(), ".png")) {
        sprite->setAnchorPoint(CGPointMake(0, 1));
        sprite->setPosition(minus(position, desc->anchorPixels()));
        addPlatformVisual(sprite.get(), z);
    }
    return desc->artUnitSize().width;
}

// The batch draws the node while the lift moves it, so it needs both: left out of the riding
// nodes, it would stay behind when the lift moves.
void Tower::addPlatformVisual(CCNode* node, int z) {
    if (!node || !visuals_) return;
    visuals_->addChild(node, z);
    addPlatformNode(node);
}

void Tower::addPlatformNode(CCNode* node) {
    if (platform_) platform_->addNode(node);
}

// Builds the glow along the tower's top and the two hazards at the lift's ends. The glow goes into
// the tower's batch and needs all three pieces; the hazards are separate nodes on the front layer,
// because they use the "SFX" texture, which the tower's batch cannot draw.
void Tower::createElectrocutionFieldVisualsWithWidth(float width) {
    float ds = deviceScale;
    static const std::string glowName = "EletrocutionBase.png"; // longer than a string's inline room
    // This whole picture is never drawn; it shows that the art is loaded and supplies the height
    // for the pieces.
    CCSpriteFrame* glowFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(glowName);
    if (visuals_ && glowFrame) {
        // The glow's three pieces laid out as a stretch frame would, drawn by the tower's batch.
        static const std::string glowArt = "EletrocutionBase";
        Ref<CCSprite> left = towerSprite(visuals_.get(), glowArt, "Left.png");
        Ref<CCSprite> mid = towerSprite(visuals_.get(), glowArt, "Center.png");
        Ref<CCSprite> right = towerSprite(visuals_.get(), glowArt, "Right.png");
        if (left && mid && right) {
            HorizontalStrechFrame::layoutPieces(left.get(), mid.get(), right.get(),
                                                CGSizeMake(width, glowFrame->rect().size.height));
            left->setTag(HorizontalStrechFrame::kLeft);
            mid->setTag(HorizontalStrechFrame::kCenter);
            right->setTag(HorizontalStrechFrame::kRight);
            for (CCSprite* piece : {left.get(), mid.get(), right.get()})
                visuals_->addChild(piece, kGlowZ);
            CGPoint at = CGPointMake(position().x, getUpBound() + 5 * ds);
            // The pieces are children of the tower's batch, not of a stretch frame, so they need
            // positions in the tower's own coordinates. Each is placed from the one to its left,
            // and the right piece sits half a unit further out.
            left->setPosition(at);
            mid->setPosition(CGPointMake(at.x + left->contentSize().width, at.y));
            right->setPosition(CGPointMake(mid->position().x + mid->contentSize().width * mid->scaleX() +
                                               0.5f * RunWorld::kUnitPixels * ds,
                                           mid->position().y));
            leftGlow_ = left.get();
            midGlow_ = mid.get();
            rightGlow_ = right.get();
        } else {
            giveBackTowerSprites({left.get(), mid.get(), right.get()});
        }
    }
    // Done before the early return below, so a tower that can no longer have hazards does not keep
    // old ones.
    destroyLiftHazards();
    // Looked up by reference: the path is a whole file path, and every tower asks during the tick.
    static const std::string defaultHazard = "liftHazard.vsz";
    const std::string& path = Manager::sharedManager()->liftHazardVSZPath();
    VSZAnimationData* data = TowerResources::animationData(path.empty() ? defaultHazard : path);
    CCNode* front = frontLayer();
    if (!data || !platform_) return;
    CCTexture2D* sfx = TowerResources::textureOfResource("SFX");
    float liftX = platform_->position().x, liftY = platform_->position().y;
    // The glow's right piece marks the right end when it exists; otherwise the end is reckoned
    // from the lift's position and the width.
    float rightX = rightGlow_ ? rightGlow_->position().x : liftX + width;
    TowerParts* parts = runParts();
    auto makeHazard = [&](CGPoint at, bool mirrored) {
        Ref<VSZAnimationNode> hazard =
            parts ? parts->takeAnimation(data) : VSZAnimationNode::nodeWithAnimationData(data, true);
        hazard->setTexture(sfx);
        hazard->setPosition(at);
        // Gives a speed from 0.8 to 1.2: a draw of 0 gives 0.8, and one of 1073741824, half the
        // divisor, gives 1.0.
        hazard->setSpeed(0.8f + 0.4f * float(Random::random()) / 2147483648.0f);
        if (mirrored) hazard->setScaleX(-1);
        uint32_t frames = hazard->totalFrames();
        // An animation without frames skips none, which also avoids a remainder by zero.
        uint32_t skip = frames ? Random::arc4random() % frames : 0;
        // Each hazard starts at its own frame so that neighbouring towers do not flicker in step.
        float step = data->frameDuration() * 1.001f;
        for (uint32_t i = 0; i < skip; ++i)
            hazard->advanceFrames(step);
        if (front) front->addChild(hazard.get(), 1);
        // Hazards start hidden, so laying out a tower does not show them.
        hazard->setVisible(false);
        return hazard;
    };
    liftHazardLeft_ = makeHazard(CGPointMake(liftX + 30 * ds, liftY + 10 * ds), false);
    liftHazardRight_ = makeHazard(CGPointMake(rightX - 30 * ds, liftY + 10 * ds), true);
}

// Lays out the base that marks the perfect-landing area on the lift and lets it ride there. The
// landing animation, and the amplifier's if the run has it enabled, are set up even when the base
// cannot be drawn.
void Tower::createPerfectLandingAreaVisuals() {
    static const std::string baseName = "PerfectLandingBase.png"; // longer than a string's inline room
    CCSpriteFrame* baseFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(baseName);
    if (visuals_ && baseFrame && platform_) {
        float ds = deviceScale;
        // The base's three pieces laid out as a stretch frame would, drawn by the tower's batch.
        static const std::string baseArt = "PerfectLandingBase";
        Ref<CCSprite> left = towerSprite(visuals_.get(), baseArt, "Left.png");
        Ref<CCSprite> centre = towerSprite(visuals_.get(), baseArt, "Center.png");
        Ref<CCSprite> right = towerSprite(visuals_.get(), baseArt, "Right.png");
        if (centre && left && right) {
            HorizontalStrechFrame::layoutPieces(left.get(), centre.get(), right.get(),
                                                baseFrame->originalSizeInPixels());
            left->setTag(HorizontalStrechFrame::kLeft);
            centre->setTag(HorizontalStrechFrame::kCenter);
            right->setTag(HorizontalStrechFrame::kRight);
            // Set before the scaling calls below, which read the left piece's width and all three
            // pointers from these members.
            perfectLandingBaseSprite_ = centre.get();
            baseLeft_ = left.get();
            baseRight_ = right.get();
            centre->setAnchorPoint(CGPointMake(0.5f, 0));
            centre->setPosition(
                CGPointMake(position().x + contentSize().width / 2, platform_->getDownBound() + 6 * ds));
            scaleCentralSprite(centre.get());
            addPlatformVisual(centre.get(), kPerfectLandingZ);
            // The left piece is anchored at its right edge and the right piece at its left edge,
            // so scalePerfectLanding can put each exactly on an end of the centre.
            left->setAnchorPoint(CGPointMake(1, 0));
            right->setAnchorPoint(CGPointMake(0, 0));
            scalePerfectLanding(nullptr); // the ends go to the centre's two ends
            addPlatformVisual(left.get(), kPerfectLandingZ);
            addPlatformVisual(right.get(), kPerfectLandingZ);
        } else {
            giveBackTowerSprites({left.get(), centre.get(), right.get()});
        }
    }
    setupPerfectLandingAnimation();
    RunWorld* gl = RunWorld::current();
    if (gl && gl->amplifierEnabled()) setupAmplifierAnimation();
}

// Makes the centre cover the set share of the tower's width between the end pieces, plus a margin
// of 15 pixels times the device scale. With a share of 0.5, a width of 400, ends of 20 and a
// device scale of 1 that is 0.5 * 360 + 15 = 195 pixels, so a picture 39 wide is scaled by 5. A
// sprite already scaled to 0 is left as it is.
void Tower::scaleCentralSprite(CCSprite* sprite) {
    if (!sprite || sprite->scaleX() == 0 || !baseLeft_) return;
    float cw = sprite->contentSize().width;
    if (cw <= 0) return;
    float share = GlobalVariables::sharedGlobalVariables()->perfectLandingPercentage();
    sprite->setScaleX(
        (share * (contentSize().width - 2 * baseLeft_->contentSize().width) + 15 * deviceScale) / cw);
}

// Moves the end pieces to the centre's current ends: a centre 195 wide at x = 300 puts them at
// 202.5 and 397.5. A null sprite skips the rescaling and only moves the ends.
void Tower::scalePerfectLanding(CCSprite* sprite) {
    if (sprite) scaleCentralSprite(sprite);
    CCSprite* centre = perfectLandingBaseSprite_;
    if (!centre || !baseLeft_ || !baseRight_) return;
    float half = centre->contentSize().width * centre->scaleX() / 2;
    baseLeft_->setPosition(CGPointMake(centre->position().x - half, centre->position().y));
    baseRight_->setPosition(CGPointMake(centre->position().x + half, centre->position().y));
}

// Replaces the column of rings above ref with one that fits the height. A height of one step or
// less just removes the old rings.
void Tower::handleElectrocutionRingsOnArray(std::vector<Ref<CCSprite>>& rings, float height, CGPoint ref) {
    // An old ring is removed only if it is still in this tower's batch; after cleanupVisuals its
    // sprite may have gone to the store and on to another tower.
    for (const Ref<CCSprite>& ring : rings)
        if (visuals_ && ring->parent() == visuals_.get()) visuals_->removeChild(ring.get(), true);
    rings.clear();
    const float step = 28 * deviceScale;
    if (!(height > step)) return;
    // The gaps grow by a tenth of a step each time. At a device scale of 1 the rings stand at 28,
    // 58.8 and 92.4, and the next would be at 128.8, so a height of 100 gets three.
    float c = step, d = 1;
    static const std::string ringArt = "EletrocutionCircle";
    do {
        Ref<CCSprite> ring = towerSprite(visuals_.get(), ringArt, ".png");
        // Also covers a tower without a batch, for which towerSprite returns none, so visuals_ is
        // not null below.
        if (!ring) return;
        ring->setPosition(CGPointMake(ref.x, ref.y + c));
        ring->setScaleX(3.5f);
        ring->setOpacity(200);
        ring->setAnchorPoint(CGPointMake(0.5f, 0));
        visuals_->addChild(ring.get(), kGlowZ);
        rings.push_back(ring);
        d += 0.1f;
        c += d * step;
    } while (c < height);
}

} // namespace pello
