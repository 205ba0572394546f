/*
 * Checks how tower pictures and designs are read: a wide picture is cut into left, centre and
 * right frames, and a design is picked from a theme's list by the width of its terminator. The
 * cutting tests put a frame in the shared frame cache, have the theme manager read a description,
 * and find the pieces in the same cache under the picture's name plus _left, _center or _right.
 * The design tests load small lists directly, look at the shipped one, or write a list to the
 * documents folder for a new manager to load. The last test looks up tuning tracks by name.
 */
#include "world/TowerTestSupport.h"

#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "foundation/storage/PropertyList.h"
#include "game/gameplay/world/towers/TowerResources.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "support/LogCapture.h"

namespace {

class ThemeManagerTest : public ScreenTest {
  protected:
    // A frame of a sheet: its rectangle, untrimmed size and offset in pixels.
    static void addFrame(const std::string& name, CGRect rect, CGSize untrimmed,
                         CGPoint offset = CGPointZero) {
        // The texture is null because the tests compare only rectangles, sizes and offsets. Adding
        // a name again replaces its frame, which the trimming test relies on.
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
            CCSpriteFrame::create(nullptr, rect, false, offset, untrimmed), name);
    }
    static CCSpriteFrame* frame(const std::string& name) {
        return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    }
    static Ref<Dictionary> visual(const std::string& name, float unitX, float left = 0, float right = 0) {
        // The end widths and the anchor are given before device scaling. The name has no
        // extension, while the frame looked up for it ends in .png.
        return Dictionary::create(
            {{"name", Value(name)},
             {"unitX", Value(double(unitX))},
             {"unitY", Value(1.0)},
             {"anchorPixels", Dictionary::create({{"x", Value(2.0)}, {"y", Value(4.0)}})},
             {"leftWidth", Value(double(left))},
             {"rightWidth", Value(double(right))}});
    }
    static Ref<Dictionary> design(const std::string& name, float terminatorWidth) {
        // The width a draw looks for is that of the outer terminator, the pillar. The lift has a
        // terminator of its own, the cap, whose 0.5 plays no part in the match.
        Ref<Dictionary> platform = visual(name + "Lift", 2, 20, 20);
        platform->set("terminator", Value(visual(name + "Cap", 0.5f)));
        return Dictionary::create({{"terminator", Value(visual(name + "Pillar", terminatorWidth))},
                                   {"area", Value(visual(name + "Wall", 2, 48, 49))},
                                   {"platform", Value(platform)}});
    }
};

} // namespace

TEST_F(ThemeManagerTest, APlatformPictureIsCutAtItsScaledEndWidths) {
    // At half scale the ends of 40 and 60 become 20 and 30, while the frame's rectangle is already
    // in device pixels and is not scaled. The centre gets the rest, 300 - 20 - 30 = 250, starting
    // at 10 + 20 = 30, and the right piece starts at 30 + 250 = 280.
    deviceScale = 0.5f;
    addFrame("plat.png", CGRectMake(10, 4, 300, 40), CGSizeMake(300, 40));
    Ref<PlatformDescriptor> platform =
        ThemeManager::sharedThemeManager()->createPlatformDescFromDic(visual("plat", 2, 40, 60).get());
    EXPECT_EQ(platform->leftWidth(), 20);
    EXPECT_EQ(platform->rightWidth(), 30);
    EXPECT_EQ(platform->anchorPixels(), CGPointMake(1, 2)) << "anchors are scaled as well";
    EXPECT_EQ(frame("plat_left.png")->rectInPixels(), CGRectMake(10, 4, 20, 40));
    EXPECT_EQ(frame("plat_center.png")->rectInPixels(), CGRectMake(30, 4, 250, 40));
    EXPECT_EQ(frame("plat_right.png")->rectInPixels(), CGRectMake(280, 4, 30, 40));
    // Each piece needs its own untrimmed size; with the whole picture's 300 it would be placed as
    // if most of it had been trimmed away.
    EXPECT_EQ(frame("plat_right.png")->originalSizeInPixels(), CGSizeMake(30, 40));
}

TEST_F(ThemeManagerTest, AnAreaPictureIsItsEndsAroundASevenPixelStrip) {
    deviceScale = 1;
    // The picture is exactly as wide as its parts, 20 + 7 + 30 = 57, so the right piece starts at
    // 27.
    addFrame("wall.png", CGRectMake(0, 0, 57, 52), CGSizeMake(57, 52));
    ThemeManager::sharedThemeManager()->createAreaDescFromDic(visual("wall", 1, 20, 30).get());
    EXPECT_EQ(frame("wall_left.png")->rectInPixels(), CGRectMake(0, 0, 20, 52));
    EXPECT_EQ(frame("wall_center.png")->rectInPixels(), CGRectMake(20, 0, 7, 52));
    EXPECT_EQ(frame("wall_right.png")->rectInPixels(), CGRectMake(27, 0, 30, 52));
}

