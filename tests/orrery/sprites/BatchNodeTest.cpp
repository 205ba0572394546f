/*
 * Checks that a sprite batch keeps one atlas quad for each sprite in its tree, ordered by z, and
 * that the quads follow what happens to the sprites. Adding a sprite gives it an atlas index and a
 * quad; moved corners are read after a draw, which brings the atlas up to date with the tree.
 * Early tests check indices, growth, removal, colours and pixels one at a time. The last one runs
 * a table of changes, taking the expected corners from the node transforms and the expected
 * colours and texture coordinates from a twin sprite that stays outside the batch.
 */
#include "orrery/TextureTestGL.h"

#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureAtlas.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {
// Opaque white reads the same with and without premultiplied alpha, so forcing it does not alter
// the picture, and a sprite's own colour comes out of the drawing unmixed. Each call makes a
// separate texture, which the death test depends on.
Ref<CCTexture2D> blankTexture(uint32_t side = 64) {
    std::vector<uint8_t> pixels(std::size_t(side) * side * 4, 255);
    auto texture = makeRef<CCTexture2D>();
    texture->initWithData(pixels.data(), CCTextureFormat::RGBA8888, side, side,
                          CGSizeMake(float(side), float(side)));
    texture->forcePremultipliedAlpha();
    return texture;
}

// Uses the batch's own texture, because addChild stops the program for a sprite of another one.
Ref<CCSprite> spriteOf(CCSpriteBatchNode* batch, float width = 10) {
    return CCSprite::spriteWithTexture(batch->texture(), CGRectMake(0, 0, width, 10));
}

// The call is a check in itself: each sprite's place among the descendants must equal its atlas
// index, and there must be as many quads as sprites. The cast is unchecked and relies on these
// batches holding nothing but sprites.
std::vector<CCSprite*> atlasOrder(CCSpriteBatchNode* batch) {
    std::vector<CCSprite*> sprites;
    for (Object* object : *batch->descendants())
        sprites.push_back(static_cast<CCSprite*>(object));
    for (uint32_t i = 0; i < sprites.size(); ++i)
        EXPECT_EQ(sprites[i]->atlasIndex(), i);
    EXPECT_EQ(batch->textureAtlas()->totalQuads(), sprites.size());
    return sprites;
}
} // namespace

using BatchNodeTest = TextureGLTest;

TEST_F(BatchNodeTest, AtlasIndicesFollowZOrder) {
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    auto a = spriteOf(batch), b = spriteOf(batch), c = spriteOf(batch);
    batch->addChild(a, 0);
    batch->addChild(b, 0);
    batch->addChild(c, -1);
    // Equal z keeps the order of adding. The sprite at -1 came last but goes to the front, which
    // pushes the other two from 0 and 1 to 1 and 2.
    EXPECT_EQ(a->atlasIndex(), 1u);
    EXPECT_EQ(b->atlasIndex(), 2u);
    EXPECT_EQ(c->atlasIndex(), 0u);
    EXPECT_TRUE(a->usesBatchNode());
    EXPECT_EQ(a->batchNode(), batch.get());
}

TEST_F(BatchNodeTest, ChildrenOfASpriteGoAroundIt) {
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    auto first = spriteOf(batch), s = spriteOf(batch);
    batch->addChild(first, 0);
    batch->addChild(s, 0);
    ASSERT_EQ(s->atlasIndex(), 1u);
    auto z1 = spriteOf(batch), zMinus1 = spriteOf(batch), z0 = spriteOf(batch), z2 = spriteOf(batch);
    // Children below zero go before their parent, those from zero up go after it, whatever the
    // order of adding. Putting zMinus1 in front moves s itself from index 1 to 2.
    s->addChild(z1, 1);
    s->addChild(zMinus1, -1);
    s->addChild(z0, 0);
    s->addChild(z2, 2);
    EXPECT_EQ(atlasOrder(batch), (std::vector<CCSprite*>{first, zMinus1, s, z0, z1, z2}));
}

