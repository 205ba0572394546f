#pragma once
// What towers that left the run leave behind for the next ones: the sprites of their art, the
// batch nodes that draw it and their animations (lift hazards, the perfect-landing flash). A tower
// coming into view makes a hundred sprites and more during the run's tick; made new, each would
// cost its allocations, and the ones that left would be freed at the same pace. The run owns one
// (RunRecycling::towerParts) while it plays. Lifts hand back their riding lists with their room,
// hazard clusters take and give back their animations here too, and a coin whose value has no
// kept picture takes a spare sprite.
//
// A part is handed out only when it is off the stage and nothing but the store holds it: a lift's
// riding list, the scheduler (until the end of the tick in which a node left) or the autorelease
// pool (a part made this frame) may still hold one for a while, and it waits. A part handed out is
// what a new one of its kind would be: everything a tower, its lift or an action may have changed
// is set back (geometry, z order, tag, colour, opacity, flips, visibility, children, actions and
// scheduled operations); only a camera, which towers never ask their parts for, is not looked at.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Ref.h"
#include "game/gameplay/world/lifts/RidingList.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CCNode;
class CCSprite;
class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTexture2D;

namespace pello {

class VSZAnimationData;
class VSZAnimationNode;

class TowerParts {
  public:
    // More than the course ever shows at once; the rest are freed as they come back.
    static constexpr std::size_t kMostSpareSprites = 2048;
    static constexpr std::size_t kMostSpareBatches = 32;
    static constexpr std::size_t kMostSpareAnimations = 128;
    static constexpr std::size_t kMostSpareRidingLists = 32;

    TowerParts();
    ~TowerParts();
    TowerParts(const TowerParts&) = delete;
    TowerParts& operator=(const TowerParts&) = delete;

    // A sprite showing `frame`, as CCSprite::spriteWithSpriteFrame makes it.
    Ref<CCSprite> takeSprite(CCSpriteFrame* frame);
    // An empty batch node of `texture`, as CCSpriteBatchNode::batchNodeWithTexture makes it, with
    // room for at least `capacity` sprites (a kept one may have more).
    Ref<CCSpriteBatchNode> takeBatch(CCTexture2D* texture, uint32_t capacity);
    // A node of `data`, as VSZAnimationNode::nodeWithAnimationData(data, true) makes it.
    Ref<VSZAnimationNode> takeAnimation(VSZAnimationData* data);

    // A batch node that leaves the stage: it and the sprites it holds are kept (the sprites taken
    // out of it). Its parent, if any, lets it go with its actions stopped.
    void keepBatch(Ref<CCSpriteBatchNode> batch);
    void keepSprite(Ref<CCSprite> sprite);
    // An animation node taken off the stage.
    void keepAnimation(Ref<VSZAnimationNode> node);

    // A lift's riding list with its room, empty (an empty one without room when none is kept),
    // and one a lift that leaves hands back (emptied here).
    RidingList takeRidingList();
    void keepRidingList(RidingList list);
    std::size_t spareRidingLists() const { return ridingLists_.size(); }

    // The table a landing's notification carries ({tower}): one, filled again for every landing
    // unless an observer kept the last one. landingPosted empties it after the post, so that it
    // holds no tower, or lets it go to the observer that keeps it.
    Ref<Dictionary> landingInfo(Object* tower);
    void landingPosted();

    // Makes parts ahead (at level load), so that the first towers of the busiest stretch find
    // what they need: `sprites` sprites, `batches` batch nodes of `texture` with room for
    // `capacity` sprites each, `animations` animation nodes, `ridingLists` riding lists with room
    // for `ridingRoom` nodes each.
    void prepare(std::size_t sprites, CCTexture2D* texture, std::size_t batches, uint32_t capacity,
                 std::size_t animations, std::size_t ridingLists = 0, std::size_t ridingRoom = 0);

    std::size_t spareSprites() const { return sprites_.size(); }
    std::size_t spareBatches() const { return batches_.size(); }
    std::size_t spareAnimations() const { return animations_.size(); }

    // Sets a node's own state back to a new node's (not its kind's: sprites and the rest have
    // their own), leaving it without parent, children, actions or scheduled operations.
    void resetNode(CCNode* node);

  private:
    std::vector<Ref<CCSprite>> sprites_;
    std::vector<Ref<CCSpriteBatchNode>> batches_;
    std::vector<Ref<VSZAnimationNode>> animations_;
    std::vector<RidingList> ridingLists_;
    Ref<Dictionary> landingInfo_;
    // A node off the stage that a part passes through: adding a node is the only way to set its z
    // order, which a later addChild without one would reuse.
    Ref<CCNode> zeroOrder_;
};

} // namespace pello
