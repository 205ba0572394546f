// The damaged-input table, played by the real program: every file the game reads from its bundle
// and its home, damaged four ways (bytes flipped, cut in half, empty, its value types swapped) and
// one oversize. For each row the game starts on the damaged file, reaches the main menu, plays a
// scripted run to its results and exits 0 (2 for a bundle it cannot use at all), names the file in
// what it logs, and loses no savegame byte.
//
// The table has far more rows than a test run has time for: the test run tries a few rows of the
// home's files and the media ("Sampled/held") and a few of the enciphered tables and the plain
// lists ("Sampled/content"), drawn with a seed it prints (PELLO_DAMAGE_SEED=N, else
// PELLO_TEST_SEED=N, draws the same rows again; PELLO_DAMAGE_ROWS=N tries N rows, "all" every
// row), two rows at a time, each in a folder of its own. The shards of every kind run by hand with
// --gtest_also_run_disabled_tests.
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/EncipheredPropertyList.h"
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace pello;

namespace {
const std::string kBin = std::string(PELLO_BINARY_DIR) + "/bin/";
const fs::path kBundle = fs::path(PELLO_BINARY_DIR) / "bundle";
const std::string kFixtures = std::string(PELLO_SOURCE_DIR) + "/tests/game/menus/fixtures/";

// The logo, play, then start the run with nothing equipped; the run ends by itself.
constexpr const char* kScript = "200 began 700 580\n203 ended 700 580\n340 began 800 530\n343 ended 800 530\n"
                                "600 began 900 720\n603 ended 900 720\n";
constexpr int kFrames = 1100;
// The prepared savegame's balance: a run may add to it, never take from it.
constexpr int kPreparedCoins = 20000;
// Far beyond what any of the game's files needs: the readers must refuse it or cope.
constexpr uintmax_t kOversize = 64u << 20;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

enum class Damage { Flipped, Halved, Empty, Swapped, Oversize };
constexpr Damage kDamages[] = {Damage::Flipped, Damage::Halved, Damage::Empty, Damage::Swapped,
                               Damage::Oversize};

const char* nameOf(Damage damage) {
    switch (damage) {
    case Damage::Flipped:
        return "bytes flipped";
    case Damage::Halved:
        return "cut in half";
    case Damage::Empty:
        return "empty";
    case Damage::Swapped:
        return "value types swapped";
    case Damage::Oversize:
        return "oversize";
    }
    return "?";
}

// How a file is stored, so that its value types can be swapped in its own form.
enum class Form { TableCipher, DocumentsCipher, PlainList, Other };

Form formOf(const fs::path& path, const std::string& bytes) {
    if (path.filename() == "achievement.plist_b_b") return Form::DocumentsCipher;
    if (bytes.rfind("bplist", 0) == 0 || bytes.rfind("<?xml", 0) == 0 || bytes.rfind("<plist", 0) == 0)
        return Form::PlainList;
    // An enciphered table: its plain length in ASCII digits, then a NUL, in the first 8 bytes.
    std::size_t digits = 0;
    while (digits < 8 && digits < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[digits])))
        ++digits;
    if (digits > 0 && digits < 8 && bytes.size() > 8 && bytes[digits] == '\0' && (bytes.size() - 8) % 8 == 0)
        return Form::TableCipher;
    return Form::Other;
}

// Every leaf of another type, containers kept: each reader meets numbers where it wants text,
// text where it wants numbers, and so on.
Value swapped(const Value& value) {
    if (Dictionary* dictionary = value.dictionary()) {
        Ref<Dictionary> out = Dictionary::create();
        for (const auto& [key, each] : *dictionary)
            out->set(key, swapped(each));
        return Value(out);
    }
    if (Array* array = value.array()) {
        Ref<Array> out = Array::create();
        for (const Value& each : *array)
            out->add(swapped(each));
        return Value(out);
    }
    switch (value.type()) {
    case Value::Type::Integer:
        return Value(std::to_string(value.integerValue()));
    case Value::Type::Real:
        return Value(value.doubleValue() != 0);
    case Value::Type::Bool:
        return Value(value.boolValue() ? -1 : 0);
    case Value::Type::String:
        return Value(-1);
    case Value::Type::Bytes:
        return Value("data");
    default:
        return Value(2.5);
    }
}