TEST_F(BatchNodeTest, CapacityGrowsByAThird) {
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    EXPECT_EQ(batch->textureAtlas()->capacity(), kCCDefaultSpriteBatchCapacity);
    std::vector<uint32_t> capacities = {batch->textureAtlas()->capacity()};
    // Each capacity is (previous + 1) x 4 / 3, rounded down: 30 x 4 / 3 = 40, then 41 x 4 / 3 =
    // 54. The 133rd sprite brings the last growth to 177, which the loop then fills exactly.
    for (int i = 0; i < 177; ++i) {
        batch->addChild(spriteOf(batch));
        if (batch->textureAtlas()->capacity() != capacities.back()) {
            capacities.push_back(batch->textureAtlas()->capacity());
            if (capacities.size() == 2) {
                EXPECT_EQ(i, 29) << "the 30th sprite grows the atlas";
            }
        }
    }
    EXPECT_EQ(capacities, (std::vector<uint32_t>{29, 40, 54, 73, 98, 132, 177}));
    atlasOrder(batch);
}

TEST_F(BatchNodeTest, RemovingASpriteTakesItsSubtree) {
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    auto parent = spriteOf(batch), later = spriteOf(batch);
    auto child1 = spriteOf(batch), child2 = spriteOf(batch);
    parent->addChild(child1, -1);
    parent->addChild(child2, 1);
    batch->addChild(parent, 0); // brings its children along
    batch->addChild(later, 1);
    EXPECT_EQ(atlasOrder(batch), (std::vector<CCSprite*>{child1, parent, child2, later}));
    EXPECT_EQ(later->atlasIndex(), 3u);
    // Three quads leave at once, so the sprite behind them drops from index 3 to 0. The test's own
    // references keep the removed sprites alive for the questions below.
    batch->removeChild(parent, true);
    EXPECT_EQ(later->atlasIndex(), 0u);
    EXPECT_EQ(batch->textureAtlas()->totalQuads(), 1u);
    for (CCSprite* sprite : {parent.get(), child1.get(), child2.get()}) {
        EXPECT_FALSE(sprite->usesBatchNode());
        EXPECT_EQ(sprite->atlasIndex(), kCCSpriteIndexNotInitialized);
    }
}

TEST_F(BatchNodeTest, ReorderAndRemoveAll) {
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    auto a = spriteOf(batch), b = spriteOf(batch), c = spriteOf(batch);
    batch->addChild(a, 0, 11);
    batch->addChild(b, 0, 12);
    batch->addChild(c, 0, 13);
    // Asking for the z it already has must change nothing; taking the sprite out and putting it
    // back would land it behind b and c.
    batch->reorderChild(a, 0);
    EXPECT_EQ(atlasOrder(batch), (std::vector<CCSprite*>{a, b, c}));
    batch->reorderChild(a, 5);
    EXPECT_EQ(atlasOrder(batch), (std::vector<CCSprite*>{b, c, a}));
    // The tag given when the sprite was added has to survive the move.
    EXPECT_EQ(a->tag(), 11);
    EXPECT_EQ(a->zOrder(), 5);
    // Emptying the batch gives up the quads but not the room for them.
    const uint32_t capacity = batch->textureAtlas()->capacity();
    batch->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(batch->textureAtlas()->totalQuads(), 0u);
    EXPECT_EQ(batch->textureAtlas()->capacity(), capacity);
    EXPECT_FALSE(a->usesBatchNode());
    // A removed sprite can go back into the same batch and starts again at index 0.
    batch->addChild(b);
    EXPECT_EQ(b->atlasIndex(), 0u);
}

