/*
 * Checks the table of device profiles by name, comparing each one's landscape size in points with
 * its size in pixels, which is twice as large per side for some.
 */
#include "platform/system/Device.h"

#include <gtest/gtest.h>

TEST(DeviceTest, ProfilesGiveTheLandscapeWindow) {
    struct Case {
        const char* name;
        CGSize points;
        CGSize pixels;
    } cases[] = {
        {"phone", {480, 320}, {480, 320}},
        {"phone-retina", {480, 320}, {960, 640}},
        {"phone-tall", {568, 320}, {1136, 640}},
        {"tablet", {1024, 768}, {1024, 768}},
        {"tablet-retina", {1024, 768}, {2048, 1536}},
    };
    for (const Case& c : cases) {
        auto profile = Device::profileNamed(c.name);
        ASSERT_TRUE(profile) << c.name;
        EXPECT_EQ(profile->landscapeSizeInPoints(), c.points) << c.name;
        EXPECT_EQ(profile->landscapeSizeInPixels(), c.pixels) << c.name;
    }
    // An unknown name gives no profile and does not fall back to the default.
    EXPECT_FALSE(Device::profileNamed("watch"));
    EXPECT_EQ(Device::defaultProfile().name, "tablet");
    EXPECT_EQ(Device::current().name, "tablet");
}
