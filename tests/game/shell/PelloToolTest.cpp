// The content build enciphers every table with `pello-tool table encode`; these run the built
// program itself.
#include "foundation/storage/FileWriteQueue.h"
#include "game/shell/ShellTestSupport.h"
#include "support/RunCommand.h"

#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/Savegame.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pello;

namespace {
// PELLO_BINARY_DIR comes from the build as a string literal, so it becomes a std::string before
// the path is appended.
const std::string kTool = std::string(PELLO_BINARY_DIR) + "/bin/pello-tool";

// Returns the program's exit code. Standard error is thrown away, so `output` receives standard
// output alone; leave it null when only the exit code matters.
int run(const std::vector<std::string>& arguments, std::string* output = nullptr) {
    return RunCommand::Command(kTool, arguments).errorsTo("/dev/null").run(output);
}
} // namespace

class PelloToolTest : public ShellTest {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so an absent program is
    // reported once, by this message, and not by every later run.
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Paths::fileExists(kTool)) << "build pello-tool first";
    }
};

TEST_F(PelloToolTest, TableEncodeThenDecodeGivesTheSameList) {
    // One entry for each kind of value (integer, fraction, string, boolean, nested list), so a
    // kind that changes on the way through the cipher breaks the comparison below.
    Ref<Dictionary> table = Dictionary::create({{"skipCost", 12},
                                                {"Gravity", -9.5},
                                                {"name", "standard"},
                                                {"flag", true},
                                                {"list", Array::create({1, "two"})}});
    std::string source = bundlePath("source.plist"), encoded = bundlePath("globalvariables.plist"),
                decoded = bundlePath("decoded.plist");
    writePlain(source, Value(table));
    ASSERT_EQ(run({"table", "encode", source, encoded}), 0);
    // The game's own reader takes what the tool wrote.
    Ref<Dictionary> read = Decrypt::dictionaryByDecryptingFile(encoded, CipherKeys::kTableKey);
    // Fatal, because the comparison below needs a list to wrap; the same holds for `back` further
    // down.
    ASSERT_TRUE(read);
    EXPECT_EQ(Value(read), Value(table));
    ASSERT_EQ(run({"table", "decode", encoded, decoded}), 0);
    std::optional<Value> back = PropertyList::readFile(decoded);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, Value(table));

    // Documents files use their own key: a table does not decode as one.
    EXPECT_EQ(run({"docfile", "decode", encoded, decoded}), 1);
    // The same plain source enciphered as a Documents file has to open with the Documents key,
    // which shows that the two commands differ by key and not by input.
    ASSERT_EQ(run({"docfile", "encode", source, documentsPath("achievement.plist_b_b")}), 0);
    EXPECT_TRUE(Decrypt::dictionaryByDecryptingFile(documentsPath("achievement.plist_b_b"),
                                                    CipherKeys::kDocumentsKey));
}

TEST_F(PelloToolTest, ConvertsPropertyListsAndRefusesBadInput) {
    std::string source = bundlePath("a.plist"), binary = bundlePath("a.bin"), xml = bundlePath("a.xml");
    writePlain(source, Value(Array::create({1, 2.5, "x"})));
    ASSERT_EQ(run({"plist", "convert", "--binary", source, binary}), 0);
    std::optional<Data> bytes = FileUtils::readFile(binary);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 8), "bplist00");
    // The XML is made from the binary copy, not from the source, so comparing it with the source
    // checks both conversions at once.
    ASSERT_EQ(run({"plist", "convert", "--xml", binary, xml}), 0);
    EXPECT_EQ(*PropertyList::readFile(xml), *PropertyList::readFile(source));

    // The exit codes are told apart: 2 for a command line the tool does not know, such as --yaml
    // or frobnicate, and 1 for a known command whose input file is absent or of the wrong form.
    EXPECT_EQ(run({"plist", "convert", "--yaml", source, xml}), 2);
    EXPECT_EQ(run({"table", "encode", bundlePath("absent.plist"), xml}), 1);
    EXPECT_EQ(run({"table", "decode", source, xml}), 1) << "a plain list is no enciphered table";
    EXPECT_EQ(run({"frobnicate"}), 2);
}

TEST_F(PelloToolTest, HelpGoesToStandardOutputAndSucceeds) {
    std::string output;
    EXPECT_EQ(run({"--help"}, &output), 0);
    EXPECT_NE(output.find("usage: pello-tool table encode|decode IN OUT"), std::string::npos) << output;
    std::string refused;
    EXPECT_EQ(run({"--bogus"}, &refused), 2);
    // Only standard output is captured by run(), so an empty string here means the usage text did
    // not go there.
    EXPECT_EQ(refused, "") << "a refusal prints its usage on standard error";
}

TEST_F(PelloToolTest, DumpsTheSavegameOfAHomeFolder) {
    // The tool is given the home folder, which is the parent of Documents.
    std::string home = Paths::deletingLastPathComponent(Paths::documents());
    EXPECT_EQ(run({"savegame", "dump", "--home", home}), 1) << "no savegame yet";
    {
        Ref<Savegame> game = Savegame::create();
        game->setCoinCount(4321);
        game->getInfoForMissionWithId(0)->setCurrentCount(3);
        ASSERT_TRUE(game->writeSavegameInfo());
    }
    FileWriteQueue::shared().flush(); // on disk before another program reads it
    std::string xml;
    ASSERT_EQ(run({"savegame", "dump", "--home", home}, &xml), 0);
    EXPECT_NE(xml.find("<key>coinCount</key>"), std::string::npos);
    // This element is 23 characters long (9 for the opening tag, 4 digits, 10 for the closing
    // tag), the count the replacement below passes; another coin count of a different length needs
    // that number changed too.
    EXPECT_NE(xml.find("<integer>4321</integer>"), std::string::npos);
    EXPECT_NE(xml.find("<key>missions</key>"), std::string::npos);

    // Loading the dump, edited, gives the savegame the game then reads.
    std::string edited = xml.replace(xml.find("<integer>4321</integer>"), 23, "<integer>77</integer>");
    std::string file = Paths::join(Paths::documents(), "edited.plist");
    ASSERT_TRUE(FileUtils::writeFileAtomically(file, Data(edited.begin(), edited.end())));
    ASSERT_EQ(run({"savegame", "load", file, "--home", home}), 0);
    // The tool wrote from another process, so this one's defaults are reset before the savegame is
    // created again; the 77 must then come from the loaded file and not from the 4321 set above.
    UserDefaults::resetStandard();
    EXPECT_EQ(Savegame::create()->coinCount(), 77);
    EXPECT_EQ(run({"savegame", "load", Paths::join(Paths::documents(), "none.plist"), "--home", home}), 1);
}
