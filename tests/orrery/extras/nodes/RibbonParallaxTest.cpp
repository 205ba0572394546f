// Ribbons and motion streaks (segments, edges, texture advance, fading) and the parallax node's
// placement of its children.
#include "orrery/TextureTestGL.h"
#include "orrery/extras/nodes/CCMotionStreak.h"
#include "orrery/extras/nodes/CCParallaxNode.h"
#include "orrery/extras/nodes/CCRibbon.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/CGPointExtension.h"

#include <gtest/gtest.h>

namespace {
class RibbonTest : public TextureGLTest {
  protected:
    Ref<CCRibbon> ribbon(float length, float fade) {
        writePng("band.png", 16, 16, {255, 255, 255, 255});
        return CCRibbon::ribbonWithWidth(4, "band.png", length, ccc4(10, 20, 30, 200), fade);
    }
    static std::vector<float> pairVerts(const CCRibbonSegment& s, uint32_t pair) {
        return std::vector<float>(s.verts + pair * 6, s.verts + pair * 6 + 6);
    }
};
} // namespace

TEST_F(RibbonTest, PairsLieAcrossTheDirectionOfTravel) {
    auto band = ribbon(10, 2);
    band->addPointAt(ccp(0, 0), 4);
    EXPECT_EQ(band->segments()[0]->end, 0u); // the first point is only remembered
    band->addPointAt(ccp(10, 0), 4);
    const CCRibbonSegment& s = *band->segments()[0];
    ASSERT_EQ(s.end, 2u);
    const auto first = pairVerts(s, 0), second = pairVerts(s, 1);
    EXPECT_NEAR(first[0], 0, 1e-5);
    EXPECT_NEAR(first[1], 2, 1e-5);  // left of travel
    EXPECT_NEAR(first[4], -2, 1e-5); // right
    EXPECT_NEAR(second[0], 10, 1e-5);
    EXPECT_NEAR(second[1], 2, 1e-5);
    EXPECT_EQ(s.coords[1], 0);
    EXPECT_EQ(s.coords[4 + 1], 1);
    EXPECT_EQ(s.coords[4 + 2], 1); // u 1 on the right edge

    // A texture length of 0 never advances v (no repeat, and no division by 0).
    auto flat = ribbon(0, 2);
    flat->addPointAt(ccp(0, 0), 4);
    flat->addPointAt(ccp(10, 0), 4);
    EXPECT_EQ(flat->segments()[0]->coords[4 + 1], 0);
}

TEST_F(RibbonTest, FullSegmentsContinueInANewOneSharingAPair) {
    auto band = ribbon(10, 2);
    for (int i = 0; i < 50; ++i) // the first point is remembered, then one pair a point (two the first time)
        band->addPointAt(ccp(float(i), 0), 4);
    ASSERT_EQ(band->segments().size(), 1u);
    EXPECT_EQ(band->segments()[0]->end, 50u);
    band->addPointAt(ccp(50, 0), 4);
    ASSERT_EQ(band->segments().size(), 2u);
    const CCRibbonSegment& next = *band->segments()[1];
    EXPECT_EQ(next.end, 2u);
    EXPECT_EQ(pairVerts(next, 0), pairVerts(*band->segments()[0], 49));
}

TEST_F(RibbonTest, PairsFadeByAgeAndFadedOnesLeaveTheStrip) {
    auto band = ribbon(10, 2);
    band->update(0.5f);
    band->addPointAt(ccp(0, 0), 4);
    band->addPointAt(ccp(10, 0), 4); // the starting pair dates from 0, the new one from 0.5
    band->update(1.0f);
    band->draw();
    const CCRibbonSegment& s = *band->segments()[0];
    EXPECT_EQ(s.colors[3], 63);      // 255 - 0.75 x 255
    EXPECT_EQ(s.colors[8 + 3], 127); // 255 - 127.5, truncated
    EXPECT_EQ(s.colors[8 + 0], 10);
    band->update(2.0f);
    band->draw();
    EXPECT_EQ(s.begin, 2u);

    // A fade time of 0 never fades.
    auto lasting = ribbon(10, 0);
    lasting->update(0.5f);
    lasting->addPointAt(ccp(0, 0), 4);
    lasting->addPointAt(ccp(10, 0), 4);
    lasting->update(100);
    lasting->draw();
    EXPECT_EQ(lasting->segments()[0]->colors[3], 255);
    EXPECT_EQ(lasting->segments()[0]->begin, 0u);
}

