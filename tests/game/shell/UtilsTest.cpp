/*
 * Checks the shell's helper functions by their results: files on disk, returned paths and numbers,
 * actions run to their end. The file tests follow one path: writeDictionary or writeArray
 * enciphers and adds a suffix, sharedResourcePath finds the file, and dictionaryWithContentsOfFile
 * or arrayWithContentsOfFile deciphers it by that suffix. Much of the state is shared by the
 * process: the current device, deviceScale, the rename hook, the action manager, the scheduler and
 * the resource manager. A test therefore sets what it depends on, and a hook that refers to its
 * local variables has to be removed before they go.
 */
#include "game/shell/ResourceTestSupport.h"
#include "game/shell/ShellTestSupport.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/FileWriteQueue.h"
#include "game/shell/Manager.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/screens/PauseSystem.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/ConversionUtils.h"
#include "game/shell/utils/DeviceUtils.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/GeometryUtils.h"
#include "game/shell/utils/LabelUtils.h"
#include "game/shell/utils/MessageBoxAnimationUtils.h"
#include "game/shell/utils/NodeUtils.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/shell/utils/PropertyListUtils.h"
#include "game/shell/utils/RandomUtils.h"
#include "game/shell/utils/ResourceUtils.h"
#include "game/shell/utils/SuitUtils.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/support/CCArray.h"
#include "platform/system/Device.h"
#include "support/LogCapture.h"

#include <climits>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>

using namespace pello;

using UtilsTest = ShellTest;

TEST_F(UtilsTest, EncipheredDocumentsFileRoundTripsUnderASecondSuffix) {
    Ref<Dictionary> state =
        Dictionary::create({{"player", "G:1234"}, {"achievements", Array::create({1, 2})}});
    // The name already ends in _b, and the suffix is added regardless: the file on disk is
    // achievement.plist_b_b.
    std::string path = documentsPath("achievement.plist_b");
    ASSERT_TRUE(Utils::writeDictionary(state, path));
    // The writer appends "_b" to the name it is given.
    EXPECT_TRUE(Paths::fileExists(path + "_b"));
    EXPECT_FALSE(Paths::fileExists(path));
    // The reader finds it through the resource search, which tries the "_b" name.
    std::string found = Utils::sharedResourcePath("achievement.plist_b");
    EXPECT_EQ(found, path + "_b");
    Ref<Dictionary> read = Utils::dictionaryWithContentsOfFile(found, 1);
    ASSERT_TRUE(read);
    // Wrapped in Value, the two are compared by content; as references they are different objects.
    EXPECT_EQ(Value(read), Value(state));

    // A text, an integer and a fraction, to show that each element keeps its type through the
    // file.
    Ref<Array> list = Array::create({"a", 2, 3.5});
    ASSERT_TRUE(Utils::writeArray(list, documentsPath("list")));
    Ref<Array> listRead = Utils::arrayWithContentsOfFile(documentsPath("list_b"));
    ASSERT_TRUE(listRead);
    EXPECT_EQ(Value(listRead), Value(list));
}

// The content is never examined to pick a reader. A plain list under a _b name fails because it is
// deciphered first, and an enciphered one without the suffix fails because its bytes are parsed as
// a list.
TEST_F(UtilsTest, SuffixAloneDecidesWhetherAFileIsDeciphered) {
    Ref<Dictionary> plain = Dictionary::create({{"k", "v"}});
    writePlain(documentsPath("plain.plist"), Value(plain));
    writePlain(documentsPath("plain.plist_b"), Value(plain));
    writeEnciphered(documentsPath("secret.plist"), Value(plain), CipherKeys::kDocumentsKey);

    EXPECT_TRUE(Utils::dictionaryWithContentsOfFile(documentsPath("plain.plist")));
    LogCapture capture;
    EXPECT_FALSE(Utils::dictionaryWithContentsOfFile(documentsPath("plain.plist_b")));
    EXPECT_FALSE(Utils::dictionaryWithContentsOfFile(documentsPath("secret.plist")));
}

