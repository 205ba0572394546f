/*
 * Checks the savegame's round trip: setters change a Savegame in memory, writeSavegameInfo
 * serialises it to an enciphered blob in UserDefaults, and a new instance reads that blob back.
 * Around this the tests cover what happens on reading damaged, foreign or out-of-range data, on a
 * change of the bundle's version, and on a write that fails. State passes from one instance to the
 * next through the defaults, so the order of storing, creating and writing matters in every such
 * test. The helpers reach past Savegame to the stored root, both to inspect what was saved and to
 * plant prepared content.
 */
#include "game/shell/ShellTestSupport.h"

#include "foundation/Log.h"
#include "game/shell/data/BlowfishContext.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/SavegameBlob.h"
#include "game/shell/screens/PauseSystem.h"
#include "support/LogCapture.h"

#include <cstdio>
#include <cstring>
#include <functional>

using namespace pello;

namespace {
// Reads the blob without going through Savegame, so the checks see what was stored before any
// default or clamp is applied. Gives null when the key holds no data.
Ref<Dictionary> storedRoot() {
    const Data* blob = UserDefaults::standard()->dataForKey(Savegame::kDefaultsKey);
    return blob ? SavegameBlob::read(blob->data(), blob->size()) : nullptr;
}

// Plants a root as if an earlier session had saved it. The ASSERT leaves this helper only, not the
// calling test, and needs the function to return void.
void storeRoot(Dictionary* root) {
    std::optional<Data> plist = PropertyList::write(Value(root), PropertyList::Format::Binary);
    ASSERT_TRUE(plist);
    UserDefaults::standard()->setObject(Savegame::kDefaultsKey, SavegameBlob::encipher(*plist));
}

// A blob of `size` bytes whose deciphered length field reads `length`.
Data blobWithLengthField(int32_t length, std::size_t size) {
    Data blob(size, 0);
    std::memcpy(blob.data(), &length, 4);
    BlowfishContext context;
    context.setKey(CipherKeys::kSavegameKey);
    context.encrypt(blob.data(), blob.size());
    return blob;
}
} // namespace

// Adds the bundle version to the shell fixture, since Savegame compares it with the version stored
// in the blob.
class SavegameTest : public ShellTest {
  protected:
    // Has to run before Savegame::create in a test that looks at the version flags, because they
    // are expected to be right as soon as the object exists.
    void setBundleVersion(const char* version) {
        writePlain(bundlePath("Info.plist"),
                   Value(Dictionary::create({{"CFBundleShortVersionString", version}})));
    }
};

// The size is 4 bytes of length plus the list, filled up to the next multiple of 8 with at least
// one byte. For 4 bytes that is 8 plus a full 8 of padding, 16 in all; for 5 it is 9 plus 7, also
// 16; for 12 it is 16 plus 8, so 24.
TEST_F(SavegameTest, BlobIsLengthListAndOneToEightPaddingBytes) {
    EXPECT_EQ(SavegameBlob::encipher(Data(4, 'a')).size(), 16u);
    EXPECT_EQ(SavegameBlob::encipher(Data(5, 'a')).size(), 16u);
    EXPECT_EQ(SavegameBlob::encipher(Data(12, 'a')).size(), 24u);
    Data blob = SavegameBlob::encipher(Data(5, 'a'));
    // The padding must not come back: the length field cuts the result to the 5 bytes that went
    // in.
    std::optional<Data> plain = SavegameBlob::decipher(blob.data(), blob.size());
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, Data(5, 'a'));
}

// The first three blobs decipher properly and fail on their length; the last two fail on their
// size, before any length could be trusted.
TEST_F(SavegameTest, UntrustedLengthFieldsAndSizesGiveNothing) {
    struct Case {
        const char* what;
        Data blob;
    } cases[] = {
        {"negative length", blobWithLengthField(-1, 16)},
        {"length beyond the blob", blobWithLengthField(13, 16)},
        {"huge length", blobWithLengthField(0x7FFFFFFF, 16)},
        {"not whole blocks", Data(13, 1)},
        {"shorter than a block", Data(4, 1)},
    };
    for (const Case& c : cases) {
        // A new capture per case, so the log line has to come from this blob and not from an
        // earlier one.
        LogCapture capture;
        EXPECT_FALSE(SavegameBlob::decipher(c.blob.data(), c.blob.size())) << c.what;
        EXPECT_TRUE(capture.contains("Savegame:")) << c.what;
    }
    // A 16-byte blob has 12 bytes after the length field, so 12 is accepted and the 13 above is
    // not. encipher itself would produce 24 bytes for such a list, but reading does not insist on
    // padding.
    EXPECT_TRUE(SavegameBlob::decipher(blobWithLengthField(12, 16).data(), 16))
        << "the largest length that fits";
}