TEST_F(BatchNodeTest, BatchedTransformsVisibilityAndHonourBits) {
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    auto parent = spriteOf(batch, 20);
    parent->setPosition(CGPointMake(100, 100));
    batch->addChild(parent);
    auto child = spriteOf(batch, 10);
    child->setPosition(CGPointMake(30, 0));
    parent->addChild(child);
    batch->draw();
    // Taken once and read after each later draw. That holds because two sprites stay far below the
    // starting capacity; an atlas that grows may move its quads.
    ccV3F_C4B_T2F_Quad* quads = batch->textureAtlas()->quads();
    // Parent: 20 x 10 centred on (100, 100).
    EXPECT_FLOAT_EQ(quads[0].bl.vertices.x, 90);
    EXPECT_FLOAT_EQ(quads[0].bl.vertices.y, 95);
    // Child: its (30, 0) in the parent's space, whose origin is the parent's bottom left (90, 95).
    EXPECT_FLOAT_EQ(quads[1].bl.vertices.x, 90 + 30 - 5);
    // The child's centre is at (120, 95), and half of its 10 x 10 comes off on both axes, so the
    // corner lies at (115, 90).
    EXPECT_FLOAT_EQ(quads[1].bl.vertices.y, 95 - 5);

    // A parent's rotation turns the child unless the child drops the rotate bit.
    parent->setRotation(90);
    batch->draw();
    const float turnedX = quads[1].bl.vertices.x;
    child->setHonorParentTransform(kCCHonorParentTransformAll & ~kCCHonorParentTransformRotate);
    // Marked by hand so that the next draw works out the quad again under the new bits.
    child->setDirty(true);
    batch->draw();
    EXPECT_NE(quads[1].bl.vertices.x, turnedX);
    // A square turned a quarter clockwise would have its top right corner 10 below its bottom
    // left, giving -10 here. Upright it gives +10.
    EXPECT_NEAR(quads[1].tr.vertices.y - quads[1].bl.vertices.y, 10, 1e-4)
        << "the child itself is not turned";

    // Hidden: the quad stays in place with all corners at the origin, and so do its children's.
    parent->setVisible(false);
    batch->draw();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(quads[i].tl.vertices, (ccVertex3F{0, 0, 0}));
        EXPECT_EQ(quads[i].br.vertices, (ccVertex3F{0, 0, 0}));
    }
    EXPECT_EQ(batch->textureAtlas()->totalQuads(), 2u);
}

TEST_F(BatchNodeTest, ColourBeforeInsertionReachesTheAtlasOnInsertion) {
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    auto sprite = makeRef<CCSprite>();
    // The sprite is tied to the batch but is not yet its child, so it has no quad to write to. The
    // colour waits in the sprite, which stays dirty until it is inserted.
    sprite->initWithBatchNode(batch, CGRectMake(0, 0, 8, 8));
    EXPECT_EQ(sprite->atlasIndex(), kCCSpriteIndexNotInitialized);
    sprite->setColor({10, 20, 30});
    EXPECT_TRUE(sprite->dirty());
    EXPECT_EQ(batch->textureAtlas()->totalQuads(), 0u);
    batch->addChild(sprite);
    EXPECT_EQ(batch->textureAtlas()->quads()[0].bl.colors, (ccColor4B{10, 20, 30, 255}));
    // Once inserted, colour goes straight into the atlas.
    sprite->setOpacity(0);
    EXPECT_EQ(batch->textureAtlas()->quads()[0].tr.colors.a, 0);
}