TEST_F(ThemeManagerTest, ATrimmedLeftEdgeIsRestoredAsTheLeftPiecesOffset) {
    deviceScale = 1;
    struct Case {
        // The offset is that of the trimmed picture's centre from the untrimmed one's, so the
        // pixels missing on the left are (100 - 92) / 2 + offsetX. With -4 that is 0 and the left
        // piece keeps its 40; with 4 it is 8, which leaves 32 whose centre lies (40 - 32) / 2 = 4
        // to the right.
        float offsetX, width, pieceOffset;
    };
    // 8 pixels trimmed in all: none of them on the left, then all of them.
    const Case cases[] = {{-4, 40, 0}, {4, 32, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetX);
        // Both cases use the same name, so the second passes only if the pieces are cut anew
        // instead of being kept from the first.
        addFrame("trim.png", CGRectMake(100, 0, 92, 52), CGSizeMake(100, 52), CGPointMake(c.offsetX, 0));
        ThemeManager::sharedThemeManager()->createAreaDescFromDic(visual("trim", 2, 40, 53).get());
        EXPECT_EQ(frame("trim_left.png")->rectInPixels().size.width, c.width);
        EXPECT_EQ(frame("trim_left.png")->offsetInPixels().x, c.pieceOffset);
        EXPECT_EQ(frame("trim_left.png")->originalSizeInPixels().width, 40) << "the full piece width";
    }
}

TEST_F(ThemeManagerTest, AMissingPictureGivesThreeEmptyFrames) {
    LogCapture log;
    ThemeManager::sharedThemeManager()->createAreaDescFromDic(visual("nowhere", 2, 20, 30).get());
    EXPECT_TRUE(log.contains("nowhere.png"));
    for (const char* piece : {"nowhere_left.png", "nowhere_center.png", "nowhere_right.png"}) {
        // The pieces must exist even without a picture, so that a lookup by name gives an empty
        // frame and not null.
        ASSERT_TRUE(frame(piece)) << piece;
        EXPECT_EQ(frame(piece)->rectInPixels(), CGRectZero);
        EXPECT_EQ(frame(piece)->texture(), nullptr);
    }
}