// Covers the stored fields in one pass: a key that is written but not read back, or the other way
// round, shows up here. A new field of the savegame belongs in both halves.
TEST_F(SavegameTest, SecondInstanceReadsBackEveryKey) {
    setBundleVersion("2.0");
    {
        Ref<Savegame> game = Savegame::create();
        game->setIsMusicEnabled(false);
        game->setIsSoundEnabled(false);
        game->setCoinCount(1234);
        game->setCloneCount(17);
        game->setSessionNumber(9);
        // Fractions are lost on the way to disk: 59.9 is stored as 59, and the run distance 312.7
        // further down as 312.
        game->setPlayTime(59.9f);
        game->setControlType(1);
        game->setJumpType(2);
        game->setPlayerLevel(7);
        game->setCurrLevelUpIndex(4);
        // Zero differs from the default of 2 that a missing key gives, so this fails if zero is
        // treated as not set.
        game->setSkipCount(0);
        game->setSelectedMission1Id(3);
        game->setSelectedMission2Id(4);
        game->setSelectedMission3Id(5);
        // These getters hand out the savegame's own dictionaries: changing them in place is enough
        // for the change to be saved.
        game->requestForReviewData()->set("asked", 2);
        game->defeatPopupData()->set("shown", 1);
        game->downloadManagerData()->set("etag", "abc");
        game->setFlag("seenIntro");
        game->setShouldLevelUp(true);
        game->setMissionCompletedInLastRun(true);
        game->setSuitId(2);
        game->setShowedTutorial(true);
        game->setUnlockedSlot1(true);
        game->setUnlockedSlot2(true);
        game->setBestDistance(500);
        game->setBestCoins(80);
        game->setLastRunCoins(33);
        game->setLastRunDistance(312.7f);
        game->setNumberOfTimesLeftToExplainET(3);
        game->setNumberOfTimesLeftToExplainHazard(1);
        game->setCurrMoneyOnConsumables(250);
        game->setCoinsServiceInfo(Dictionary::create({{"sms", 3}}));
        game->setCloudPropertyServiceData(Dictionary::create({{"Session", true}}));
        // Asking for record 1 in an empty list creates records 0 and 1. Record 0 is left
        // untouched, so its defaults can be checked after the reload.
        SavegameMissionInfo* mission = game->getInfoForMissionWithId(1);
        mission->setCurrentCount(5);
        mission->setCurrentLevel(2);
        mission->setNextAllowedPlayerLevel(3);
        mission->setCurrentName(std::string("jump"));
        mission->setMaxCount(10);
        mission->setConsumableToComplete("magnet");
        SavegameConsumableInfo* consumable = game->getInfoForConsumableWithName("magnet");
        consumable->setCurrentCount(4);
        consumable->setCurrentLevel(1);
        // Unlocking suit 3 grows the suit list to four records, of which 1 and 2 stay unowned.
        game->unlockSuitWithId(3);
        ASSERT_TRUE(game->writeSavegameInfo());
    }
    UserDefaults::resetStandard(); // a second run reads the file afresh

    Ref<Savegame> game = Savegame::create();
    EXPECT_FALSE(game->isMusicEnabled());
    EXPECT_FALSE(game->isSoundEnabled());
    EXPECT_EQ(game->coinCount(), 1234);
    EXPECT_EQ(game->cloneCount(), 17);
    EXPECT_EQ(game->sessionNumber(), 9);
    EXPECT_EQ(game->playTime(), 59.0f) << "stored truncated";
    EXPECT_EQ(game->controlType(), 1);
    EXPECT_EQ(game->jumpType(), 2);
    EXPECT_EQ(game->playerLevel(), 7);
    EXPECT_EQ(game->getCurrLevelUpIndex(), 4);
    EXPECT_EQ(game->skipCount(), 0);
    EXPECT_EQ(game->selectedMission1Id(), 3);
    EXPECT_EQ(game->selectedMission2Id(), 4);
    EXPECT_EQ(game->selectedMission3Id(), 5);
    EXPECT_EQ(game->requestForReviewData()->intForKey("asked"), 2);
    EXPECT_EQ(game->defeatPopupData()->intForKey("shown"), 1);
    EXPECT_EQ(game->downloadManagerData()->stringForKey("etag"), "abc");
    EXPECT_TRUE(game->hasFlag("seenIntro"));
    EXPECT_FALSE(game->hasFlag("other"));
    EXPECT_TRUE(game->shouldLevelUp());
    EXPECT_TRUE(game->missionCompletedInLastRun());
    EXPECT_EQ(game->suitId(), 2);
    EXPECT_TRUE(game->showedTutorial());
    EXPECT_TRUE(game->unlockedSlot1());
    EXPECT_TRUE(game->unlockedSlot2());
    EXPECT_EQ(game->bestDistance(), 500);
    EXPECT_EQ(game->bestCoins(), 80);
    EXPECT_EQ(game->lastRunCoins(), 33);
    EXPECT_EQ(game->lastRunDistance(), 312.0f);
    EXPECT_EQ(game->numberOfTimesLeftToExplainET(), 3);
    EXPECT_EQ(game->numberOfTimesLeftToExplainHazard(), 1);
    EXPECT_EQ(game->currMoneyOnConsumables(), 250);
    EXPECT_EQ(game->coinsServiceInfo()->intForKey("sms"), 3);
    EXPECT_TRUE(game->cloudPropertyServiceData()->boolForKey("Session"));
    // The bundle version is still the stored "2.0", so this start is neither an update nor a first
    // run.
    EXPECT_FALSE(game->isVersionUpdate());
    EXPECT_FALSE(game->isFirstRunInVersion());

    ASSERT_EQ(game->missionCount(), 2u);
    SavegameMissionInfo* mission = game->getInfoForMissionWithId(1);
    EXPECT_EQ(mission->currentCount(), 5);
    EXPECT_EQ(mission->currentLevel(), 2);
    EXPECT_EQ(mission->nextAllowedPlayerLevel(), 3);
    EXPECT_EQ(mission->currentName(), "jump");
    EXPECT_EQ(mission->maxCount(), 10);
    EXPECT_EQ(mission->consumableToComplete(), "magnet");
    EXPECT_TRUE(mission->validData());
    EXPECT_EQ(game->getInfoForMissionWithId(0)->maxCount(), -1) << "the grown record keeps its defaults";
    // A record without a name gives no value at all, which differs from an empty name.
    EXPECT_FALSE(game->getInfoForMissionWithId(0)->currentName());
    ASSERT_EQ(game->consumableCount(), 1u);
    EXPECT_EQ(game->getInfoForConsumableWithName("magnet")->currentCount(), 4);
    EXPECT_EQ(game->getInfoForConsumableWithName("magnet")->currentLevel(), 1);
    ASSERT_EQ(game->suitCount(), 4u);
    EXPECT_TRUE(game->isSuitIdPurchased(0));
    EXPECT_FALSE(game->isSuitIdPurchased(1));
    EXPECT_TRUE(game->isSuitIdPurchased(3));

    // The stored root holds the system's key names and whole numbers.
    Ref<Dictionary> root = storedRoot();
    // Checked on the stored root because the key names are part of the save format. The spellings
    // "suiId", "dangerEt" and "downlaodManagerData" must stay as they are: under other names
    // existing saves would read as defaults.
    ASSERT_TRUE(root);
    // The type is checked as well as the number, since a stored real of 59.0 could pass the
    // integer read on the next line.
    EXPECT_EQ(root->valueForKey("playTime").type(), Value::Type::Integer);
    EXPECT_EQ(root->intForKey("playTime"), 59);
    EXPECT_EQ(root->intForKey("lastRunDistance"), 312);
    EXPECT_EQ(root->intForKey("suiId"), 2);
    EXPECT_EQ(root->intForKey("dangerEt"), 3);
    EXPECT_TRUE(root->contains("downlaodManagerData"));
    EXPECT_EQ(root->stringForKey("lastVersion"), "2.0");
}