TEST_F(UtilsTest, FailedWritesKeepThePreviousFileAndSaySo) {
    std::string path = documentsPath("achievement.plist_b");
    Ref<Dictionary> first = Dictionary::create({{"version", 1}});
    ASSERT_TRUE(Utils::writeDictionary(first, path));

    // A value with no property-list form: nothing is written, no plain fallback appears.
    Ref<Dictionary> unserialisable =
        Dictionary::create({{"registry", Value(Ref<Object>(PauseSystem::create()))}});
    LogCapture capture;
    EXPECT_FALSE(Utils::writeDictionary(unserialisable, path));
    EXPECT_TRUE(capture.contains("previous file is kept"));
    EXPECT_FALSE(Paths::fileExists(path)) << "no plain list under the enciphered name";

    // A failure at the rename: the old file stays whole.
    FileUtils::setBeforeRenameHookForTesting([](const std::string&) { return false; });
    EXPECT_FALSE(Utils::writeDictionary(Dictionary::create({{"version", 2}}), path));
    // The hook is shared by the process; left in place it would make later writes fail, in other
    // tests too.
    FileUtils::setBeforeRenameHookForTesting(nullptr);

    // Version 1 proves that neither the dictionary that could not be serialised nor the write
    // stopped at the rename touched the file.
    Ref<Dictionary> kept = Utils::dictionaryWithContentsOfFile(path + "_b");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->intForKey("version"), 1);
    // A null dictionary is refused; it does not produce an empty list.
    EXPECT_FALSE(Utils::writeDictionary(nullptr, path));
}

// A documents file asked to be written with the bytes it already holds costs no write; any
// difference, on either side, is written.
TEST_F(UtilsTest, AnEncipheredFileIsWrittenOnlyWhenItsBytesChange) {
    const std::string path = documentsPath("achievement.plist_b");
    // An atomic write ends in one rename, so the number of renames is the number of writes that
    // reached the disk.
    int renames = 0;
    FileUtils::setBeforeRenameHookForTesting([&](const std::string&) {
        ++renames;
        return true;
    });
    struct Step {
        const char* what;
        std::function<void()> before;
        int version;
        int writes;
    };
    // The steps build on each other, each starting from the file the last one left. Steps four and
    // five ask for version 2 again, which was already written in step three; they must still
    // write, which shows that the new bytes are compared with the file on disk and not with a
    // remembered copy.
    const Step steps[] = {
        {"the first write", [] {}, 1, 1},
        {"the same values again", [] {}, 1, 0},
        {"changed values", [] {}, 2, 1},
        {"the file changed on disk meanwhile",
         [&] { ASSERT_TRUE(FileUtils::writeFileAtomically(path + "_b", std::string("damaged"))); }, 2, 1},
        {"the file removed meanwhile", [&] { std::filesystem::remove(path + "_b"); }, 2, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        // Cleared after step.before(), since a step that writes the file itself would otherwise
        // add its own rename to the count.
        renames = 0;
        ASSERT_TRUE(Utils::writeDictionary(Dictionary::create({{"version", step.version}}), path));
        EXPECT_EQ(renames, step.writes);
        // Read back in the steps that write nothing too: skipping a write is right only if the
        // file already holds the values asked for.
        Ref<Dictionary> read = Utils::dictionaryWithContentsOfFile(path + "_b");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->intForKey("version"), step.version);
    }
    FileUtils::setBeforeRenameHookForTesting(nullptr);
}

