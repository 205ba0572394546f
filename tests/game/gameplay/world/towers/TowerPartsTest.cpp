#include "game/gameplay/world/towers/TowerParts.h"
#include "foundation/Text.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/world/lifts/LiftPlatform.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureAtlas.h"

#include "game/shell/ScreenTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::string exact(float v) {
    return Text::format("%a", double(v));
}
std::string exact(CGPoint p) {
    return exact(p.x) + "," + exact(p.y);
}
std::string exact(CGSize s) {
    return exact(s.width) + "x" + exact(s.height);
}

// Everything of a node that a tower, its lift or an action can change, exactly.
std::string nodeState(CCNode* node) {
    CGAffineTransform t = node->nodeToParentTransform();
    return Text::format(
        "pos %s px %s rot %s scale %s %s skew %s %s visible %d anchor %s (%s) relative %d "
        "size %s vertexZ %s z %d tag %d user %p parent %p children %u actions %u running %d "
        "transform %s %s %s %s %s %s",
        exact(node->position()).c_str(), exact(node->positionInPixels()).c_str(),
        exact(node->rotation()).c_str(), exact(node->scaleX()).c_str(), exact(node->scaleY()).c_str(),
        exact(node->skewX()).c_str(), exact(node->skewY()).c_str(), int(node->visible()),
        exact(node->anchorPoint()).c_str(), exact(node->anchorPointInPixels()).c_str(),
        int(node->isRelativeAnchorPoint()), exact(node->contentSize()).c_str(),
        exact(node->vertexZ()).c_str(), node->zOrder(), node->tag(), node->userData(),
        static_cast<void*>(node->parent()), node->children() ? unsigned(node->children()->count()) : 0u,
        node->numberOfRunningActions(), int(node->isRunning()), exact(float(t.a)).c_str(),
        exact(float(t.b)).c_str(), exact(float(t.c)).c_str(), exact(float(t.d)).c_str(),
        exact(float(t.tx)).c_str(), exact(float(t.ty)).c_str());
}

std::string spriteState(CCSprite* sprite) {
    std::string out = nodeState(sprite);
    ccColor3B c = sprite->color();
    ccBlendFunc blend = sprite->blendFunc();
    out +=
        Text::format(" | flip %d %d colour %d %d %d opacity %d modifies %d blend %x %x rect %s %s rotated %d "
                     "offset %s texture %p batched %d atlas %p batch %p index %u dirty %d honour %d",
                     int(sprite->flipX()), int(sprite->flipY()), c.r, c.g, c.b, int(sprite->opacity()),
                     int(sprite->doesOpacityModifyRGB()), blend.src, blend.dst,
                     exact(sprite->textureRect().origin).c_str(), exact(sprite->textureRect().size).c_str(),
                     int(sprite->textureRectRotated()), exact(sprite->offsetPositionInPixels()).c_str(),
                     static_cast<void*>(sprite->texture()), int(sprite->usesBatchNode()),
                     static_cast<void*>(sprite->textureAtlas()), static_cast<void*>(sprite->batchNode()),
                     sprite->atlasIndex(), int(sprite->dirty()), sprite->honorParentTransform());
    ccV3F_C4B_T2F_Quad q = sprite->quad();
    for (const ccV3F_C4B_T2F* corner : {&q.bl, &q.br, &q.tl, &q.tr})
        out += Text::format(" [%s %s %s %d %d %d %d %s %s]", exact(corner->vertices.x).c_str(),
                            exact(corner->vertices.y).c_str(), exact(corner->vertices.z).c_str(),
                            corner->colors.r, corner->colors.g, corner->colors.b, corner->colors.a,
                            exact(corner->texCoords.u).c_str(), exact(corner->texCoords.v).c_str());
    return out;
}

std::string animationState(VSZAnimationNode* node) {
    return nodeState(node) +
           Text::format(" | data %p playing %d frame %d dt %s speed %s texture %p delegate %p",
                        static_cast<void*>(node->currentVSZAnimation()), int(node->isAnimationRunning()),
                        node->frameCount(), exact(node->frameDt()).c_str(), exact(node->speed()).c_str(),
                        static_cast<void*>(node->texture()), static_cast<void*>(node->delegate()));
}

