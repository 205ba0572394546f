// Message-box values, colour dictionaries, property type names, outside addresses and level
// resources read from an address.
#include "ShellTestSupport.h"

#include "foundation/Log.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/interfaces/MessageBoxInterface.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/OutsideUtils.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/text/CCLabelProtocol.h"
#include "platform/system/URLOpener.h"
#include "support/LogCapture.h"

using namespace pello;

namespace {
// A text node without a texture: enough to stand for a label.
class TextNode : public CCNode, public CCLabelProtocol {
  public:
    explicit TextNode(std::string text) : text_(std::move(text)) {}
    void setString(const std::string& text) override { text_ = text; }
    std::string string() const override { return text_; }

  private:
    std::string text_;
};

// The smallest message box: the background is a child node of the box, and setIntValue reaches the
// tagged labels through bg().
class TestMessageBox : public CCNode, public MessageBoxInterface {
  public:
    TestMessageBox() : background_(makeRef<CCNode>()) { addChild(background_.get()); }
    CCNode* bg() const override { return background_.get(); }

  private:
    Ref<CCNode> background_;
};

Ref<TextNode> text(const std::string& value) {
    return makeRef<TextNode>(value);
}
} // namespace

using UtilsExtrasTest = ShellTest;

// Tag 7 sits on a label itself, tag 8 on a plain node whose direct children are labels. The number
// replaces the placeholder in the text the label already shows, whether it is written %d, %i or
// %@.
TEST_F(UtilsExtrasTest, IntValueFillsTheTaggedLabelOrTheLabelsUnderTheTaggedNode) {
    auto box = makeRef<TestMessageBox>();
    Ref<TextNode> coins = text("%d coins");
    box->bg()->addChild(coins.get(), 0, 7);
    auto group = makeRef<CCNode>();
    Ref<TextNode> first = text("x%i"), second = text("%@ left"), deep = text("%d deep");
    group->addChild(first.get());
    group->addChild(second.get());
    auto nested = makeRef<CCNode>();
    nested->addChild(deep.get());
    group->addChild(nested.get());
    box->bg()->addChild(group.get(), 0, 8);

    Utils::setIntValue(50, box.get(), 7);
    EXPECT_EQ(coins->string(), "50 coins");
    Utils::setIntValue(3, box.get(), 8);
    EXPECT_EQ(first->string(), "x3");
    EXPECT_EQ(second->string(), "3 left");
    EXPECT_EQ(deep->string(), "%d deep") << "only the tagged node's own children";

    Utils::setIntValue(1, box.get(), 99); // no such tag: nothing
    Utils::setIntValue(1, nullptr, 7);
    EXPECT_EQ(coins->string(), "50 coins");
}

// The first integer placeholder takes the value and later ones stay as text: "%ld and %d" with 5
// gives "5 and %d". Flags and width are obeyed, so %05d with -42 gives -0042, five characters with
// the sign. A doubled percent sign becomes one, and specifiers such as %s and %n are left as they
// are instead of reading arguments that were not passed.
TEST_F(UtilsExtrasTest, IntValueTreatsTheTextAsAPatternNeverAsAFormat) {
    struct Case {
        const char* pattern;
        int value;
        const char* shows;
    } cases[] = {
        {"%d coins", 50, "50 coins"},
        {"100%% of %d", 7, "100% of 7"},
        {"%05d", -42, "-0042"},
        {"[%-4d]", 9, "[9   ]"},
        {"%ld and %d", 5, "5 and %d"},
        {"%s %n %x %d", 3, "%s %n %x 3"},
        {"%u", -1, "4294967295"},
        {"no placeholder", 5, "no placeholder"},
        {"ends with %", 5, "ends with %"},
    };
    for (const Case& c : cases) {
        // Filling a label overwrites its pattern, so each case needs a new one.
        auto box = makeRef<TestMessageBox>();
        Ref<TextNode> label = text(c.pattern);
        box->bg()->addChild(label.get(), 0, 1);
        Utils::setIntValue(c.value, box.get(), 1);
        EXPECT_EQ(label->string(), c.shows) << c.pattern;
    }
}

TEST_F(UtilsExtrasTest, ColourDictionariesRoundTripAndMissingValuesReadAsZero) {
    // These fractions are exact in binary, so the whole colour can be compared with == after the
    // round trip.
    ccColor4F colour = {0.25f, 0.5f, 0.75f, 1.0f};
    Ref<Dictionary> dictionary = Utils::nsColorMakeDictionaryRepresentation(colour);
    EXPECT_FLOAT_EQ(dictionary->floatForKey("r"), 0.25f);
    EXPECT_FLOAT_EQ(dictionary->floatForKey("a"), 1.0f);
    EXPECT_EQ(Utils::nsColorFromDictionaryRepresentation(dictionary), colour);
    // Only g is given. Alpha reads as 0 like the others; it does not default to opaque.
    ccColor4F partial = Utils::nsColorFromDictionaryRepresentation(Dictionary::create({{"g", 0.5}}));
    EXPECT_EQ(partial, (ccColor4F{0, 0.5f, 0, 0}));
    EXPECT_EQ(Utils::nsColorFromDictionaryRepresentation(nullptr), (ccColor4F{0, 0, 0, 0}));
}

