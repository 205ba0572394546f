#pragma once
// Missions, pause screen, countdown and tutorial tests under a real director with a bundle of
// their own: the texts and tables a test writes, a fresh savegame, pop-ups over every scene, and
// fresh localisation, mission and tutorial managers.
#include "game/shell/ScreenTestSupport.h"

#include "foundation/Random.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/PropertyList.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/window/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

using namespace pello;

class RunProgressionTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::filesystem::create_directories(root_ / "bundle");
        Paths::setBundle((root_ / "bundle").string());
        writeTexts({});
        Random::seed(7);
        Savegame::destroySharedInstanceForTesting();
        Savegame::sharedSavegame()->setShowedTutorial(true);
        // As the application makes it: pop-ups show over every scene.
        director->setNotificationNode(CCScene::node());
    }
    void TearDown() override {
        MissionManager::destroySharedInstanceForTesting();
        MissionManager::setTableForTesting(nullptr);
        TutorialManager::destroySharedInstanceForTesting();
        TutorialManager::setTableForTesting(nullptr);
        Savegame::destroySharedInstanceForTesting();
        LocalizationManager::destroySharedInstanceForTesting();
        Random::useDefault();
        ScreenTest::TearDown();
    }
    // A new savegame, as on a first launch (the tutorial already shown).
    static void freshSavegame() {
        UserDefaults::standard()->removeObject(Savegame::kDefaultsKey);
        Savegame::destroySharedInstanceForTesting();
        Savegame::sharedSavegame()->setShowedTutorial(true);
    }
    // The bundle's English texts: these and the game's mission words.
    void writeTexts(std::map<std::string, std::string> texts) {
        texts.emplace("pauseMenu_toGo", " (%d to go)");
        Ref<Array> english = Array::create();
        for (const auto& [key, value] : texts)
            english->add(Dictionary::create({{"k", key}, {"v", value}}));
        std::optional<Data> plist = PropertyList::write(Value(Dictionary::create({{"en", Value(english)}})),
                                                        PropertyList::Format::XML);
        ASSERT_TRUE(plist);
        ASSERT_TRUE(FileUtils::writeFileAtomically((root_ / "bundle" / "LocalizationsConfig.plist").string(),
                                                   *plist));
        LocalizationManager::destroySharedInstanceForTesting();
    }
    // An enciphered table in the bundle, as the build writes it.
    void writeTable(const std::string& name, const Value& root) {
        std::optional<Data> plist = PropertyList::write(root, PropertyList::Format::Binary);
        ASSERT_TRUE(plist);
        std::optional<Data> file = EncipheredPropertyList::encipher(*plist, CipherKeys::kTableKey);
        ASSERT_TRUE(file);
        ASSERT_TRUE(FileUtils::writeFileAtomically((root_ / "bundle" / name).string(), *file));
    }
    // Sprite frames of these names on one small texture of the test's bundle.
    void addFrames(std::initializer_list<const char*> names, int size = 32) {
        std::vector<uint8_t> rgb(std::size_t(size * size * 3), 200);
        std::string path = (root_ / "bundle" / "frames.png").string();
        std::string error;
        ASSERT_TRUE(Screenshot::writePNG(path, size, size, rgb, &error)) << error;
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path);
        ASSERT_TRUE(texture);
        CGRect rect = CGRectMake(0, 0, float(size), float(size));
        for (const char* name : names)
            CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
                CCSpriteFrame::create(texture, rect, false, CGPointZero, rect.size), name);
    }
    // Frames of 1/60 s until `seconds` have passed, the run loop's clock (delayed calls) keeping
    // step with the director's.
    void play(double seconds) {
        int frames = int(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            runLoopClock.advance(1.0 / 60);
            RunLoop::main()->runOnce();
            frame();
        }
    }
};

inline std::size_t childCount(CCNode* node) {
    return node && node->children() ? node->children()->count() : 0;
}

// A mission table entry.
inline Ref<Dictionary> missionEntry(int id, const std::string& type, const std::string& event,
                                    std::initializer_list<Value> levels, const std::string& reset1 = "",
                                    const std::string& reset2 = "") {
    Ref<Dictionary> entry = Dictionary::create({{"type", type},
                                                {"mission_id", id},
                                                {"event_start", event},
                                                {"event_reset_1", reset1},
                                                {"event_reset_2", reset2},
                                                {"save_state", true}});
    int level = 0;
    for (const Value& target : levels)
        entry->set("level_" + std::to_string(level++), target);
    return entry;
}

inline Ref<Dictionary> missionTable(std::initializer_list<Ref<Dictionary>> entries) {
    Ref<Array> missions = Array::create();
    for (const Ref<Dictionary>& entry : entries)
        missions->add(Value(entry));
    return Dictionary::create({{"missions", Value(missions)}});
}

// Relative luminance contrast of two colours (1 to 21); 4.5 is the usual floor for body text.
inline double colourContrast(ccColor3B a, ccColor3B b) {
    auto channel = [](GLubyte c) {
        double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](ccColor3B c) {
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