// Two frames of one small texture: the second trimmed (an offset and a larger original size), so a
// sprite that kept anything of the first would show it.
class TowerPartsTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::vector<uint8_t> pixels(64 * 64 * 4, 200);
        texture_ = makeRef<CCTexture2D>();
        ASSERT_TRUE(
            texture_->initWithData(pixels.data(), CCTextureFormat::RGBA8888, 64, 64, CGSizeMake(64, 64)));
        first_ = CCSpriteFrame::create(texture_.get(), CGRectMake(0, 0, 16, 8), false, CGPointZero,
                                       CGSizeMake(16, 8));
        second_ = CCSpriteFrame::create(texture_.get(), CGRectMake(16, 8, 10, 12), false, CGPointMake(2, -1),
                                        CGSizeMake(14, 16));
        stage_ = makeRef<CCNode>();
        stage_->onEnter(); // a running stage, as the run's front layer is
        store_ = std::make_unique<TowerParts>();
    }
    void TearDown() override {
        store_.reset();
        stage_->onExit();
        stage_ = nullptr;
        ScreenTest::TearDown();
    }
    // A tower's batch on the stage, drawing the sprite.
    Ref<CCSpriteBatchNode> batchShowing(CCSprite* sprite, int z = 0) {
        Ref<CCSpriteBatchNode> batch = parts().takeBatch(texture_.get(), 8);
        stage_->addChild(batch.get());
        batch->addChild(sprite, z);
        return batch;
    }

    TowerParts& parts() { return *store_; }

    std::unique_ptr<TowerParts> store_; // made after the director, gone before it
    Ref<CCTexture2D> texture_;
    Ref<CCSpriteFrame> first_, second_;
    Ref<CCNode> stage_;
};

} // namespace