// Without a blob the start is a first run but no update. With the same version both flags are off,
// and with a different one both are on.
TEST_F(SavegameTest, VersionFlagsFollowTheStoredVersion) {
    setBundleVersion("1.0");
    {
        Ref<Savegame> fresh = Savegame::create();
        EXPECT_FALSE(fresh->isVersionUpdate()) << "no blob at all";
        EXPECT_TRUE(fresh->isFirstRunInVersion());
        ASSERT_TRUE(fresh->writeSavegameInfo());
    }
    Ref<Savegame> same = Savegame::create();
    EXPECT_FALSE(same->isVersionUpdate());
    EXPECT_FALSE(same->isFirstRunInVersion());

    setBundleVersion("1.1");
    // This instance is not written, so the stored root still says "1.0" when it is fetched below.
    Ref<Savegame> updated = Savegame::create();
    EXPECT_TRUE(updated->isVersionUpdate());
    EXPECT_TRUE(updated->isFirstRunInVersion());

    // A blob without a version counts as coming from another version: both flags are on, unlike
    // the start without any blob.
    Ref<Dictionary> root = storedRoot();
    root->remove("lastVersion");
    storeRoot(root);
    Ref<Savegame> unversioned = Savegame::create();
    EXPECT_TRUE(unversioned->isVersionUpdate());
    EXPECT_TRUE(unversioned->isFirstRunInVersion());
}