std::string swappedBytes(Form form, const std::string& bytes) {
    const char* key = form == Form::DocumentsCipher ? CipherKeys::kDocumentsKey : CipherKeys::kTableKey;
    auto data = reinterpret_cast<const uint8_t*>(bytes.data());
    std::optional<Value> root;
    if (form == Form::PlainList) root = PropertyList::read(data, bytes.size());
    if (form == Form::TableCipher || form == Form::DocumentsCipher)
        root = EncipheredPropertyList::read(data, bytes.size(), key, "row");
    // Not a property list: another format's bytes in its place.
    if (!root)
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><integer>1</integer>"
               "</dict></plist>\n";
    bool binary = bytes.rfind("bplist", 0) == 0 || form != Form::PlainList;
    std::optional<Data> plist = PropertyList::write(swapped(*root), binary ? PropertyList::Format::Binary
                                                                           : PropertyList::Format::XML);
    if (!plist) return "";
    if (form == Form::PlainList) return std::string(plist->begin(), plist->end());
    std::optional<Data> file = EncipheredPropertyList::encipher(*plist, key);
    return file ? std::string(file->begin(), file->end()) : "";
}

// Writes the damaged form of `original` at `target` (a fresh file, not a link).
void damage(const fs::path& target, const std::string& original, Damage how) {
    fs::remove(target);
    switch (how) {
    case Damage::Flipped: {
        std::string bytes = original;
        std::size_t step = std::max<std::size_t>(1, bytes.size() / 64);
        for (std::size_t i = 0; i < bytes.size(); i += step)
            bytes[i] = char(bytes[i] ^ 0xA5);
        writeAll(target, bytes);
        break;
    }
    case Damage::Halved:
        writeAll(target, original.substr(0, original.size() / 2));
        break;
    case Damage::Empty:
        writeAll(target, "");
        break;
    case Damage::Swapped:
        writeAll(target, swappedBytes(formOf(target, original), original));
        break;
    case Damage::Oversize:
        writeAll(target, original);
        fs::resize_file(target, kOversize); // sparse: zeros after the file's own bytes
        break;
    }
}

// The home files the game reads, relative to the home folder.
const char* const kHomeFiles[] = {"Preferences.plist", "GameCenter.plist", "Documents/achievement.plist_b_b"};

struct Row {
    bool inHome = false;
    fs::path file; // relative to the bundle or the home
    Damage damage = Damage::Flipped;
    std::string describe() const {
        return std::string(inHome ? "home " : "bundle ") + file.string() + ", " + nameOf(damage);
    }
};

struct Outcome {
    Row row;
    std::string problem; // empty when the row holds
    bool silent = false; // taken without a line naming it, where nothing is wrong to find
};

class DamagedInputTableTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kBin + "pellodrome")) << "build the pellodrome program first";
        ASSERT_TRUE(fs::exists(kBin + "pello-tool")) << "build pello-tool first";
        ASSERT_TRUE(fs::is_directory(kBundle)) << "build the bundle first";
        writeAll(root_ / "script.txt", kScript);
    }

    struct Run {
        int exitCode = -1;
        std::string output; // what the program logged
        std::string trace;
    };
    Run play(const fs::path& folder, const fs::path& bundle, const fs::path& home) const {
        Run run;
        fs::path trace = folder / "trace.jsonl";
        run.exitCode = RunCommand::Command(kBin + "pellodrome",
                                           {"--headless", "--fixed-dt", "--frame-pixels", "1x1", "--seed",
                                            "1", "--frames", std::to_string(kFrames), "--script",
                                            (root_ / "script.txt").string(), "--trace", trace.string(),
                                            "--bundle", bundle.string(), "--home", home.string()})
                           .env("LP_NUM_THREADS", "0")
                           .env("ALSOFT_DRIVERS", "null")
                           .errorsToOutput()
                           .run(&run.output);
        run.trace = readAll(trace);
        return run;
    }
    static int tool(const std::vector<std::string>& arguments, std::string* out) {
        return RunCommand::Command(kBin + "pello-tool", arguments)
            .env("LP_NUM_THREADS", "0")
            .errorsToOutput()
            .run(out);
    }
    // The savegame's coin balance in `home`, or -1 when it cannot be read.
    static long coinsIn(const fs::path& home) {
        std::string dump;
        if (tool({"savegame", "dump", "--home", home.string()}, &dump) != 0) return -1;
        std::size_t at = dump.find("<key>coinCount</key>");
        if (at == std::string::npos) return -1;
        at = dump.find("<integer>", at);
        return at == std::string::npos ? -1 : std::atol(dump.c_str() + at + 9);
    }

    // The reference: a copy of the bundle whose files all look unread, a home prepared with the
    // journey's savegame, and one clean run on them, after which the files it read are known.
    void prepareReference() {
        reference_ = root_ / "reference";
        fs::create_directories(reference_);
        fs::copy(kBundle, reference_ / "bundle", fs::copy_options::recursive);
        const struct utimbuf old { 946684800, 946684800 }; // 2000-01-01
        for (const auto& entry : fs::recursive_directory_iterator(reference_ / "bundle"))
            if (entry.is_regular_file()) ::utime(entry.path().c_str(), &old);
        fs::create_directories(reference_ / "home");
        std::string out;
        ASSERT_EQ(tool({"savegame", "load", kFixtures + "journey-savegame.plist", "--home",
                        (reference_ / "home").string()},
                       &out),
                  0)
            << out;
        Run clean = play(reference_, reference_ / "bundle", reference_ / "home");
        ASSERT_EQ(clean.exitCode, 0) << clean.output;
        ASSERT_TRUE(reachedResults(clean.trace)) << "the clean run must reach its results\n" << clean.trace;
        for (const auto& entry : fs::recursive_directory_iterator(reference_ / "bundle")) {
            struct stat info {};
            if (entry.is_regular_file() && ::stat(entry.path().c_str(), &info) == 0 &&
                info.st_atime > old.actime)
                readFiles_.push_back(fs::relative(entry.path(), reference_ / "bundle"));
        }
        std::sort(readFiles_.begin(), readFiles_.end());
        ASSERT_FALSE(readFiles_.empty())
            << "the clean run read no bundle file (a file system without access times?)";
        preparedCoins_ = coinsIn(reference_ / "home");
        ASSERT_GE(preparedCoins_, kPreparedCoins);
    }

    // The main menu showed, a run of the level began, and its results came after it.
    static bool reachedResults(const std::string& trace) {
        std::size_t menu = trace.find("\"screen\":\"MainMenu\"");
        std::size_t run = trace.find("\"screen\":\"run standard\"", menu == std::string::npos ? 0 : menu);
        std::size_t results =
            trace.find("\"screen\":\"ConsumablesMenu\"", run == std::string::npos ? 0 : run);
        return menu != std::string::npos && run != std::string::npos && results != std::string::npos &&
               trace.find("\"gameOverInfo\"", run) != std::string::npos;
    }

    // A savegame the game cannot read starts the player over: the main menu's play button then
    // starts the tutorial, which the script does not play through. Its run beginning is the path.
    static bool reachedTutorial(const std::string& trace) {
        std::size_t menu = trace.find("\"screen\":\"MainMenu\"");
        return menu != std::string::npos &&
               trace.find("\"screen\":\"run tutorial\"", menu) != std::string::npos;
    }

    // A compressed sound stream cut between its frames is a shorter sound: nothing in it is
    // wrong to find, so it is played as it is, without a line.
    static bool silentIsExpected(const Row& row) {
        std::string extension = row.file.extension().string();
        return row.damage == Damage::Halved && (extension == ".mp3" || extension == ".ogg");
    }

    // The declaration lists: each carries a part the game cannot start without, and all five
    // damages leave it unusable (unreadable, or not one declaration of a kind); the program names
    // it and exits 2.
    static bool isDeclarationList(const Row& row) {
        std::string name = row.file.string();
        return !row.inHome && (name == "globalResources.plist" || name == "CommonGame-Resources.plist" ||
                               name == "IOS-Resources.plist");
    }

    Outcome tryRow(const Row& row, int number) const {
        Outcome outcome{row, ""};
        fs::path folder = root_ / ("row" + std::to_string(number));
        fs::create_directories(folder / "bundle");
        // The bundle as links to the reference (only the damaged file is a file of its own), the
        // home as a copy of the prepared one.
        for (const auto& entry : fs::recursive_directory_iterator(reference_ / "bundle")) {
            fs::path link = folder / "bundle" / fs::relative(entry.path(), reference_ / "bundle");
            if (entry.is_directory())
                fs::create_directories(link);
            else
                fs::create_symlink(entry.path(), link);
        }
        fs::copy(reference_ / "home", folder / "home", fs::copy_options::recursive);
        fs::path target = (row.inHome ? folder / "home" : folder / "bundle") / row.file;
        std::string original = readAll((row.inHome ? reference_ / "home" : reference_ / "bundle") / row.file);
        damage(target, original, row.damage);
        std::string damaged = row.damage == Damage::Oversize ? "" : readAll(target);

        Run run = play(folder, folder / "bundle", folder / "home");
        auto fail = [&](const std::string& what) { outcome.problem += what + "\n"; };
        int expected = isDeclarationList(row) ? 2 : 0;
        if (run.exitCode != expected)
            fail("exit code " + std::to_string(run.exitCode) + ", not " + std::to_string(expected));
        if (run.output.find("Sanitizer") != std::string::npos) fail("a sanitizer report");
        // One clear line names the file (by its own name, or by the name the game asked for).
        std::string name = row.file.filename().string();
        std::string asked = name;
        if (std::size_t suffix = asked.find("-ipad"); suffix != std::string::npos) asked.erase(suffix, 5);
        if (run.output.find(name) == std::string::npos && run.output.find(asked) == std::string::npos) {
            if (silentIsExpected(row))
                outcome.silent = true;
            else
                fail("no line names \"" + name + "\"");
        }
        bool startedOver = row.inHome && row.file == "Preferences.plist" && reachedTutorial(run.trace);
        if (expected == 0 && !reachedResults(run.trace) && !startedOver)
            fail("the scripted run did not reach its results");

        // No savegame byte lost.
        if (!row.inHome) {
            long coins = coinsIn(folder / "home");
            if (coins < preparedCoins_)
                fail("the savegame holds " + std::to_string(coins) + " coins, not at least " +
                     std::to_string(preparedCoins_));
        } else if (!keptSomewhere(folder / "home", target, damaged, row.damage)) {
            fail("the damaged " + name + " is not kept: neither in place nor as a copy set aside");
        }
        if (!outcome.problem.empty()) outcome.problem += "--- its output:\n" + tail(run.output);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        return outcome;
    }

    // The damaged home file's bytes are still in the home: in place, or in a copy set aside.
    static bool keptSomewhere(const fs::path& home, const fs::path& target, const std::string& bytes,
                              Damage how) {
        for (const auto& entry : fs::recursive_directory_iterator(home)) {
            if (!entry.is_regular_file()) continue;
            std::string file = entry.path().string();
            if (file.rfind(target.string(), 0) != 0) continue; // the file itself or "<file>.N.damaged"
            if (how == Damage::Oversize) {
                if (entry.file_size() == kOversize) return true;
            } else if (readAll(entry.path()) == bytes) {
                return true;
            }
        }
        // The savegame's blob set aside inside the defaults (a Preferences file that parses).
        return how == Damage::Swapped && target.filename() == "Preferences.plist" &&
               readAll(home / "Preferences.plist").find("saveGameInfoUnreadable") != std::string::npos;
    }

    static std::string tail(const std::string& text) {
        return text.size() <= 3000 ? text : "..." + text.substr(text.size() - 3000);
    }

    // The rows of this shard: the bundle files the clean run read, of the shard's kind, or the
    // home's files, each with every damage.
    std::vector<Row> rowsOfShard(const std::string& shard) const {
        std::vector<Row> rows;
        auto add = [&](bool inHome, const fs::path& file) {
            for (Damage how : kDamages)
                rows.push_back({inHome, file, how});
        };
        auto joined = [&](const char* first, const char* second) {
            std::vector<Row> both = rowsOfShard(first);
            for (const Row& row : rowsOfShard(second))
                both.push_back(row);
            return both;
        };
        if (shard == "held") return joined("home", "media");
        if (shard == "content") return joined("tables", "lists");
        if (shard == "home") {
            for (const char* file : kHomeFiles)
                if (fs::exists(reference_ / "home" / file)) add(true, file);
            return rows;
        }
        for (const fs::path& file : readFiles_) {
            std::string bytes = readAll(reference_ / "bundle" / file);
            Form form = formOf(file, bytes);
            std::string kind = form == Form::TableCipher ? "tables"
                               : form == Form::PlainList ? "lists"
                                                         : "media";
            if (kind == shard) add(false, file);
        }
        return rows;
    }

    TemporaryFolder folder_{"damage"};
    const fs::path root_ = folder_.root();
    fs::path reference_;
    std::vector<fs::path> readFiles_;
    long preparedCoins_ = 0;
};
} // namespace