// The ending saves the achievements while the savegame's write may still be queued: a write queued
// for another file does not make an unchanged file be written again; one queued for the file itself
// does, as it would land after the look.
TEST_F(UtilsTest, AnUnchangedEncipheredFileIsLeftAloneWhileOnlyOtherFilesAreBeingWritten) {
    const std::string path = documentsPath("achievement.plist_b");
    const std::string other = documentsPath("other.plist");
    struct Case {
        const char* queued;
        bool alsoQueuedForTheFile;
        int writes;
    };
    const Case cases[] = {{"another file's write", false, 0}, {"a write of the file itself", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queued);
        // Puts version 1 on disk before the hook is set, so this write is not counted and the
        // request below asks for the bytes the file already holds.
        ASSERT_TRUE(Utils::writeDictionary(Dictionary::create({{"version", 1}}), path));
        std::mutex lock;
        std::condition_variable opened;
        bool open = false;
        int renames = 0;
        // Runs on the queue's side while the test goes on. It holds the write of the other file
        // until open is set, which keeps the queue busy for as long as the test needs. The lock
        // guards open and renames, which both sides use.
        FileUtils::setBeforeRenameHookForTesting([&](const std::string& target) {
            std::unique_lock<std::mutex> guard(lock);
            if (target == other) opened.wait(guard, [&] { return open; });
            if (target == path + "_b") ++renames;
            return true;
        });
        // Must be queued first: while it is held in the hook, what is queued after it stays
        // pending.
        FileWriteQueue::shared().write(other, Data{'h', 'e', 'l', 'd'});
        // The disk still shows version 1 at this point, but these bytes would replace it later, so
        // a look at the disk alone would give the wrong answer.
        if (c.alsoQueuedForTheFile) FileWriteQueue::shared().write(path + "_b", Data{'o', 'l', 'd'});
        // Called while the first write is still held, so the choice between writing and skipping
        // is made with the queue busy.
        EXPECT_TRUE(Utils::writeDictionaryInBackground(Dictionary::create({{"version", 1}}).get(), path));
        {
            // Changed under the lock, so the hook cannot test the old value, miss the notification
            // and then wait forever.
            std::lock_guard<std::mutex> guard(lock);
            open = true;
        }
        opened.notify_all();
        // Waits until the queued writes are done. Only then are the count and the file final, and
        // only then may the hook go, as it refers to variables of this pass of the loop.
        EXPECT_TRUE(FileWriteQueue::shared().flush());
        FileUtils::setBeforeRenameHookForTesting(nullptr);
        // In the second case one rename, not two: the later request for the same file takes the
        // place of the queued "old" bytes, which never reach the disk.
        EXPECT_EQ(renames, c.writes);
        Ref<Dictionary> read = Utils::dictionaryWithContentsOfFile(path + "_b");
        ASSERT_TRUE(read) << "the file holds the values asked for last";
        EXPECT_EQ(read->intForKey("version"), 1);
    }
}

// Files are added from the least to the most preferred place and the earlier ones stay, so each
// new file has to win over all those before it. The folder counts before the suffix: x.plist_b in
// the documents beats x.plist in the bundle. Within one folder the plain name beats the _b name.
TEST_F(UtilsTest, ResourceSearchPrefersCachesThenDocumentsThenTheBundle) {
    auto touch = [](const std::string& path) {
        ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string("x")));
    };
    // A failed search still returns a path, the bundle's with the suffix added and the folders
    // dropped. Callers learn that there is no file only when they open it.
    EXPECT_EQ(Utils::sharedResourcePath("a/b/c.plist"), bundlePath("c.plist_b")) << "nothing anywhere";

    touch(bundlePath("x.plist"));
    EXPECT_EQ(Utils::sharedResourcePath("x.plist"), bundlePath("x.plist"));
    touch(documentsPath("x.plist_b"));
    EXPECT_EQ(Utils::sharedResourcePath("x.plist"), documentsPath("x.plist_b"));
    touch(documentsPath("x.plist"));
    EXPECT_EQ(Utils::sharedResourcePath("x.plist"), documentsPath("x.plist"));
    touch(cachesPath("x.plist_b"));
    EXPECT_EQ(Utils::sharedResourcePath("x.plist"), cachesPath("x.plist_b"));
    touch(cachesPath("x.plist"));
    EXPECT_EQ(Utils::sharedResourcePath("deep/folder/x.plist"), cachesPath("x.plist"));
    // Without the flag the folders of the name count.
    EXPECT_EQ(Utils::sharedResourcePath("deep/x.plist", false), bundlePath("deep/x.plist_b"));
}