TEST_F(ThemeManagerTest, DrawingByTerminatorWidthFindsTheOnlyMatchAndFallsBackWhenThereIsNone) {
    ThemeManager* themes = ThemeManager::sharedThemeManager();
    // Theme 2 has two designs with half-unit pillars and one, its third, with a one-unit pillar.
    // Theme 3 is present but empty, and theme 7, asked for below, is absent.
    themes->readThemesFromDictionary(
        Dictionary::create(
            {{"Theme1", Value(Array::create({Value(design("one", 1))}))},
             {"Theme2", Value(Array::create(
                            {Value(design("a", 0.5f)), Value(design("b", 0.5f)), Value(design("c", 1))}))},
             {"Theme3", Value(Array::create())}})
            .get());
    const std::vector<Ref<TowerDescriptor>>* second = themes->designsForTheme(2);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->size(), 3u);
    // The fixed seed makes the draws repeat from run to run. If the width were ignored, twenty
    // even draws from three designs would give the third each time with a chance of only one in
    // 3^20.
    Random::seed(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(themes->getTowerDescForTheme(2, 8, 1), (*second)[2].get()) << "whatever the random order";

    struct Case {
        int theme, terminatorWidth, fallbackTheme;
        const char* log;
    };
    // A theme that has designs falls back on one of its own, whatever the width; an empty or
    // absent theme falls back on theme 1.
    const Case cases[] = {
        {2, 2, 2, "no design with the wanted terminator width in theme 2; a design of theme 2"},
        {3, 1, 1, "no design with the wanted terminator width in theme 3; a design of theme 1"},
        {7, 1, 1, "in theme 7; a design of theme 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        LogCapture log;
        TowerDescriptor* found = themes->getTowerDescForTheme(c.theme, 8, c.terminatorWidth);
        ASSERT_TRUE(found);
        const std::vector<Ref<TowerDescriptor>>* from = themes->designsForTheme(c.fallbackTheme);
        // Any design of the expected theme will do, so only membership is checked.
        EXPECT_TRUE(std::any_of(from->begin(), from->end(), [&](const auto& d) { return d.get() == found; }));
        EXPECT_TRUE(log.contains(c.log));
    }
    // Asked without a width, an empty theme is logged with a message of its own. Theme 1 has a
    // single design here, so the answer is certain.
    LogCapture log;
    EXPECT_EQ(themes->getTowerDescForTheme(3, 8), (*themes->designsForTheme(1))[0].get());
    EXPECT_TRUE(log.contains("no designs in theme 3"));
    // A null dictionary leaves the manager without designs, so even the fallback on theme 1 finds
    // nothing.
    themes->readThemesFromDictionary(nullptr);
    EXPECT_EQ(themes->getTowerDescForTheme(1, 8, 1), nullptr) << "no theme has a design: nothing, logged";
}

TEST_F(ThemeManagerTest, TheBundlesThemesEachHaveSeveralDesignsAndThemeOneAOneUnitTerminator) {
    ThemeManager* themes = ThemeManager::sharedThemeManager();
    // No list is loaded in this test, so these are the designs the manager found by itself. With
    // fewer than two in a theme, a random draw could not vary.
    for (int theme = 1; theme <= 3; ++theme) {
        const std::vector<Ref<TowerDescriptor>>* designs = themes->designsForTheme(theme);
        ASSERT_TRUE(designs) << theme;
        EXPECT_GE(designs->size(), 2u) << theme;
    }
    // Theme 1 is what empty themes fall back on, so a wish for a one-unit terminator has to be met
    // there.
    const std::vector<Ref<TowerDescriptor>>* first = themes->designsForTheme(1);
    EXPECT_TRUE(std::any_of(first->begin(), first->end(),
                            [](const auto& d) { return d->terminatorDesc()->artUnitSize().width == 1; }));
}

TEST_F(ThemeManagerTest, DesignsOfAnotherTypeAreSkippedAndAListWithNoneUsableGivesWayToTheShippedOne) {
    const std::string copy = Paths::join(Paths::documents(), "themeVisuals.plist"); // found first
    // Both designs start out usable; the second then gets a number as its wall's name, changed in
    // place in the nested dictionary, so one must be dropped and the other kept.
    Ref<Dictionary> oneBad = Dictionary::create(
        {{"Theme1", Value(Array::create({Value(design("one", 1)), Value(design("two", 1))}))}});
    (*oneBad->arrayForKey("Theme1"))[1].dictionary()->dictionaryForKey("area")->set("name", Value(-1));
    struct Case {
        const char* what;
        std::optional<Value> list; // none: bytes that are no list
        std::size_t themeOneDesigns;
        const char* says;
    };
    // The two cases that expect 3 count the designs of theme 1 in the shipped list, so a change to
    // that list changes these numbers too.
    const Case cases[] = {
        {"one design with a number for a name", Value(oneBad), 1,
         "themeVisuals.plist: 1 of the 2 designs of theme 1 are not usable; skipped"},
        {"no usable design", Value(Dictionary::create({{"Theme1", Value(Array::create({Value(-1)}))}})), 3,
         "themeVisuals.plist gives no usable tower design; its built-in copy is used instead"},
        {"unreadable", std::nullopt, 3,
         "themeVisuals.plist cannot be read; its built-in copy is used instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The unclosed text is written as raw bytes because the list writer would produce a
        // well-formed file.
        if (c.list)
            ASSERT_TRUE(PropertyList::writeFile(*c.list, copy, PropertyList::Format::XML));
        else
            ASSERT_TRUE(FileUtils::writeFileAtomically(copy, std::string("<plist><dict>")));
        // The order matters: the file is written first, then the old manager goes, since it would
        // still hold the designs it had loaded. The capture must be in place before
        // sharedThemeManager makes the new manager, whose loading logs the warning.
        ThemeManager::destroySharedInstanceForTesting();
        LogCapture log;
        const std::vector<Ref<TowerDescriptor>>* designs =
            ThemeManager::sharedThemeManager()->designsForTheme(1);
        ASSERT_TRUE(designs);
        EXPECT_EQ(designs->size(), c.themeOneDesigns);
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.says)) << log.text();
    }
}

TEST_F(ThemeManagerTest, TheDifficultyTrackIsFoundUnderEitherName) {
    // The first name is translated to the slot the track is kept under; the second is already its
    // slot's name.
    EXPECT_EQ(TowerResources::slotNameForTrack("difficultyTrack"), "difficulty");
    EXPECT_EQ(TowerResources::slotNameForTrack("perfectLandingReward"), "perfectLandingReward");
    GlobalVariables* globals = GlobalVariables::sharedGlobalVariables();
    Ref<AnimationTrack> curve = AnimationTrack::trackWithDictionary(
        Dictionary::create(
            {{"points",
              Value(Array::create({Value(Dictionary::create({{"x", Value(0)}, {"y", Value(3)}}))}))}})
            .get());
    globals->setDifficulty(curve.get());
    // Both names must give the very track that was set, hence the comparison of pointers.
    EXPECT_EQ(TowerResources::tuningTrackNamed("difficultyTrack"), curve.get());
    EXPECT_EQ(TowerResources::tuningTrackNamed("difficulty"), curve.get());
    LogCapture log;
    EXPECT_EQ(TowerResources::tuningTrackNamed("noSuchTrack"), nullptr);
    EXPECT_TRUE(log.contains("noSuchTrack"));
}