TEST_P(DamagedInputTableTest, EveryRowReachesTheResultsNamesTheFileAndKeepsTheSavegame) {
    prepareReference();
    if (HasFatalFailure()) return;
    std::vector<Row> rows = rowsOfShard(GetParam());
    ASSERT_FALSE(rows.empty()) << "no rows for " << GetParam();

    unsigned seed = unsigned(std::random_device{}());
    const char* givenSeed = std::getenv("PELLO_DAMAGE_SEED");
    if (!givenSeed) givenSeed = std::getenv("PELLO_TEST_SEED");
    if (givenSeed) seed = unsigned(std::strtoul(givenSeed, nullptr, 10));
        // Each row is a second of the program's CPU or so: a handful keeps the test run short (the
        // tables and lists add about 30 s of CPU), and the seed moves the sample from run to run.
#if defined(__SANITIZE_ADDRESS__)
    std::size_t sample = 3; // the instrumented program is several times slower
#else
    std::size_t sample = std::string(GetParam()) == "content" ? 30 : 20;
#endif
    if (const char* given = std::getenv("PELLO_DAMAGE_ROWS"))
        sample = std::string(given) == "all" ? rows.size() : std::size_t(std::strtoul(given, nullptr, 10));
    std::vector<Row> tried = rows;
    std::shuffle(tried.begin(), tried.end(), std::mt19937(seed));
    tried.resize(std::min(sample, tried.size()));

    std::vector<Outcome> outcomes(tried.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < tried.size(); i = next++)
            outcomes[i] = tryRow(tried[i], int(i));
    };
    std::thread second(worker);
    worker();
    second.join();

    std::printf(
        "damaged-input table, %s: tried %zu of %zu rows (seed %u; PELLO_DAMAGE_SEED=%u replays them)\n",
        GetParam(), tried.size(), rows.size(), seed, seed);
    for (const Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.problem, "") << outcome.row.describe() << " (seed " << seed << ")";
        if (outcome.silent)
            std::printf("   taken without a line, as expected (a shorter sound): %s\n",
                        outcome.row.describe().c_str());
    }
}

// In the test run: the home's files and the media; the enciphered tables and the plain lists.
INSTANTIATE_TEST_SUITE_P(Sampled, DamagedInputTableTest, ::testing::Values("held", "content"),
                         [](const ::testing::TestParamInfo<const char*>& shard) {
                             return std::string(shard.param);
                         });

// Every row of one kind, by hand (--gtest_also_run_disabled_tests, with PELLO_DAMAGE_ROWS=all).
INSTANTIATE_TEST_SUITE_P(DISABLED_Shards, DamagedInputTableTest,
                         ::testing::Values("tables", "lists", "media", "home"),
                         [](const ::testing::TestParamInfo<const char*>& shard) {
                             return std::string(shard.param);
                         });