TEST_F(UtilsTest, BundleVersionAndSuitTables) {
    // No Info.plist has been written yet, and the answer is an empty text, not a failure.
    EXPECT_EQ(Utils::getBundleVersion(), "");
    writePlain(bundlePath("Info.plist"), Value(Dictionary::create({{"CFBundleVersionString", "41"}})));
    EXPECT_EQ(Utils::getBundleVersion(), "41");
    writePlain(bundlePath("Info.plist"), Value(Dictionary::create({{"CFBundleVersionString", "41"},
                                                                   {"CFBundleShortVersionString", "1.2"}})));
    // With both keys present the short version wins; CFBundleVersionString is used when it stands
    // alone.
    EXPECT_EQ(Utils::getBundleVersion(), "1.2");

    // An id outside the table does not fail: the error text itself comes back as the name. Both
    // sides of the range are tried, 0 below and 8 above.
    EXPECT_EQ(Utils::suitNotificationFromSuitId(0), "ERROR - unknown suit id given!");
    EXPECT_EQ(Utils::suitNotificationFromSuitId(3), "BUY_MECH");
    EXPECT_EQ(Utils::suitNotificationFromSuitId(5), "BUY_BEAUTYBEAST");
    EXPECT_EQ(Utils::suitNotificationFromSuitId(8), "ERROR - unknown suit id given!");
    EXPECT_EQ(Utils::suitIdToIconName(3), "CharacterSelectPrototype0Icon.png");
    // An id without a suit gets the icon of the whole category.
    EXPECT_EQ(Utils::suitIdToIconName(-1), "ShopMenuCategoriesSuitsIcon.png");
}

// The machine name decides for real devices. Simulators all report i386, so there the model text
// tells tablet from phone, giving 2 or 1. A machine that is not in the table, such as iPhone5,1,
// is class 0.
TEST_F(UtilsTest, DeviceClassesFromMachineAndModel) {
    struct Case {
        const char* machine;
        const char* model;
        unsigned deviceClass;
        bool tablet;
    };
    const Case cases[] = {
        {"iPhone1,1", "iPhone", 6, false},      {"iPhone3,1", "iPhone", 9, false},
        {"iPod2,1", "iPod touch", 4, false},    {"iPad1,1", "iPad", 10, true},
        {"iPad3,1", "iPad", 10, true},          {"i386", "iPad Simulator", 2, true},
        {"i386", "iPhone Simulator", 1, false}, {"iPhone5,1", "iPhone", 0, false},
    };
    for (const Case& c : cases) {
        // The fields are the profile's name, machine, model, screen size, scale and system
        // version. The device set here stays current after the test, so tests that depend on one
        // set their own.
        Device::setCurrent({"case", c.machine, c.model, {320, 480}, 1.0f, "6.0"});
        EXPECT_EQ(Utils::detectDevice(), c.deviceClass) << c.machine << " " << c.model;
        EXPECT_EQ(Utils::isIPad(), c.tablet) << c.machine << " " << c.model;
    }
    Device::setCurrent(*Device::profileNamed("phone-retina"));
    EXPECT_TRUE(Utils::isRetinaDisplay());
    EXPECT_EQ(Utils::machineModel(), "iPhone3,1");
    EXPECT_TRUE(Utils::isAtLeastIOS4());
    Device::setCurrent({"old", "iPhone1,1", "iPhone", {320, 480}, 1.0f, "3.1.3"});
    EXPECT_FALSE(Utils::isRetinaDisplay());
    EXPECT_FALSE(Utils::isAtLeastIOS4());
}

TEST_F(UtilsTest, SegmentIntersections) {
    // A point that none of the crossings below can give, so an answer that was not written shows.
    CGPoint at{-1, -1};
    EXPECT_TRUE(intersects(0, 0, 2, 2, 0, 2, 2, 0, &at));
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.y, 1);
    at = {-1, -1};
    EXPECT_TRUE(intersects(0, 0, 1, 1, 1, 1, 2, 0, &at)) << "touching at an end point";
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.y, 1);
    // Set back once for both calls that follow: neither may write to it.
    at = {-1, -1};
    EXPECT_FALSE(intersects(0, 0, 2, 0, 1, 0, 3, 0, &at)) << "collinear overlap is parallel";
    // The lines y = x and x + y = 3 meet at (1.5, 1.5), past the end of the first segment at (1,
    // 1) and of the second at (2, 1).
    EXPECT_FALSE(intersects(0, 0, 1, 1, 3, 0, 2, 1, &at)) << "the lines cross outside the segments";
    EXPECT_FLOAT_EQ(at.x, -1) << "no answer written";
    // These segments do cross, so there is an answer to store and nowhere to put it. The assertion
    // ends the process, which is why the call is run as a death test, in a child process.
    EXPECT_DEATH(intersects(0, 0, 1, 1, 1, 0, 0, 1, nullptr), "oPoint != NULL");
}