TEST_F(RibbonTest, MotionStreakAddsPointsPastItsThresholdInWorldSpace) {
    writePng("band.png", 16, 16, {255, 255, 255, 255});
    auto parent = CCNode::node();
    auto streak = CCMotionStreak::streakWithFade(1, 5, "band.png", 8, 16, ccc4(255, 255, 255, 255));
    ASSERT_TRUE(streak);
    parent->addChild(streak);
    CCRibbon* ribbon = streak->ribbon();
    streak->update(1.0f / 60);
    EXPECT_EQ(ribbon->segments()[0]->end, 0u);
    streak->setPosition(ccp(3, 4)); // exactly 5 away: not more than the threshold
    streak->update(1.0f / 60);
    streak->setPosition(ccp(20, 0));
    streak->update(1.0f / 60);
    parent->setPosition(ccp(100, 50));
    streak->update(1.0f / 60);
    EXPECT_EQ(ribbon->segments()[0]->end, 2u); // first point remembered, then one drawn pair
    EXPECT_EQ(ribbon->position(), ccp(-120, -50));
    const GLfloat* pair = &ribbon->segments()[0]->verts[6];
    EXPECT_NEAR((pair[0] + pair[3]) / 2, 120, 1e-4); // centred on the streak's world position
    EXPECT_NEAR((pair[1] + pair[4]) / 2, 50, 1e-4);
}

namespace {
class ParallaxTest : public TextureGLTest {};
} // namespace

TEST_F(ParallaxTest, ChildrenMoveByTheirRatio) {
    auto root = CCNode::node();
    auto parallax = CCParallaxNode::node();
    root->addChild(parallax);
    auto half = CCNode::node();
    auto rigid = CCNode::node();
    parallax->addChild(half, 0, ccp(0.5f, 0.5f), ccp(10, 20));
    parallax->addChild(rigid, 1, ccp(1, 1), ccp(5, 5));
    EXPECT_EQ(half->position(), ccp(10, 20));
    root->visit();
    parallax->setPosition(ccp(100, 0));
    root->visit();
    EXPECT_EQ(half->position(), ccp(-40, 20));
    EXPECT_EQ(half->convertToWorldSpace(ccp(0, 0)), ccp(60, 20));
    EXPECT_EQ(rigid->position(), ccp(5, 5));
    // Only the plain sum of positions counts: the root's scale does not enter it.
    root->setScale(2);
    root->setPosition(ccp(0, 10));
    root->visit();
    EXPECT_EQ(half->position(), ccp(-40, 15));
}

TEST_F(ParallaxTest, TheFirstVisitPlacesChildrenWhereverTheNodeStands) {
    auto parallax = CCParallaxNode::node();
    parallax->setPosition(ccp(-100, -100)); // once a sentinel: now an ordinary place
    auto child = CCNode::node();
    parallax->addChild(child, 0, ccp(0, 0), ccp(1, 2));
    EXPECT_EQ(child->position(), ccp(1, 2));
    parallax->visit();
    EXPECT_EQ(child->position(), ccp(101, 102));
}

TEST_F(ParallaxTest, RemovingChildrenKeepsTheOtherRecordsInOrder) {
    auto parallax = CCParallaxNode::node();
    Ref<CCNode> children[3] = {CCNode::node(), CCNode::node(), CCNode::node()};
    for (int i = 0; i < 3; ++i)
        parallax->addChild(children[i], i, ccp(float(i), 0), ccp(0, 0));
    parallax->removeChild(children[1], true);
    ASSERT_EQ(parallax->parallaxArray().size(), 2u);
    EXPECT_EQ(parallax->parallaxArray()[0]->child(), children[0].get());
    EXPECT_EQ(parallax->parallaxArray()[1]->child(), children[2].get());
    EXPECT_EQ(parallax->children()->count(), 2u);
    parallax->removeAllChildrenWithCleanup(true);
    EXPECT_TRUE(parallax->parallaxArray().empty());
}