// The inputs are Objective-C property attribute strings, fields separated by commas, and the type
// is the field that starts with T wherever it stands: "R,Tf,V_speed" gives f. A quoted class name
// is returned without its quotes, a bare @ is id, and a block (@?) or a string with no T field
// gives an empty name.
TEST_F(UtilsExtrasTest, PropertyTypeNames) {
    struct Case {
        const char* attributes;
        const char* type;
    } cases[] = {
        {"T@\"NSString\",&,N,V_name", "NSString"},
        {"T@,&,V_object", "id"},
        {"Ti,N,V_count", "i"},
        {"R,Tf,V_speed", "f"},
        {"N,V_x", ""},
        {"", ""},
        {"T@?,C", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(propertyTypeName(c.attributes), c.type) << c.attributes;
}

TEST_F(UtilsExtrasTest, OnlyWebAndStoreAddressesReachThePlatformAndNeverThroughAShell) {
    URLOpener* opener = URLOpener::shared();
    std::vector<std::vector<std::string>> launched;
    // Takes the place of starting a process: it keeps the argument vector and reports success, so
    // nothing opens on the machine that runs the tests.
    opener->setLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    // The opener is shared by the process; the exact comparison of its list below needs it to
    // start empty.
    opener->clearOpenedURLs();
    LogCapture log;

    // Characters a shell would act on must arrive unchanged, within a single argument.
    EXPECT_TRUE(Utils::openURL("https://example.org/a?b=c&d=$(reboot);`id`"));
    // The scheme is matched without regard to case, yet the address is passed on as it was
    // written.
    EXPECT_TRUE(Utils::openURL("HTTP://example.org"));
    EXPECT_TRUE(Utils::openURL("itms-apps://itunes.apple.com/app/id1"));
    // Covers schemes that are not accepted, a text with no scheme, a leading dash, which a command
    // could read as an option, a space or line break inside an accepted address, and an empty
    // text.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "no scheme",
                                "-https://x", "https://x y", "https://x\n--y", ""})
        EXPECT_FALSE(Utils::openURL(refused)) << refused;

    // The web addresses go to the desktop opener as one argument each; the store is only recorded.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0],
              (std::vector<std::string>{"xdg-open", "https://example.org/a?b=c&d=$(reboot);`id`"}));
    EXPECT_EQ(launched[1], (std::vector<std::string>{"xdg-open", "HTTP://example.org"}));
    EXPECT_EQ(opener->openedURLs(),
              (std::vector<std::string>{"https://example.org/a?b=c&d=$(reboot);`id`", "HTTP://example.org",
                                        "itms-apps://itunes.apple.com/app/id1"}));
    EXPECT_TRUE(log.contains("opening https://example.org"));
    EXPECT_TRUE(log.contains("not opening \"file:///etc/passwd\""));
    EXPECT_TRUE(log.contains("itms-apps://itunes.apple.com/app/id1 recorded, not opened"));

    // An opener that cannot be started is a failure, said so.
    opener->setLauncher([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(Utils::openURL("https://example.org"));
    EXPECT_TRUE(log.contains("xdg-open could not be started"));
    // Puts the shared opener back, so that later tests meet neither the failing launcher nor these
    // addresses.
    opener->setLauncher(nullptr);
    opener->clearOpenedURLs();
}

TEST_F(UtilsExtrasTest, LevelResourcesFromAnAddressOrTheBundleLevelOfItsName) {
    ResourceManager* manager = ResourceManager::sharedResourceManager();
    manager->removeAllResources();
    // Builds a level list that declares one sound under the given name, so the name found in the
    // manager tells which source was read.
    auto level = [](const char* resource) {
        return Value(Dictionary::create(
            {{"Resources",
              Dictionary::create({{resource, Dictionary::create({{"type", "SoundResource"}})}})}}));
    };
    std::string plain = documentsPath("dev.plist");
    writePlain(plain, level("fromFile"));
    // The path is absolute, so the address ends up with three slashes and names the file itself,
    // which is read as a plain list.
    Utils::loadLevelResourcesFromURL("file://" + plain);
    EXPECT_TRUE(manager->getResource("fromFile"));

    // The bundle's copy is enciphered with the table key, unlike the plain file above. Of the web
    // address only the last part, standard.plist, is used to find it.
    writeEnciphered(bundlePath("standard.plist"), level("fromBundle"), CipherKeys::kTableKey);
    Utils::loadLevelResourcesFromURL("https://levels.example.org/standard.plist");
    EXPECT_TRUE(manager->getResource("fromBundle")) << "the bundle stands in for the network";

    LogCapture log;
    // Nothing of this name is in the bundle; the call returns normally and the log alone tells of
    // the failure.
    Utils::loadLevelResourcesFromURL("https://levels.example.org/missing.plist");
    EXPECT_TRUE(log.contains("missing.plist cannot be read"));
    // The manager is a singleton and would carry these declarations into the next test.
    manager->removeAllResources();
}