TEST_F(UtilsTest, DictionaryFormsNumbersAndTables) {
    // Two decimals are kept and the rest is dropped. Rounding would give 1.24 and -2.57.
    Ref<Dictionary> point = Utils::cgPointMakeDictionaryRepresentation({1.239f, -2.567f});
    EXPECT_FLOAT_EQ(point->floatForKey("x"), 1.23f);
    EXPECT_FLOAT_EQ(point->floatForKey("y"), -2.56f) << "cut toward zero";
    // Only x is given; the absent y reads as 0.
    CGPoint back = Utils::cgPointFromDictionaryRepresentation(Dictionary::create({{"x", 4.5}}));
    EXPECT_FLOAT_EQ(back.x, 4.5f);
    EXPECT_FLOAT_EQ(back.y, 0);

    ccColor4B color{1, 2, 3, 77};
    // 384 is 256 + 128, so its low 8 bits are 128. The text has three numbers, and the alpha of 77
    // set before is left alone.
    std::string text = "255 384 0";
    Utils::readColor(&color, &text);
    EXPECT_EQ(color.r, 255);
    EXPECT_EQ(color.g, 128) << "low 8 bits";
    EXPECT_EQ(color.b, 0);
    EXPECT_EQ(color.a, 77);
    Utils::readColor(&color, nullptr);

    Utils::Toolbox* utils = Utils::sharedUtils();
    EXPECT_EQ(Utils::sharedUtils(), utils);
    // The largest count marks an object that is not meant to be released, the usual sign of a
    // Cocoa singleton.
    EXPECT_EQ(utils->retainCount(), UINT_MAX);
    EXPECT_EQ(utils->formattedNumberStringFromInt(1234567), "1,234,567");
    EXPECT_EQ(utils->formattedNumberStringFromInt(-12500), "-12,500");
    EXPECT_EQ(utils->formattedNumberStringFromInt(999), "999");
    EXPECT_EQ(utils->formattedNumberStringFromFloat(1234.5f), "1,234.5");
    EXPECT_EQ(utils->intFromFormattedString("1,234,567"), 1234567);
    EXPECT_EQ(utils->intFromFormattedString("coins"), 0);
    // The largest 32-bit int is 2,147,483,647. A larger number gives 0, the same answer as a text
    // without digits, so the two cannot be told apart.
    EXPECT_EQ(utils->intFromFormattedString("99,999,999,999"), 0) << "beyond an int";
    EXPECT_EQ(utils->formattedNumberStringFromString("12500"), "12,500");

    EXPECT_EQ(Utils::inGameSuitTextureNameFromSuitId(3), "Prototype_0");
    EXPECT_EQ(Utils::menuSuitTextureNameFromSuitId(0), "Menu_Guy");
    // An id without a name is not refused: the prefix is joined to "(null)".
    EXPECT_EQ(Utils::menuSuitTextureNameFromSuitId(9), "Menu_(null)");
    EXPECT_EQ(Utils::tabString(2), "\t\t");
    // The length is capped at 26 tabs, and a negative count gives none.
    EXPECT_EQ(Utils::tabString(40).size(), 26u);
    EXPECT_EQ(Utils::tabString(-1), "");

    Ref<Dictionary> info;
    NotificationCenter::defaultCenter()->addObserver(this, "suitChangeNotification",
                                                     [&](const Notification& n) { info = n.userInfo; });
    // Observers are called before this returns, so info can be checked at once.
    Utils::notifySuitSelection(4);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->intForKey("suitId"), 4);

    // Entries of weight 0 cannot be drawn, which leaves index 2 as the one possible answer of a
    // random function.
    float weights[] = {0, 0, 1};
    EXPECT_EQ(Utils::randomizeWeightVector(weights, 3), 2);
    // The upper bound is excluded: between 3 and 6 means 3, 4 or 5. Repeated draws make a wrong
    // bound likely to show.
    for (int i = 0; i < 50; ++i) {
        int r = Utils::randomIntBetween(3, 6);
        EXPECT_TRUE(r >= 3 && r <= 5) << r;
    }
    // The factor is held to 0 to 1. Without that, 1.5 would give 5 and -1 would give 0.
    EXPECT_FLOAT_EQ(Utils::containedLerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Utils::containedLerp(2, 4, -1), 2);
}

