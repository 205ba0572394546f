/*
 * Checks the geometry helpers by feeding them small hand-computed values. Text goes through the
 * parsers and back through the writers, rectangles go through containment, intersection and union,
 * and points and rectangles go through affine transforms. The tests share no state, so they can
 * run in any order.
 */
#include "foundation/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GeometryTest, RectStringsParse) {
    EXPECT_EQ(CGRectFromString("{{2,4},{10,20}}"), CGRectMake(2, 4, 10, 20));
    EXPECT_EQ(CGRectFromString(" { { -2.5 , 4 } , { 1e2 , 0.25 } } "), CGRectMake(-2.5f, 4, 100, 0.25f));
    EXPECT_EQ(CGPointFromString("{3, -7.5}"), CGPointMake(3, -7.5f));
    EXPECT_EQ(CGSizeFromString("{480,320}"), CGSizeMake(480, 320));
    // Malformed text must be refused whole: the parse function reports failure, and the converting
    // function falls back to the zero rectangle rather than keeping the numbers read so far.
    for (const char* bad :
         {"", "{1}", "{1,2", "{{1,2},{3}}", "{1,2}x", "{a,b}", "{{1,2},{3,4}}}", "{nan,1}"}) {
        EXPECT_FALSE(parseRectString(bad)) << bad;
        EXPECT_EQ(CGRectFromString(bad), CGRectZero) << bad;
    }
    EXPECT_FALSE(parsePointString("{1,2,3}"));
    EXPECT_EQ(CGPointFromString("garbage"), CGPointZero);
}

TEST(GeometryTest, StringsReadBackWhatTheyWrite) {
    CGRect r = CGRectMake(0.1f, -3, 1024, 768.5f);
    EXPECT_EQ(NSStringFromCGRect(CGRectMake(2, 4, 10, 20)), "{{2, 4}, {10, 20}}");
    // 0.1f has no exact short decimal form, so this depends on how many digits the writer keeps.
    EXPECT_EQ(CGRectFromString(NSStringFromCGRect(r)), r);
    EXPECT_EQ(CGPointFromString(NSStringFromCGPoint(CGPointMake(1.0f / 3, 7))), CGPointMake(1.0f / 3, 7));
}

TEST(GeometryTest, ContainmentIncludesMinimumEdgesOnly) {
    CGRect r = CGRectMake(0, 0, 10, 10);
    EXPECT_TRUE(CGRectContainsPoint(r, CGPointMake(0, 0)));
    EXPECT_FALSE(CGRectContainsPoint(r, CGPointMake(10, 5)));
    EXPECT_FALSE(CGRectContainsPoint(r, CGPointMake(5, 10)));
    // A negative size extends back from the origin: this rectangle covers 0 to 10 on both axes, so
    // (5, 5) lies inside.
    EXPECT_TRUE(CGRectContainsPoint(CGRectMake(10, 10, -10, -10), CGPointMake(5, 5)));
    EXPECT_FALSE(CGRectIntersectsRect(r, CGRectMake(10, 0, 5, 5))); // touching edges only
    EXPECT_EQ(CGRectIntersection(r, CGRectMake(5, 5, 10, 10)), CGRectMake(5, 5, 5, 5));
    // The union spans x from 0 to 21 and y from -5 to 10, hence a height of 15.
    EXPECT_EQ(CGRectUnion(r, CGRectMake(20, -5, 1, 1)), CGRectMake(0, -5, 21, 15));
}

TEST(GeometryTest, TransformsComposeInOrderAndInvert) {
    CGAffineTransform scaleThenMove =
        CGAffineTransformConcat(CGAffineTransformMakeScale(2, 3), CGAffineTransformMakeTranslation(10, 20));
    EXPECT_EQ(CGPointApplyAffineTransform(CGPointMake(1, 1), scaleThenMove), CGPointMake(12, 23));
    // Translate/Scale/Rotate apply the new step before the existing transform.
    CGAffineTransform moveThenScale = CGAffineTransformScale(CGAffineTransformMakeTranslation(10, 20), 2, 3);
    EXPECT_EQ(CGPointApplyAffineTransform(CGPointMake(1, 1), moveThenScale), CGPointMake(12, 23));
    CGAffineTransform rotate = CGAffineTransformMakeRotation(static_cast<float>(M_PI / 2));
    CGPoint p = CGPointApplyAffineTransform(CGPointMake(1, 0), rotate);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    CGAffineTransform t = CGAffineTransformRotate(scaleThenMove, 0.3f);
    CGPoint back = CGPointApplyAffineTransform(CGPointApplyAffineTransform(CGPointMake(5, -2), t),
                                               CGAffineTransformInvert(t));
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, -2, 1e-4);
    // A zero x scale makes the determinant zero, so no inverse exists and the input comes back
    // unchanged.
    CGAffineTransform singular = CGAffineTransformMakeScale(0, 1);
    EXPECT_EQ(CGAffineTransformInvert(singular), singular);
    // The quarter turn makes the 2 by 1 rectangle's bounding box 1 wide.
    EXPECT_NEAR(CGRectApplyAffineTransform(CGRectMake(0, 0, 2, 1), rotate).size.width, 1.0f, 1e-6);
}