TEST_F(SavegameTest, UnreadableBundleVersionKeepsTheStoredOneAndIsLoggedOnce) {
    setBundleVersion("3.1");
    // Stores "3.1" as the last known version, which both damaged cases have to keep.
    ASSERT_TRUE(Savegame::create()->writeSavegameInfo());
    // The damage is a function because it must happen inside the loop, case after case. The second
    // case finds no Info.plist left by the first and writes a cut-off one.
    struct Case {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"missing", [&] { std::remove(bundlePath("Info.plist").c_str()); }},
        {"damaged",
         [&] {
             ASSERT_TRUE(
                 FileUtils::writeFileAtomically(bundlePath("Info.plist"), std::string("<plist><dict>")));
         }},
    };
    for (const Case& c : cases) {
        c.damage();
        LogCapture log;
        Ref<Savegame> game = Savegame::create();
        EXPECT_FALSE(game->isVersionUpdate()) << c.what << ": an unknown version is no update";
        EXPECT_TRUE(log.contains("keeping the stored version \"3.1\"")) << c.what << "\n" << log.text();
        // Repeated saves must neither overwrite the stored version with an empty one nor read and
        // report the file again.
        for (int save = 0; save < 4; ++save)
            ASSERT_TRUE(game->writeSavegameInfo()) << c.what;
        Ref<Dictionary> root = storedRoot();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->stringForKey("lastVersion"), "3.1") << c.what;
        // The bundle's file is read once however often the version is asked for.
        const std::string& text = log.text();
        std::size_t first = text.find("Info.plist");
        ASSERT_NE(first, std::string::npos) << c.what << "\n" << text;
        // Looks for a second "Utils:" behind the first. If there is no first one, npos + 1 wraps
        // to 0 and the search again finds nothing, so the check allows at most one such line.
        EXPECT_EQ(text.find("Utils:", text.find("Utils:") + 1), std::string::npos) << c.what << "\n" << text;
    }
}

// A root with a single key stands for a save that lacks the others. Its coinCount must survive
// while the missing keys take their defaults, which are not all zero: -1 for a mission, 1 for the
// level, 2 for the skips.
TEST_F(SavegameTest, MissingKeysReadAsTheirDefaults) {
    storeRoot(Dictionary::create({{"coinCount", 40}}));
    Ref<Savegame> game = Savegame::create();
    EXPECT_EQ(game->coinCount(), 40);
    EXPECT_EQ(game->playerLevel(), 1);
    EXPECT_EQ(game->selectedMission1Id(), -1);
    EXPECT_EQ(game->selectedMission2Id(), -1);
    EXPECT_EQ(game->selectedMission3Id(), -1);
    EXPECT_TRUE(game->isMusicEnabled());
    EXPECT_TRUE(game->isSoundEnabled());
    EXPECT_EQ(game->skipCount(), 2);
    EXPECT_EQ(game->numberOfTimesLeftToExplainET(), 3);
    EXPECT_EQ(game->numberOfTimesLeftToExplainHazard(), 3);
    EXPECT_FALSE(game->hasFlag("seenIntro"));
    // Missing dictionaries come back empty and not null, so callers can read from them directly.
    ASSERT_TRUE(game->coinsServiceInfo());
    EXPECT_EQ(game->coinsServiceInfo()->count(), 0u);
    EXPECT_EQ(game->requestForReviewData()->count(), 0u);
}