TEST_F(BatchNodeTest, DrawsEverySpriteInOneCall) {
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    clear();
    batch->visit(); // empty: draws nothing
    EXPECT_EQ(pixel(5, 5)[0], 0);
    // The sprites are 10 wide and start at x 0, 20, 40 and 60 in alternating red and green. So x 5
    // and 25 fall inside the first two and x 15 falls in the gap between them.
    for (int i = 0; i < 4; ++i) {
        auto sprite = spriteOf(batch);
        sprite->setAnchorPoint(CGPointZero);
        sprite->setPosition(CGPointMake(float(i) * 20, 0));
        sprite->setColor(i % 2 ? ccc3(0, 255, 0) : ccc3(255, 0, 0));
        batch->addChild(sprite);
    }
    clear();
    batch->visit();
    EXPECT_EQ(pixel(5, 5), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(25, 5), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(pixel(15, 5), (std::array<int, 4>{0, 0, 0, 255}));
    // Drawing has to leave no changed quads waiting to be sent to GL.
    EXPECT_FALSE(batch->textureAtlas()->isDirty());
}

using BatchNodeDeathTest = BatchNodeTest;

TEST_F(BatchNodeDeathTest, SpritesOfAnotherTextureAreRefused) {
    // This style runs the dying statement in a freshly started copy of the test program instead of
    // a bare fork, which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    // The two textures hold the same pixels but are separate objects, so it is the texture's
    // identity that decides.
    auto other = CCSprite::spriteWithTexture(blankTexture());
    EXPECT_DEATH(batch->addChild(other), "CCSprite is not using the same texture id");
}

// A damaged sheet leaves its frame names unknown: the sprite asked for by such a name is empty,
// is named once in the log, and still goes into the sheet's batch beside the others.
TEST_F(BatchNodeTest, AFrameNameNoSheetHoldsGivesAnEmptySpriteTheBatchTakes) {
    // Has to exist before the first sprite is asked for, or the message would be missed.
    LogCapture log;
    auto batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
    Ref<CCSprite> missing = CCSprite::spriteWithSpriteFrameName("batchTestNoSuchCoin.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->texture(), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "batchTestNoSuchCoin.png"));
    auto second = makeRef<CCSprite>();
    EXPECT_TRUE(second->initWithSpriteFrameName("batchTestNoSuchCoin.png"));
    EXPECT_EQ(second->texture(), nullptr);
    auto drawn = spriteOf(batch);
    batch->addChild(drawn, 0);
    batch->addChild(missing, 0);
    batch->addChild(second, 0);
    EXPECT_EQ(atlasOrder(batch).size(), 3u);
    // Nothing is expected of the picture; the visit has to get through a batch holding sprites
    // without a texture.
    batch->visit();
}

namespace {
// A batch at the origin holding a sprite between two others, and a self-rendered twin of the
// sprite that receives the same changes of its own (its quad gives the corners in its own space,
// the colours and the texture coordinates the batch must draw).
struct QuadScene {
    Ref<CCSpriteBatchNode> batch;
    Ref<CCSprite> before, subject, after, twin;
};

// Either function may be null, and own runs before structure. A structure that changes colour or
// flipping must do the same to the twin, because those are compared at the end. Moves need not be
// repeated there, since the twin's corners are left out of that comparison.
struct QuadCase {
    const char* name;
    void (*own)(CCSprite*);        // applied to the subject and to its twin
    void (*structure)(QuadScene&); // applied to the batch's tree
};

// Climbs from the sprite to the batch, which is not itself looked at. One hidden node on the way
// is enough to hide the sprite.
bool shownInBatch(CCNode* node, CCNode* batch) {
    for (; node && node != batch; node = node->parent())
        if (!node->visible()) return false;
    return true;
}

// The transform covers x and y alone, so z is passed in separately.
ccVertex3F place(const CGAffineTransform& t, const ccVertex3F& v, float z) {
    return {t.a * v.x + t.c * v.y + t.tx, t.b * v.x + t.d * v.y + t.ty, z};
}

// Corners reached through rotation and skew carry float rounding, hence a tolerance instead of
// equality.
void expectNear(const ccVertex3F& actual, const ccVertex3F& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// Every sprite's quad in the atlas where its node's transform to the batch puts it (at the origin
// while it or a sprite above it is hidden), and the sprite's quad is the one drawn.
void expectAtlasFollowsTheTree(CCSpriteBatchNode* batch, const std::string& name) {
    const ccV3F_C4B_T2F_Quad* quads = batch->textureAtlas()->quads();
    for (Object* object : *batch->descendants()) {
        auto* sprite = static_cast<CCSprite*>(object);
        const ccV3F_C4B_T2F_Quad& drawn = quads[sprite->atlasIndex()];
        // The sprite's rectangle in its own space, before any transform. Flipping does not enter
        // into the corners expected here; its effect on the texture coordinates is judged against
        // the twin.
        const float x1 = sprite->offsetPositionInPixels().x, y1 = sprite->offsetPositionInPixels().y;
        const float x2 = x1 + sprite->textureRectInPixels().size.width;
        const float y2 = y1 + sprite->textureRectInPixels().size.height;
        const bool shown = shownInBatch(sprite, batch);
        // The batch has no parent and is never moved, so the transform to the world is also the
        // transform to the batch. The subject, 16 x 8 and centred on (40, 30), gets its bottom
        // left corner at (32, 26).
        const CGAffineTransform t = sprite->nodeToWorldTransform();
        const float z = shown ? sprite->vertexZ() : 0;
        auto expected = [&](float x, float y) {
            return shown ? place(t, {x, y, 0}, z) : ccVertex3F{0, 0, 0};
        };
        const std::string what = name + ", atlas index " + std::to_string(sprite->atlasIndex());
        expectNear(drawn.bl.vertices, expected(x1, y1), what + " bl");
        expectNear(drawn.br.vertices, expected(x2, y1), what + " br");
        expectNear(drawn.tl.vertices, expected(x1, y2), what + " tl");
        expectNear(drawn.tr.vertices, expected(x2, y2), what + " tr");
        // Compared byte for byte, so a sprite whose own copy of the quad lags behind the atlas is
        // caught even when the drawn quad is right.
        const ccV3F_C4B_T2F_Quad own = sprite->quad();
        EXPECT_EQ(std::memcmp(&own, &drawn, sizeof own), 0) << what << ": the sprite's quad is the one drawn";
    }
}

// Positions are left out on purpose: the twin's corners are in its own space, the batched sprite's
// in the batch's. Corners are numbered top left, bottom left, top right, bottom right.
void expectSameColoursAndTexture(const ccV3F_C4B_T2F_Quad& actual, const ccV3F_C4B_T2F_Quad& expected,
                                 const std::string& what) {
    const ccV3F_C4B_T2F* a[] = {&actual.tl, &actual.bl, &actual.tr, &actual.br};
    const ccV3F_C4B_T2F* e[] = {&expected.tl, &expected.bl, &expected.tr, &expected.br};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a[i]->colors, e[i]->colors) << what << " corner " << i;
        EXPECT_EQ(a[i]->texCoords, e[i]->texCoords) << what << " corner " << i;
    }
}

void move(CCSprite* s) {
    s->setPosition(CGPointMake(70, 20));
}
} // namespace

// A batched sprite's quad follows every kind of change, made before its first drawing or between
// two, directly in the batch or under another sprite, and as it leaves the batch and comes back.
TEST_F(BatchNodeTest, TheAtlasFollowsEveryChangeOfASprite) {
    const QuadCase cases[] = {
        {"position", move, nullptr},
        {"rotation", [](CCSprite* s) { s->setRotation(30); }, nullptr},
        {"scale", [](CCSprite* s) { s->setScale(1.5f); }, nullptr},
        {"scale x and y",
         [](CCSprite* s) {
             s->setScaleX(2);
             s->setScaleY(0.5f);
         },
         nullptr},
        {"skew x", [](CCSprite* s) { s->setSkewX(20); }, nullptr},
        {"skew y", [](CCSprite* s) { s->setSkewY(-15); }, nullptr},
        {"anchor", [](CCSprite* s) { s->setAnchorPoint(CGPointMake(0.25f, 1)); }, nullptr},
        {"vertex z", [](CCSprite* s) { s->setVertexZ(3); }, nullptr},
        {"flip x", [](CCSprite* s) { s->setFlipX(true); }, nullptr},
        {"flip y", [](CCSprite* s) { s->setFlipY(true); }, nullptr},
        {"texture rectangle", [](CCSprite* s) { s->setTextureRect(CGRectMake(16, 8, 8, 16)); }, nullptr},
        {"colour", [](CCSprite* s) { s->setColor(ccc3(10, 200, 30)); }, nullptr},
        {"opacity", [](CCSprite* s) { s->setOpacity(100); }, nullptr},
        {"opacity without premultiplying",
         [](CCSprite* s) {
             // Switched off first, so that opacity 100 changes the alpha and leaves the white at
             // 255 instead of scaling it down too.
             s->setOpacityModifyRGB(false);
             s->setOpacity(100);
         },
         nullptr},
        {"moved and coloured",
         [](CCSprite* s) {
             move(s);
             s->setColor(ccc3(1, 2, 3));
             s->setFlipY(true);
         },
         nullptr},
        {"hidden", [](CCSprite* s) { s->setVisible(false); }, nullptr},
        {"moved, drawn, then coloured and flipped", nullptr,
         [](QuadScene& scene) {
             move(scene.subject);
             // The draw settles the move. The colour and flip that follow do not touch the
             // position, and must not put the corners back where they were or into the sprite's
             // own space.
             scene.batch->draw();
             for (CCSprite* s : {scene.subject.get(), scene.twin.get()}) {
                 s->setColor(ccc3(90, 80, 70));
                 s->setFlipX(true);
             }
         }},
        {"hidden, drawn, then shown and moved", nullptr,
         [](QuadScene& scene) {
             scene.subject->setVisible(false);
             // This draw collapses the quad to the origin, so showing the sprite again has to
             // rebuild all its corners.
             scene.batch->draw();
             scene.subject->setVisible(true);
             move(scene.subject);
         }},
        {"z order", nullptr, [](QuadScene& scene) { scene.batch->reorderChild(scene.subject, 5); }},
        {"out of the batch and back", nullptr,
         [](QuadScene& scene) {
             Ref<CCSprite> keep = scene.subject;
             // Removed without cleanup, as it is going back. After an earlier drawing its quad
             // held corners in the batch's space, and these must be its own again, from (0, 0) to
             // (16, 8), to match the twin.
             scene.batch->removeChild(keep, false);
             // Drawing itself again: its corners in its own space.
             const ccV3F_C4B_T2F_Quad alone = keep->quad(), twin = scene.twin->quad();
             EXPECT_FALSE(keep->usesBatchNode());
             EXPECT_EQ(std::memcmp(&alone, &twin, sizeof alone), 0) << "out of the batch";
             move(keep);
             keep->setColor(ccc3(5, 6, 7));
             scene.twin->setColor(ccc3(5, 6, 7));
             // At z 1 it returns behind the sprite called after, so its index changes from 1 to 2.
             scene.batch->addChild(keep, 1);
         }},
        {"under a sprite that moves", nullptr,
         [](QuadScene& scene) {
             Ref<CCSprite> keep = scene.subject;
             scene.batch->removeChild(keep, false);
             // The position (40, 30) now counts from the parent's bottom left corner at (4, 5),
             // which puts the centre at (44, 35). After the draw only the parent is changed, and
             // the child's quad has to follow.
             scene.before->addChild(keep, 1);
             scene.batch->draw();
             scene.before->setPosition(CGPointMake(100, 90));
             scene.before->setRotation(45);
         }},
        {"under a sprite that hides", nullptr,
         [](QuadScene& scene) {
             Ref<CCSprite> keep = scene.subject;
             scene.batch->removeChild(keep, false);
             // At z -1 the child's quad comes before its parent's, so the hiding has to reach a
             // quad that lies earlier in the atlas.
             scene.before->addChild(keep, -1);
             scene.batch->draw();
             scene.before->setVisible(false);
         }},
        {"under a sprite that hides, then shows again", nullptr,
         [](QuadScene& scene) {
             Ref<CCSprite> keep = scene.subject;
             scene.batch->removeChild(keep, false);
             scene.before->addChild(keep, -1);
             // Hidden before the draw this time, so both quads are at the origin when the parent
             // is shown again and the child moves.
             scene.before->setVisible(false);
             scene.batch->draw();
             scene.before->setVisible(true);
             move(keep);
         }},
    };
    for (const QuadCase& c : cases) {
        // Changed before the first drawing, and between two.
        for (const bool drawnFirst : {false, true}) {
            const std::string name = std::string(c.name) + (drawnFirst ? ", after a drawing" : ", first");
            // Built anew for each run, so no change carries over from one case to the next.
            QuadScene scene;
            scene.batch = CCSpriteBatchNode::batchNodeWithTexture(blankTexture());
            scene.before = spriteOf(scene.batch, 12);
            // The sides differ, so a mix-up of width and height would show in the corners. The
            // twin gets the same rectangle but is never added to the batch.
            scene.subject = CCSprite::spriteWithTexture(scene.batch->texture(), CGRectMake(0, 0, 16, 8));
            scene.twin = CCSprite::spriteWithTexture(scene.batch->texture(), CGRectMake(0, 0, 16, 8));
            scene.after = spriteOf(scene.batch, 20);
            scene.before->setPosition(CGPointMake(10, 10));
            scene.subject->setPosition(CGPointMake(40, 30));
            scene.after->setPosition(CGPointMake(60, 50));
            scene.batch->addChild(scene.before);
            scene.batch->addChild(scene.subject);
            scene.batch->addChild(scene.after);
            // With this draw the changes meet sprites whose quads are already settled; without it
            // they meet sprites still waiting for their first one.
            if (drawnFirst) scene.batch->draw();
            if (c.own) {
                c.own(scene.subject);
                c.own(scene.twin);
            }
            if (c.structure) c.structure(scene);
            // Brings the atlas up to date before its corners are read.
            scene.batch->draw();
            expectAtlasFollowsTheTree(scene.batch, name);
            expectSameColoursAndTexture(scene.subject->quad(), scene.twin->quad(), name);
        }
    }
}