// A tower's sprite is changed by the tower's layout, its lift, the update's visibility and
// actions; the next tower must get it exactly as a new sprite of its own frame, or its picture
// would differ from the one a new sprite draws.
TEST_F(TowerPartsTest, AKeptSpriteComesBackAsANewSpriteOfTheFrameAskedFor) {
    struct Case {
        const char* what;
        std::function<void(CCSprite*, CCSpriteBatchNode*)> change;
    };
    const std::vector<Case> cases = {
        {"placed", [](CCSprite* s, CCSpriteBatchNode*) { s->setPosition(CGPointMake(310, -42)); }},
        {"turned and skewed",
         [](CCSprite* s, CCSpriteBatchNode*) {
             s->setRotation(33);
             s->setSkewX(4);
             s->setSkewY(-6);
         }},
        {"scaled",
         [](CCSprite* s, CCSpriteBatchNode*) {
             s->setScaleX(-1);
             s->setScaleY(3.5f);
         }},
        {"anchored", [](CCSprite* s, CCSpriteBatchNode*) { s->setAnchorPoint(CGPointMake(0, 1)); }},
        {"flipped",
         [](CCSprite* s, CCSpriteBatchNode*) {
             s->setFlipX(true);
             s->setFlipY(true);
         }},
        {"tinted",
         [](CCSprite* s, CCSpriteBatchNode*) {
             s->setColor(ccc3(10, 20, 30));
             s->setOpacity(200);
         }},
        {"unmodified opacity", [](CCSprite* s, CCSpriteBatchNode*) { s->setOpacityModifyRGB(false); }},
        {"blended",
         [](CCSprite* s, CCSpriteBatchNode*) {
             s->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
         }},
        {"hidden", [](CCSprite* s, CCSpriteBatchNode*) { s->setVisible(false); }},
        {"reordered and tagged",
         [](CCSprite* s, CCSpriteBatchNode* b) {
             b->reorderChild(s, 901);
             s->setTag(4);
         }},
        {"deep and marked",
         [](CCSprite* s, CCSpriteBatchNode*) {
             s->setVertexZ(5);
             s->setUserData(s);
             s->setHonorParentTransform(kCCHonorParentTransformTranslate);
         }},
        {"another rectangle",
         [](CCSprite* s, CCSpriteBatchNode*) { s->setTextureRect(CGRectMake(40, 40, 3, 3)); }},
        {"moving",
         [](CCSprite* s, CCSpriteBatchNode*) {
             s->runAction(CCMoveBy::actionWithDuration(5, CGPointMake(100, 0)).get());
             s->scheduleUpdate();
         }},
        {"with a child",
         [this](CCSprite* s, CCSpriteBatchNode*) {
             s->addChild(CCSprite::spriteWithSpriteFrame(first_.get()).get(), 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<CCSprite> sprite = parts().takeSprite(first_.get());
        Ref<CCSpriteBatchNode> batch = batchShowing(sprite.get(), 900);
        c.change(sprite.get(), batch.get());
        CCSprite* kept = sprite.get(); // alive throughout: the test or the store holds it
        parts().keepBatch(batch);
        sprite = nullptr;
        batch = nullptr;
        pool_.drain(); // the frame that made it is over
        Ref<CCSprite> again = parts().takeSprite(second_.get());
        ASSERT_EQ(again.get(), kept) << "the kept sprite is handed out";
        EXPECT_EQ(spriteState(again.get()),
                  spriteState(CCSprite::spriteWithSpriteFrame(second_.get()).get()));
        parts().keepSprite(again);
    }
}

// A part still on the stage, held by an action, by another holder or by the autorelease pool (made
// this frame) may still change or be drawn: handing it out would show one sprite in two places.
TEST_F(TowerPartsTest, APartStillOnTheStageOrHeldElsewhereIsNeverHandedOut) {
    struct Case {
        const char* what;
        // Holds the kept sprite somewhere and answers how to let it go.
        std::function<std::function<void()>(Ref<CCSprite>&)> hold;
    };
    const std::vector<Case> cases = {
        {"on the stage",
         [this](Ref<CCSprite>& s) {
             stage_->addChild(s.get());
             return [this, shown = s.get()] { stage_->removeChild(shown, true); };
         }},
        {"held by a lift's riding list",
         [](Ref<CCSprite>& s) {
             auto rider = std::make_shared<Ref<CCSprite>>(s);
             return [rider] { *rider = nullptr; };
         }},
        {"held by the frame that made it",
         [this](Ref<CCSprite>& s) {
             s->retain()->autorelease();
             return [this] { pool_.drain(); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<CCSprite> sprite = makeRef<CCSprite>();
        CCSprite* kept = sprite.get(); // alive throughout
        std::function<void()> letGo = c.hold(sprite);
        parts().keepSprite(sprite);
        sprite = nullptr;
        Ref<CCSprite> other = parts().takeSprite(first_.get());
        EXPECT_NE(other.get(), kept);
        letGo();
        Ref<CCSprite> again = parts().takeSprite(first_.get());
        EXPECT_EQ(again.get(), kept) << "free once let go";
        EXPECT_NE(parts().takeSprite(first_.get()).get(), kept) << "handed out once";
        pool_.drain();
    }
}

// A batch comes back empty, with its sprites kept apart for any tower; its atlas keeps its room,
// which is never less than the next tower asks for.
TEST_F(TowerPartsTest, AKeptBatchComesBackEmptyAndItsSpritesComeBackOnTheirOwn) {
    Ref<CCSprite> a = parts().takeSprite(first_.get()), b = parts().takeSprite(second_.get());
    Ref<CCSpriteBatchNode> batch = batchShowing(a.get());
    batch->addChild(b.get(), 3);
    batch->setPosition(CGPointMake(5, 5));
    batch->setVisible(false); // the tower hides its art out of view
    CCSpriteBatchNode* kept = batch.get();
    CCSprite* keptA = a.get(); // both alive throughout: the test or the store holds them
    CCSprite* keptB = b.get();
    parts().keepBatch(batch);
    EXPECT_EQ(kept->parent(), nullptr) << "off the stage";
    EXPECT_EQ(a->parent(), nullptr);
    a = b = nullptr;
    batch = nullptr;
    pool_.drain();
    Ref<CCSpriteBatchNode> again = parts().takeBatch(texture_.get(), 20);
    ASSERT_EQ(again.get(), kept);
    Ref<CCSpriteBatchNode> fresh = CCSpriteBatchNode::batchNodeWithTexture(texture_.get(), 20);
    EXPECT_EQ(nodeState(again.get()), nodeState(fresh.get()));
    EXPECT_EQ(again->descendants()->count(), 0u);
    EXPECT_EQ(again->textureAtlas()->totalQuads(), 0u);
    EXPECT_GE(again->textureAtlas()->capacity(), 20u);
    EXPECT_EQ(again->texture(), texture_.get());
    EXPECT_EQ(again->blendFunc().src, fresh->blendFunc().src);
    EXPECT_EQ(again->blendFunc().dst, fresh->blendFunc().dst);
    EXPECT_EQ(parts().spareSprites(), 2u);
    for (int i = 0; i < 2; ++i) {
        Ref<CCSprite> sprite = parts().takeSprite(first_.get());
        EXPECT_TRUE(sprite.get() == keptA || sprite.get() == keptB) << "a sprite of the batch";
    }
    EXPECT_EQ(parts().spareSprites(), 0u);
}

// A lift hazard is mirrored, stretched, sped up and hidden by its tower; the next tower's must start
// as a new one: frame 0, playing at speed 1, without texture or delegate.
TEST_F(TowerPartsTest, AKeptAnimationComesBackAsANewOneOfTheAnimationAskedFor) {
    Ref<VSZAnimationNode> hazard = parts().takeAnimation(nullptr);
    stage_->addChild(hazard.get(), 1);
    hazard->setTexture(texture_.get());
    hazard->setPosition(CGPointMake(30, 10));
    hazard->setScaleX(-1);
    hazard->setScaleY(2.5f);
    hazard->setSpeed(1.1f);
    hazard->setVisible(false);
    hazard->setTag(8);
    hazard->stop();
    VSZAnimationNode* kept = hazard.get();
    stage_->removeChild(hazard.get(), true);
    parts().keepAnimation(hazard);
    hazard = nullptr;
    pool_.drain();
    Ref<VSZAnimationNode> again = parts().takeAnimation(nullptr);
    ASSERT_EQ(again.get(), kept);
    EXPECT_EQ(animationState(again.get()),
              animationState(VSZAnimationNode::nodeWithAnimationData(nullptr, true).get()));
}

TEST_F(TowerPartsTest, PreparedPartsAreHandedOutBeforeAnyIsMade) {
    parts().prepare(3, texture_.get(), 1, 300, 2);
    EXPECT_EQ(parts().spareSprites(), 3u);
    EXPECT_EQ(parts().spareBatches(), 1u);
    EXPECT_EQ(parts().spareAnimations(), 2u);
    Ref<CCSprite> sprite = parts().takeSprite(second_.get());
    EXPECT_EQ(spriteState(sprite.get()), spriteState(CCSprite::spriteWithSpriteFrame(second_.get()).get()));
    Ref<CCSpriteBatchNode> batch = parts().takeBatch(texture_.get(), 90);
    EXPECT_GE(batch->textureAtlas()->capacity(), 300u);
    parts().takeAnimation(nullptr);
    EXPECT_EQ(parts().spareSprites(), 2u);
    EXPECT_EQ(parts().spareBatches(), 0u);
    EXPECT_EQ(parts().spareAnimations(), 1u);
}

// A lift's riding list goes back to the store when its tower leaves. It must come back empty with
// its room, and let its nodes go at once: a kept sprite still held by a list nobody uses would
// never be handed out again.
TEST_F(TowerPartsTest, ALiftsRidingListComesBackEmptyWithItsRoomAndLetsItsNodesGo) {
    parts().prepare(0, nullptr, 0, 0, 0, 1, 50);
    EXPECT_EQ(parts().spareRidingLists(), 1u);
    Ref<LiftPlatform> lift = LiftPlatform::create();
    lift->useRidingList(parts().takeRidingList());
    EXPECT_GE(lift->ridingRoom(), 50u);
    EXPECT_EQ(parts().spareRidingLists(), 0u);

    Ref<CCSprite> sprite = parts().takeSprite(first_.get());
    CCSprite* riding = sprite.get();
    lift->addNode(riding);
    parts().keepSprite(std::move(sprite));
    pool_.drain();
    Ref<CCSprite> other = parts().takeSprite(first_.get());
    EXPECT_NE(other.get(), riding) << "still riding: not handed out";

    parts().keepRidingList(lift->takeRidingList());
    EXPECT_EQ(lift->ridingNodeCount(), 0u);
    EXPECT_EQ(parts().takeSprite(second_.get()).get(), riding) << "the kept list let it go";

    Ref<LiftPlatform> next = LiftPlatform::create();
    next->useRidingList(parts().takeRidingList());
    EXPECT_GE(next->ridingRoom(), 50u) << "the list came back with its room";
    EXPECT_EQ(next->ridingNodeCount(), 0u);
    // A lift with art riding already keeps its own list.
    next->addNode(other.get());
    next->useRidingList(RidingList(8));
    EXPECT_EQ(next->ridingNodeCount(), 1u);

    EXPECT_EQ(parts().takeRidingList().capacity(), 0u) << "none kept: a new list";
    parts().keepRidingList({});
    EXPECT_EQ(parts().spareRidingLists(), 0u) << "a list without room is not worth keeping";
}

// The landing's table is filled again for every landing: between landings it must hold no tower
// (a tower that left would live on in it), and a table an observer kept must stay as it was posted.
TEST_F(TowerPartsTest, TheLandingTableHoldsNoTowerBetweenLandingsAndAKeptOneStaysAsPosted) {
    Ref<CCNode> first = makeRef<CCNode>(), second = makeRef<CCNode>();
    Ref<Dictionary> info = parts().landingInfo(first.get());
    EXPECT_EQ(info->valueForKey(eventKeys::tower).object(), first.get());
    info = nullptr;
    parts().landingPosted();
    EXPECT_EQ(first->retainCount(), 1u) << "the table let the tower go";

    Ref<Dictionary> kept = parts().landingInfo(first.get()); // an observer keeps this one
    parts().landingPosted();
    Ref<Dictionary> next = parts().landingInfo(second.get());
    EXPECT_NE(next.get(), kept.get());
    EXPECT_EQ(kept->valueForKey(eventKeys::tower).object(), first.get()) << "as it was posted";
    EXPECT_EQ(next->valueForKey(eventKeys::tower).object(), second.get());
}