TEST_F(SavegameTest, UnreadableBlobIsKeptBeforeItIsReplaced) {
    // A negative length makes the blob unreadable, while its 24 bytes can be compared later with
    // the kept copy.
    Data foreign = blobWithLengthField(-7, 24);
    UserDefaults::standard()->setObject(Savegame::kDefaultsKey, foreign);
    {
        LogCapture capture;
        Ref<Savegame> game = Savegame::create();
        EXPECT_TRUE(capture.contains("saveGameInfoUnreadable"));
        EXPECT_EQ(game->playerLevel(), 1);
        game->setCoinCount(5);
        // This write replaces the unreadable blob under the main key, so the copy must have been
        // made by then.
        ASSERT_TRUE(game->writeSavegameInfo());
    }
    // Drops the values held in memory, so the copy and the new save are shown to have reached the
    // file.
    UserDefaults::resetStandard();
    const Data* kept = UserDefaults::standard()->dataForKey(Savegame::kUnreadableCopyKey);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, foreign);
    EXPECT_EQ(Savegame::create()->coinCount(), 5);

    // A later unreadable blob never replaces the first copy: it is kept beside it.
    UserDefaults::standard()->setObject(Savegame::kDefaultsKey, Data(16, 0xEE));
    {
        LogCapture capture;
        Ref<Savegame> again = Savegame::create();
        EXPECT_TRUE(capture.contains("kept under \"saveGameInfoUnreadable.2\"")) << capture.text();
        ASSERT_TRUE(again->writeSavegameInfo());
    }
    EXPECT_EQ(*UserDefaults::standard()->dataForKey(Savegame::kUnreadableCopyKey), foreign);
    const Data* second = UserDefaults::standard()->dataForKey(Savegame::unreadableCopyKey(2));
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, Data(16, 0xEE));

    // The same unreadable blob met again (a session that could not save) is kept once.
    UserDefaults::standard()->setObject(Savegame::kDefaultsKey, Data(16, 0xEE));
    Savegame::create();
    EXPECT_TRUE(UserDefaults::standard()->objectForKey(Savegame::unreadableCopyKey(3)).isNil());
}

// The bound on kept copies is what the documents say: the hundredth is kept, the next is not.
TEST_F(SavegameTest, AHundredUnreadableCopiesAreKeptAndNoMore) {
    // Fills the numbers 1 to 99 with contents that differ from one another and from the blob
    // stored next, so none of them is taken for a copy of it. That leaves the hundredth as the
    // last free place.
    for (int number = 1; number < Savegame::kMaximumUnreadableCopies; ++number)
        UserDefaults::standard()->setObject(Savegame::unreadableCopyKey(number),
                                            Data(4, static_cast<uint8_t>(number)));
    UserDefaults::standard()->setObject(Savegame::kDefaultsKey, Data(16, 0xEE));
    {
        LogCapture capture;
        Savegame::create();
        EXPECT_TRUE(capture.contains("kept under \"saveGameInfoUnreadable.100\"")) << capture.text();
    }
    const Data* hundredth = UserDefaults::standard()->dataForKey(Savegame::unreadableCopyKey(100));
    ASSERT_TRUE(hundredth);
    EXPECT_EQ(*hundredth, Data(16, 0xEE));

    // Other bytes than the hundredth copy; with the same ones the blob would count as kept already
    // and the limit would not be reached.
    UserDefaults::standard()->setObject(Savegame::kDefaultsKey, Data(16, 0xDD));
    LogCapture capture;
    Savegame::create();
    EXPECT_TRUE(capture.contains("100 unreadable copies are kept already")) << capture.text();
    EXPECT_TRUE(UserDefaults::standard()->objectForKey(Savegame::unreadableCopyKey(101)).isNil());
}