TEST_F(UtilsTest, LayoutHelpersFollowTheDevice) {
    Device::setCurrent(*Device::profileNamed("phone-retina"));
    // A global that the layout helpers multiply by. It is set by hand along with the device,
    // because changing the device alone is not relied on to update it.
    deviceScale = 0.9375f;
    // On the phone the second argument decides how the height is placed: with 0 the 100 becomes 15
    // before scaling, with 1 it stays 100. On the tablet below, 0 leaves it at 100.
    EXPECT_FLOAT_EQ(Utils::backgroundYToLocal(100, 0), 15 * 0.9375f);
    EXPECT_FLOAT_EQ(Utils::backgroundYToLocal(100, 1), 100 * 0.9375f);
    // On the retina phone the size is halved and cut to whole numbers, 101 to 50 and 51 to 25. The
    // expected origin is minus half of that size, cut toward zero: -25 and -12.
    CGRect ui = Utils::transformRectToUICoords({{5, 5}, {101, 51}});
    EXPECT_FLOAT_EQ(ui.size.width, 50);
    EXPECT_FLOAT_EQ(ui.size.height, 25);
    EXPECT_FLOAT_EQ(ui.origin.x, -25);
    EXPECT_FLOAT_EQ(ui.origin.y, -12);
    Device::setCurrent(*Device::profileNamed("tablet"));
    deviceScale = 1.0f;
    EXPECT_FLOAT_EQ(Utils::backgroundYToLocal(100, 0), 100);
    // Half of an odd size falls between two pixels: the width of 5 needs a shift of half a pixel,
    // the height of 4 none.
    CGPoint offset = Utils::computeOffsetIfOddSize({5, 4}, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(offset.x, -0.5f);
    EXPECT_FLOAT_EQ(offset.y, 0);
    // 1.5 rounds to 2 and the odd width of 3 adds a half, which makes 2.5. -2.5 rounds away from
    // zero to -3, and the even height of 4 adds nothing.
    CGPoint pixel = Utils::transformToPixelPosition({1.5f, -2.5f}, {3, 4});
    EXPECT_FLOAT_EQ(pixel.x, 2.5f);
    EXPECT_FLOAT_EQ(pixel.y, -3);
}

TEST_F(UtilsTest, MessageBoxAnimationsAndNodeHelpers) {
    CCActionManager::sharedManager();
    Ref<CCFiniteTimeAction> in = Utils::createMessageBoxInAnimationWithFinalAction(nullptr, 0);
    auto* sequence = dynamic_cast<CCSequence*>(in.get());
    ASSERT_TRUE(sequence) << "two steps without a final action";
    auto* shrink = dynamic_cast<CCScaleTo*>(sequence->first());
    ASSERT_TRUE(shrink);
    EXPECT_FLOAT_EQ(shrink->duration(), 0.09f);
    auto* grow = dynamic_cast<CCEaseElasticOut*>(sequence->second());
    ASSERT_TRUE(grow);
    EXPECT_FLOAT_EQ(grow->period(), 0.4f);
    EXPECT_FLOAT_EQ(grow->duration(), 0.21f);

    Ref<CCNode> node = CCNode::node();
    node->setScale(2);
    Ref<CCFiniteTimeAction> last = CCDelayTime::actionWithDuration(0.5f);
    Ref<CCFiniteTimeAction> withFinal = Utils::createMessageBoxInAnimationWithFinalAction(last, 2);
    // 0.09 for the first scaling, 0.21 for the elastic one and 0.5 for the delay passed in.
    EXPECT_FLOAT_EQ(withFinal->duration(), 0.8f);
    // Run to the end: the node grows to 0.7 x 2 and then to 2.
    // The node is in no running scene: its action is added unpaused by hand.
    CCActionManager::sharedManager()->addAction(
        Utils::createMessageBoxInAnimationWithFinalAction(nullptr, node->scale()), node, false);
    // An interval action spends its first step on starting its clock, whatever time it is given. A
    // tick of 0 uses that step up, so the next tick of 0.09 ends exactly with the first scaling.
    CCScheduler::sharedScheduler()->tick(0);
    CCScheduler::sharedScheduler()->tick(0.09f);
    EXPECT_NEAR(node->scale(), 1.4f, 1e-4);
    // 30 ticks of 0.01 make 0.3, more than the 0.21 that is left, so the elastic swing is over and
    // the scale has settled.
    for (int i = 0; i < 30; ++i)
        CCScheduler::sharedScheduler()->tick(0.01f);
    EXPECT_NEAR(node->scale(), 2.0f, 1e-4);

    Ref<CCNode> root = CCNode::node();
    Ref<CCNode> child = CCNode::node();
    root->addChild(child, 1);
    root->addChild(node, 2);
    // Moves the node to another z order under the parent it has; it must not end up detached.
    Utils::changeNode(node, -5);
    EXPECT_EQ(node->zOrder(), -5);
    EXPECT_EQ(node->parent(), root.get());
    LogCapture capture;
    // The node itself counts: the chain is node and then root.
    EXPECT_EQ(Utils::dumpParents(node), 2);
    EXPECT_TRUE(capture.contains("Dumping CCNode parents"));
    EXPECT_TRUE(capture.contains("-CCNode pos=(0.00, 0.00)"));
    // The manager goes before the scheduler whose ticks drive it. Both are shared by the process
    // and would take this test's actions and elapsed time into the next.
    CCActionManager::purgeSharedManager();
    CCScheduler::purgeSharedScheduler();
}

TEST_F(UtilsTest, LevelResourcesAreDeclaredOnlyFromAResourcesDictionary) {
    ResourceManager* manager = ResourceManager::sharedResourceManager();
    manager->removeAllResources();
    Utils::loadLevelResourcesFromDictionary(nullptr);
    Utils::loadLevelResourcesFromDictionary(Dictionary::create({{"Resources", "not a dictionary"}}));
    // Neither a null level nor a Resources entry of another type declares anything, and neither
    // call fails.
    EXPECT_FALSE(manager->resources());
    // Level_1 refers to jump by name only, so the reference can be resolved only once both are
    // declared.
    Utils::loadLevelResourcesFromDictionary(Dictionary::create(
        {{"Resources",
          Dictionary::create({{"jump", Dictionary::create({{"type", "SoundResource"}})},
                              {"Level_1", Dictionary::create({{"type", "ResourceGroup"},
                                                              {"resources", Array::create({"jump"})}})}})}}));
    ASSERT_TRUE(manager->getResource("Level_1"));
    EXPECT_EQ(manager->estimateTotalWorkForState("Level_1"), 2) << "processed: the group found its member";
    manager->removeAllResources();
}

// A fixture apart from UtilsTest, because fonts and textures need the GL context that withGL
// provides.
class UtilsGLTest : public ResourceTest {};

TEST_F(UtilsGLTest, MultiLineBlocksAndTextureNames) {
    withGL();
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    Ref<CCNode> block = Utils::makeSimpleString("A\n\nB", font, 20);
    ASSERT_EQ(block->children()->count(), 2u) << "the empty line makes no label";
    auto* first = block->children()->at<CCNode>(0);
    auto* second = block->children()->at<CCNode>(1);
    float h = first->contentSize().height;
    // With a height of 0 the comparisons below would hold whatever the layout did.
    ASSERT_GT(h, 0);
    EXPECT_FLOAT_EQ(block->contentSize().height, 3 * h) << "the empty line adds to the height";
    // Positions count from the bottom of the block, so the first line stands one line height above
    // the second.
    EXPECT_FLOAT_EQ(first->position().y, h);
    EXPECT_FLOAT_EQ(second->position().y, 0) << "but not to the spacing of the placed labels";

    // Only coin gets an image file. Nothing is written for ghost, which is declared in the same
    // way but has no picture to load.
    writePng("coin-ipad.png");
    declare({{"coin", image("coin")}, {"ghost", image("ghost")}});
    Resource* coin = resource("coin");
    Resource* ghost = resource("ghost");
    for (Resource* r : {coin, ghost}) {
        // The reference has to be counted first: processStateChange acts on the state that the
        // count asks for, and the textures compared below exist only after it.
        r->incRefCount();
        r->processStateChange();
    }
    EXPECT_EQ(Utils::getResourceNameFromTexture(dynamic_cast<ImageResource*>(coin)->texture()), "coin");
    // Ghost has been processed by now too, yet a search with the shared placeholder must not
    // return its name.
    EXPECT_EQ(Utils::getResourceNameFromTexture(ImageResource::placeholderTexture()), "")
        << "the placeholder names no resource";
}