// Counts and balances are outside data: each out of its range is clamped with a log line, and the
// clamped value is stored at once, so no screen shows a negative balance and no save keeps one.
TEST_F(SavegameTest, CountsAndBalancesOutOfRangeAreClampedAndSaved) {
    // The getters differ in their return types, so each case reads through a function that widens
    // to int64_t. The lower bounds differ as well: 0 for counts, 1 for the player level and -1 for
    // a selected mission.
    struct Case {
        const char* key;
        Value stored;
        std::function<int64_t(Savegame&)> read;
        int64_t expected;
    } cases[] = {
        {"coinCount", -500, [](Savegame& g) { return g.coinCount(); }, 0},
        {"currMoneyOnConsumables", -40, [](Savegame& g) { return g.currMoneyOnConsumables(); }, 0},
        {"playerLevel", 0, [](Savegame& g) { return g.playerLevel(); }, 1},
        {"skipCount", -3, [](Savegame& g) { return g.skipCount(); }, 0},
        {"bestCoins", -9, [](Savegame& g) { return g.bestCoins(); }, 0},
        {"bestDistance", -9, [](Savegame& g) { return g.bestDistance(); }, 0},
        {"dangerEt", -1, [](Savegame& g) { return g.numberOfTimesLeftToExplainET(); }, 0},
        {"selectedMission2Id", -30, [](Savegame& g) { return g.selectedMission2Id(); }, -1},
        {"currLevelUpIndex", -2, [](Savegame& g) { return g.getCurrLevelUpIndex(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // cloneCount is a valid neighbour in the same root, which shows that a repair touches the
        // bad key alone.
        storeRoot(Dictionary::create({{c.key, c.stored}, {"cloneCount", 4}}));
        LogCapture capture;
        Ref<Savegame> game = Savegame::create();
        EXPECT_EQ(c.read(*game), c.expected);
        EXPECT_TRUE(capture.contains(LogLevel::Warning, std::string("Savegame: \"") + c.key + "\" is "))
            << capture.text();
        EXPECT_TRUE(game->repairedOnRead());
        // No writeSavegameInfo was called here: creating the savegame has already stored the
        // clamped value.
        EXPECT_EQ(storedRoot()->intForKey(c.key), c.expected) << "stored at once";
        EXPECT_EQ(game->cloneCount(), 4) << "the rest is read as stored";
    }
    // A consumable's count is a balance too.
    storeRoot(Dictionary::create(
        {{"consumables", Dictionary::create({{"Magnet", Dictionary::create({{"currentCount", -5},
                                                                            {"currentLevel", 2}})}})}}));
    Ref<Savegame> game = Savegame::create();
    EXPECT_EQ(game->getInfoForConsumableWithName("Magnet")->currentCount(), 0);
    EXPECT_EQ(game->getInfoForConsumableWithName("Magnet")->currentLevel(), 2);

    // The counterpart to the cases above: a root that needs no clamping must not be marked as
    // repaired.
    storeRoot(Dictionary::create({{"coinCount", 25}}));
    EXPECT_FALSE(Savegame::create()->repairedOnRead()) << "values in range are no news";
}

// An equipped suit the game does not have falls back to the first suit, which is saved, so the
// next launch has nothing to say.
TEST_F(SavegameTest, AnUnknownEquippedSuitFallsBackToTheFirstSuit) {
    // One id far too high, one negative and one, 8, that is just a small number, so a mere sign
    // check or a generous limit would not do.
    for (int stored : {9999, -7, 8}) {
        SCOPED_TRACE(stored);
        storeRoot(Dictionary::create({{"suiId", stored}, {"coinCount", 12}}));
        {
            LogCapture capture;
            Ref<Savegame> game = Savegame::create();
            EXPECT_EQ(game->suitId(), 0);
            EXPECT_TRUE(capture.contains("the equipped suit " + std::to_string(stored) + " is not a suit"));
        }
        // Creating the savegame stored the fallback without an explicit save, and the coins in the
        // same root were carried over.
        EXPECT_EQ(storedRoot()->intForKey("suiId"), 0);
        EXPECT_EQ(storedRoot()->intForKey("coinCount"), 12);
        // The inner scope has closed the first capture, so this one holds the messages of the
        // second launch only.
        LogCapture again;
        EXPECT_EQ(Savegame::create()->suitId(), 0);
        EXPECT_FALSE(again.contains("equipped suit")) << "said once, not at every launch";
    }
    storeRoot(Dictionary::create({{"suiId", 5}}));
    EXPECT_EQ(Savegame::create()->suitId(), 5) << "a suit of the game stays equipped";
}

TEST_F(SavegameTest, SavegameKeyHoldingSomethingElseIsKeptToo) {
    // A text under the savegame key is not even data. It still has to be kept in its own type,
    // because the next save writes over it.
    UserDefaults::standard()->setObject(Savegame::kDefaultsKey, "not a blob");
    Ref<Savegame> game = Savegame::create();
    EXPECT_EQ(game->coinCount(), 0);
    EXPECT_EQ(UserDefaults::standard()->stringForKey(Savegame::kUnreadableCopyKey), "not a blob");
}

TEST_F(SavegameTest, FailedSerialisationKeepsThePreviousBlob) {
    Ref<Savegame> game = Savegame::create();
    game->setCoinCount(10);
    ASSERT_TRUE(game->writeSavegameInfo());
    game->setCoinCount(20);
    // A PauseSystem is an object with no property-list form, so the whole write fails. This
    // differs from a text the list cannot hold, which is merely left out.
    game->setCoinsServiceInfo(Dictionary::create({{"bad", Value(Ref<Object>(PauseSystem::create()))}}));
    LogCapture capture;
    EXPECT_FALSE(game->writeSavegameInfo());
    EXPECT_TRUE(capture.contains("Error while saving game: "));
    // The stored blob still has the 10 of the last good write, although the savegame in memory
    // already says 20.
    EXPECT_EQ(storedRoot()->intForKey("coinCount"), 10);
    // Said at the exit: the progress was not saved.
    EXPECT_TRUE(game->lastWriteFailed());
    // With the offending object gone the next write succeeds and clears the failure flag, so the
    // flag speaks of the latest write and not of any earlier one.
    game->setCoinsServiceInfo(Dictionary::create());
    ASSERT_TRUE(game->writeSavegameInfo());
    EXPECT_FALSE(game->lastWriteFailed());
}

TEST_F(SavegameTest, AValueFromOutsideTheListCannotHoldIsLeftOutAndTheRestSaved) {
    // What the cloud-property and free-coins services keep here came from a server.
    Ref<Savegame> game = Savegame::create();
    // The explicit length of 6 below is needed: "on", the zero byte and "off". Built from the
    // literal alone, the string would end at the zero byte and hold a valid "on". The other bad
    // text ends in a lone 0xE9, which is not complete UTF-8.
    game->setCoinCount(12355);
    game->setCloudPropertyServiceData(
        Dictionary::create({{"Session", Value(std::string("on\0off", 6))}, {"Level Up", Value(true)}}));
    game->setCoinsServiceInfo(Dictionary::create({{"name", Value(std::string("caf\xE9"))}, {"n", Value(2)}}));
    LogCapture capture;
    ASSERT_TRUE(game->writeSavegameInfo());
    EXPECT_FALSE(game->lastWriteFailed());
    EXPECT_FALSE(capture.contains("Error while saving game")) << capture.text();
    // Leaving a value out is a warning that names its key, and the write still counts as a
    // success.
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "\"Session\" left out")) << capture.text();
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "\"name\" left out")) << capture.text();

    Ref<Savegame> next = Savegame::create(); // the next launch
    EXPECT_EQ(next->coinCount(), 12355);
    ASSERT_TRUE(next->cloudPropertyServiceData());
    // Just the bad entry is gone: "Level Up" in the same dictionary survives, as does "n" beside
    // the bad "name".
    EXPECT_FALSE(next->cloudPropertyServiceData()->contains("Session"));
    EXPECT_EQ(next->cloudPropertyServiceData()->valueForKey("Level Up"), Value(true));
    ASSERT_TRUE(next->coinsServiceInfo());
    EXPECT_EQ(next->coinsServiceInfo()->valueForKey("n"), Value(2));
}

TEST_F(SavegameTest, RecordIdsBeyondTheListGrowItUpToTheId) {
    Ref<Savegame> game = Savegame::create();
    game->getInfoForMissionWithId(1);
    ASSERT_EQ(game->missionCount(), 2u);
    // Ids are positions in the list, so id 5 fills the gap from 2 to 6 records.
    SavegameMissionInfo* fifth = game->getInfoForMissionWithId(5);
    fifth->setCurrentCount(9);
    EXPECT_EQ(game->missionCount(), 6u);
    EXPECT_EQ(game->getInfoForMissionWithId(5), fifth) << "asked again, the same record";
    EXPECT_EQ(game->missionCount(), 6u);

    LogCapture capture;
    // An id outside the range still gives a usable record with default values, so callers need no
    // null check, but the list does not grow.
    SavegameMissionInfo* negative = game->getInfoForMissionWithId(-1);
    EXPECT_EQ(negative->maxCount(), -1);
    // The limit itself is refused too: valid ids lie below kMaximumRecordId. Without a limit one
    // wrong id would create a huge list.
    game->getInfoForMissionWithId(Savegame::kMaximumRecordId);
    EXPECT_EQ(game->missionCount(), 6u);
    EXPECT_TRUE(capture.contains("mission id -1"));

    // Suits: growing makes record 0 owned and the rest not.
    EXPECT_FALSE(game->isSuitIdPurchased(2));
    EXPECT_EQ(game->suitCount(), 3u);
    EXPECT_TRUE(game->isSuitIdPurchased(0));
    EXPECT_FALSE(game->isSuitIdPurchased(1));
    // Owning suit 0 alone does not count as having suits available; the answer changes once suit 1
    // is unlocked.
    EXPECT_FALSE(game->hasAvailableSuits());
    game->unlockSuitWithId(1);
    EXPECT_TRUE(game->hasAvailableSuits());
}

TEST_F(SavegameTest, SuitLocksCheckTheIdAndUnlockingPostsTheSuitNotification) {
    recordNotifications();
    Ref<Savegame> game = Savegame::create();
    EXPECT_FALSE(game->isLocked(0)) << "the suit every player starts with";
    EXPECT_TRUE(game->isLocked(4));
    game->unlockSuitWithId(4);
    EXPECT_FALSE(game->isLocked(4));
    // Unlocking suit 4 posts this notification once; the failed unlock of suit 99 further down
    // must add nothing to the list.
    EXPECT_EQ(posted_, std::vector<std::string>{"BUY_BEAUTYBEAST"});

    LogCapture capture;
    // Taken after the valid ids were used, since those calls may grow the list themselves.
    std::size_t suits = game->suitCount();
    // An unknown id is reported as locked, so a caller with a wrong id cannot treat the suit as
    // owned.
    EXPECT_TRUE(game->isLocked(-3));
    EXPECT_TRUE(game->isLocked(99));
    game->unlockSuitWithId(99);
    EXPECT_EQ(game->suitCount(), suits) << "unknown ids create nothing";
    EXPECT_TRUE(capture.contains("unknown suit id 99"));
    EXPECT_EQ(posted_.size(), 1u);
}

TEST_F(SavegameTest, BestDistanceOnlyRisesWithAWholeUnit) {
    recordNotifications();
    Ref<Savegame> game = Savegame::create();
    game->recordRunInfoCoins(50, 300.0f);
    EXPECT_EQ(game->lastRunCoins(), 0) << "a tutorial run records nothing";
    EXPECT_TRUE(posted_.empty());

    // Runs count from here on; the run before it left even the last-run values at zero.
    game->setShowedTutorial(true);
    game->recordRunInfoCoins(50, 120.0f);
    EXPECT_EQ(game->bestDistance(), 120);
    EXPECT_EQ(game->bestCoins(), 50);
    game->recordRunInfoCoins(10, 120.6f);
    EXPECT_EQ(game->bestDistance(), 120);
    // The last distance keeps its fraction in memory; it is cut when the game is saved.
    EXPECT_EQ(game->lastRunDistance(), 120.6f);
    EXPECT_EQ(game->lastRunCoins(), 10);
    // Coins have their own record, independent of the distance: 10 leaves the 50 standing, and 60
    // later replaces it.
    EXPECT_EQ(game->bestCoins(), 50);
    EXPECT_EQ(posted_, std::vector<std::string>{"BEAT_SCORE"});
    game->recordRunInfoCoins(60, 121.2f);
    EXPECT_EQ(game->bestDistance(), 121);
    EXPECT_EQ(game->bestCoins(), 60);
    // Two new best distances, the 120 and the 121, give two posts; the run of 120.6 posted
    // nothing.
    EXPECT_EQ(posted_.size(), 2u);
}

// The entry with index 1 comes first in the list, so the lookups must go by the "index" key and
// not by position. The suit's name is taken from "title", and its description from "name".
TEST_F(SavegameTest, SuitTableLookupsUseTheEncipheredSuitList) {
    writeEnciphered(
        bundlePath("suitsList.plist"),
        Value(Array::create({Dictionary::create({{"index", 1}, {"title", "SUIT_GIRL"}, {"name", "DESC"}}),
                             Dictionary::create({{"index", 0}, {"title", "SUIT_GUY"}})})),
        CipherKeys::kTableKey);
    Ref<Savegame> game = Savegame::create();
    ASSERT_TRUE(game->suitsConfig());
    EXPECT_EQ(game->nameForSuitId(1), "SUIT_GIRL") << "no localised text: the key";
    EXPECT_EQ(game->descriptionForSuitId(1), "DESC");
    EXPECT_EQ(game->nameForSuitId(0), "SUIT_GUY");
    // An id that is missing from the table gives an empty name and a null configuration.
    EXPECT_EQ(game->nameForSuitId(5), "");
    EXPECT_FALSE(game->getSuitConfigForId(5));
    // The suit table decides which ids are known.
    LogCapture capture;
    // Suit 5 is a known suit when no table is present, but this table lists 0 and 1, so here it is
    // unknown and therefore locked.
    EXPECT_TRUE(game->isLocked(5));
    EXPECT_TRUE(capture.contains("unknown suit id 5"));
}
