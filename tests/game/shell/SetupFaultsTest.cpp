// The real program started against damaged set-ups: a bundle that is not one or cannot be
// reached, a home it cannot write, savegames it cannot read, damaged bundle files and a forgotten
// option value. Each case checks the message, the exit code and that no savegame byte is lost.
// The game runs as an ordinary user, from the copy of the build that user can reach, on homes it
// is handed (OrdinaryUser).
#include "support/OrdinaryUser.h"
#include "support/RunCommand.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <thread>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using OrdinaryUser::BuildCopy;

namespace {
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A savegame the program cannot take: its bytes must survive every case.
const std::string kSavegameBytes = "bplist00 the player's progress, damaged";

class SetupFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(std::string(PELLO_BINARY_DIR) + "/bin/pellodrome"))
            << "build the pellodrome program first";
        ASSERT_TRUE(fs::exists(bundle())) << "build the bundle first";
    }
    void TearDown() override {
        // Folders made read-only by a case must be writable again to be removed; the folder itself
        // stays for the next case.
        std::error_code ignored;
        for (auto it = fs::recursive_directory_iterator(root, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const fs::directory_entry& entry : fs::directory_iterator(root, ignored))
            fs::remove_all(entry.path(), ignored);
    }

    static fs::path bundle() { return fs::path(PELLO_BINARY_DIR) / "bundle"; }

    // A folder the program's user owns, with `mode`.
    fs::path folder(const std::string& name, fs::perms mode = fs::perms::owner_all) {
        fs::path path = root / name;
        fs::create_directories(path);
        handOver(path);
        fs::permissions(path, mode);
        return path;
    }
    static void handOver(const fs::path& path) { OrdinaryUser::handOver(path); }

    fs::path copiedBundle() {
        fs::path copy = root / "bundle";
        if (!fs::exists(copy)) fs::copy(BuildCopy::shared().bundle(), copy, fs::copy_options::recursive);
        return copy;
    }

    struct Result {
        int exitCode = -1;
        std::string output;
    };
    // The game with `arguments`, as its user runs it, both its outputs read.
    static Result run(const std::vector<std::string>& arguments) {
        Result r;
        r.exitCode = BuildCopy::shared().command().args(arguments).errorsToOutput().run(&r.output);
        return r;
    }
    // These runs are read by their messages and files, not their pictures: one pixel is drawn.
    static std::vector<std::string> headless(const fs::path& home, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments = {"--headless", "--fixed-dt", "--frame-pixels", "1x1",
                                              "--frames",   "60",         "--home",         home.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    OrdinaryUser::Folder folder_{"setup"};
    const fs::path root = folder_.root();
};
} // namespace

// A folder that cannot be the bundle stops the game with one line that says why: the system's
// reason, and the place that stands in the way where the bundle cannot be reached, so that the
// user knows what to change rather than look for a missing build.
TEST_F(SetupFaultsTest, ABundleThatCannotBeUsedStopsWithOneMessageThatSaysWhy) {
    writeAll(root / "a-file", "not a bundle");
    fs::create_directories(root / "empty");
    fs::path partial = copiedBundle();
    fs::remove(partial / "IOS-Resources.plist");
    // A folder the game's user may not enter, whoever runs the tests (root enters any folder, so
    // the game runs as an ordinary user).
    fs::create_directories(root / "locked" / "bundle");
    fs::permissions(root / "locked", fs::perms::none);
    fs::create_directories(root / "closed");
    handOver(root / "closed");
    fs::permissions(root / "closed", fs::perms::none);
    struct Case {
        fs::path bundle;
        std::string says;
    } cases[] = {
        {root / "a-file", "is not a folder"},
        {root / "empty", "does not hold the game's content (missing: globalResources.plist, "
                         "CommonGame-Resources.plist, IOS-Resources.plist)"},
        {root / "missing", "does not exist (No such file or directory)"},
        {root / "gone" / "bundle", "does not exist: there is no folder \"" + (root / "gone").string() +
                                       "\" (No such file or directory)"},
        {root / "locked" / "bundle", "cannot be reached: this user may not enter the folder \"" +
                                         (root / "locked").string() + "\" (Permission denied)"},
        {root / "a-file" / "bundle",
         "cannot be reached: \"" + (root / "a-file").string() + "\" is not a folder (Not a directory)"},
        {root / "closed", "cannot be read: this user may not open the folder (Permission denied)"},
        {partial, "does not hold the game's content (missing: IOS-Resources.plist)"},
    };
    fs::path home = folder("home");
    for (const Case& c : cases) {
        Result r = run(headless(home, {"--bundle", c.bundle.string()}));
        EXPECT_EQ(r.exitCode, 2) << c.bundle << "\n" << r.output;
        EXPECT_EQ(r.output, "pellodrome: the bundle \"" + c.bundle.string() + "\" " + c.says +
                                "; give the built bundle with --bundle DIR\n")
            << "one line, not one per resource";
    }
    fs::permissions(root / "locked", fs::perms::owner_all);
    fs::permissions(root / "closed", fs::perms::owner_all);

    // Without --bundle the game looks in its bin/ folder and beside it, where the build writes the
    // bundle: a program with neither names the build's place.
    fs::create_directories(root / "lonely" / "bin");
    const fs::path lonely = root / "lonely" / "bin" / "pellodrome";
    std::error_code linked;
    fs::create_hard_link(BuildCopy::shared().program(), lonely, linked);
    if (linked) fs::copy_file(BuildCopy::shared().program(), lonely);
    RunCommand::Command alone(lonely.string(), headless(home));
    Result r;
    r.exitCode =
        OrdinaryUser::asTheGamesUser(alone.env("ALSOFT_DRIVERS", "null")).errorsToOutput().run(&r.output);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_EQ(r.output, "pellodrome: the bundle \"" + (root / "lonely" / "bundle").string() +
                            "\" does not exist (No such file or directory); give the built bundle with "
                            "--bundle DIR\n");
    // Found beside bin/, as the build lays it out.
    fs::create_directory_symlink(BuildCopy::shared().bundle(), root / "lonely" / "bundle");
    r.output.clear();
    r.exitCode = alone.run(&r.output);
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(SetupFaultsTest, ADeclarationListWithoutOneUsableDeclarationStopsTheGameAndAFewBadOnesDoNot) {
    fs::path copy = copiedBundle();
    fs::path home = folder("home");
    const std::string ios = readAll(bundle() / "IOS-Resources.plist");
    const std::string common = readAll(bundle() / "CommonGame-Resources.plist");
    auto withTypes = [](std::string list, const std::string& type) {
        const std::string from = "<key>type</key>";
        for (std::size_t at = list.find(from); at != std::string::npos; at = list.find(from, at + 1)) {
            std::size_t start = list.find("<string>", at), end = list.find("</string>", at);
            list.replace(start, end + 9 - start, type);
        }
        return list;
    };
    // One more declaration, of a kind there is not, before the list's end.
    std::string oneBad = ios;
    oneBad.insert(oneBad.rfind("</dict>"),
                  "<key>stray</key><dict><key>type</key><integer>-1</integer></dict>");
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        int exitCode;
        const char* says;
    } cases[] = {
        {"no declaration has a kind's name", "CommonGame-Resources.plist",
         withTypes(common, "<integer>-1</integer>"), 2,
         "the bundle's declaration list \"CommonGame-Resources.plist\" declares no usable resource"},
        {"one declaration of no kind", "IOS-Resources.plist", oneBad, 0,
         "Resource list IOS-Resources.plist: 1 of its 2 declarations make no resource; left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(copy / "IOS-Resources.plist", ios);
        writeAll(copy / "CommonGame-Resources.plist", common);
        writeAll(copy / c.file, c.bytes);
        Result r = run(headless(home, {"--bundle", copy.string()}));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

TEST_F(SetupFaultsTest, AnOptionsValueIsNeverTheNextOption) {
    // The engine's options and the play harness's share the rule. The game runs in a folder it
    // may write, where a file of the option's name would appear.
    fs::path work = folder("work");
    for (const char* option : {"--screenshot", "--trace", "--script"}) {
        Result r;
        r.exitCode = BuildCopy::shared()
                         .command()
                         .args({"--headless", "--frames", "2", option, "--headless"})
                         .inFolder(work.string())
                         .errorsToOutput()
                         .run(&r.output);
        EXPECT_EQ(r.exitCode, 2) << option << "\n" << r.output;
        EXPECT_NE(r.output.find(std::string(option) + " needs a value, not the option \"--headless\""),
                  std::string::npos)
            << r.output;
        EXPECT_FALSE(fs::exists(work / "--headless")) << option;
    }
}

TEST_F(SetupFaultsTest, SavegamesThatCannotBeReadOrWrittenAreNeverLost) {
    const std::string readable = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                 "<key>coins</key><integer>5</integer></dict></plist>\n";
    enum Home { Writable, ReadOnly, AFile };
    struct Case {
        const char* name;
        std::string bytes; // the savegame's
        bool unreadable;   // no read permission on the savegame
        uint64_t size;     // grown (sparse) to this size when not 0
        Home home;
        int exitCode;
        std::vector<std::string> says;
        std::string keptAs; // where the bytes are afterwards, relative to the home folder
    } cases[] = {
        // A savegame that cannot be opened is not damage: it stays, and the program stops rather
        // than start the progress over, so that fixing the permission brings it back.
        {"unreadable savegame in a writable home",
         readable,
         true,
         0,
         Writable,
         3,
         {"pellodrome: the progress cannot be read: ",
          "Preferences.plist\" cannot be opened (Permission denied)", "it is left as it is"},
         "Preferences.plist"},
        {"unreadable savegame in a read-only home",
         readable,
         true,
         0,
         ReadOnly,
         3,
         {"pellodrome: the progress cannot be read: ",
          "Preferences.plist\" cannot be opened (Permission denied)"},
         "Preferences.plist"},
        {"damaged savegame beside an earlier damaged copy",
         kSavegameBytes,
         false,
         0,
         Writable,
         0,
         {"is damaged; it is kept as", "Preferences.plist.2.damaged\""},
         "Preferences.plist.2.damaged"},
        {"damaged savegame in a read-only home",
         kSavegameBytes,
         false,
         0,
         ReadOnly,
         3,
         {"Progress cannot be saved: ", "is damaged and cannot be moved aside"},
         "Preferences.plist"},
        {"savegame beyond a sane size",
         readable,
         false,
         1ull << 30,
         Writable,
         0,
         {"is 1073741824 bytes, more than a defaults file may hold", "Preferences.plist.2.damaged\""},
         "Preferences.plist.2.damaged"},
        {"read-only home",
         readable,
         false,
         0,
         ReadOnly,
         3,
         {"Progress cannot be saved: the folder", "is not writable",
          "pellodrome: the progress was not saved"},
         "Preferences.plist"},
        {"home that is a file",
         kSavegameBytes,
         false,
         0,
         AFile,
         3,
         {"Progress cannot be saved: ", "home\" is not a folder", "pellodrome: the progress was not saved"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        fs::path home = root / "home";
        fs::path savegame = home / "Preferences.plist";
        if (c.home == AFile) {
            writeAll(home, c.bytes);
            handOver(home);
            savegame = home;
        } else {
            folder("home");
            // A copy an earlier start kept aside: never replaced.
            writeAll(home / "Preferences.plist.damaged", "an earlier copy");
            writeAll(savegame, c.bytes);
            handOver(savegame);
            if (c.size) fs::resize_file(savegame, c.size);
            if (c.unreadable) fs::permissions(savegame, fs::perms::none);
            if (c.home == ReadOnly) fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
        }
        Result r = run(headless(home));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        if (c.unreadable) {
            EXPECT_EQ(r.output.find("damaged"), std::string::npos) << r.output;
            EXPECT_EQ(r.output.find("Orrery:"), std::string::npos) << "stopped before the game started\n"
                                                                   << r.output;
        }
        for (const std::string& part : c.says)
            EXPECT_NE(r.output.find(part), std::string::npos) << part << "\n" << r.output;
        EXPECT_LE(occurrences(r.output, "Progress cannot be saved"), 1u) << r.output;
        EXPECT_EQ(r.output.find("Sanitizer"), std::string::npos) << r.output;

        // No byte lost: the savegame is where the case says, as it was; earlier copies too.
        fs::path kept = c.keptAs.empty() ? home : home / c.keptAs;
        ASSERT_TRUE(fs::is_regular_file(kept)) << kept << "\n" << r.output;
        if (c.unreadable) {
            // Left as it was, its mode too; the test may read it once it has said so, whoever runs it.
            EXPECT_EQ(fs::status(kept).permissions(), fs::perms::none) << kept;
            fs::permissions(kept, fs::perms::owner_read, fs::perm_options::add);
        }
        std::ifstream in(kept, std::ios::binary);
        std::string start(c.bytes.size(), '\0');
        in.read(start.data(), std::streamsize(start.size()));
        EXPECT_EQ(start, c.bytes) << kept;
        EXPECT_EQ(fs::file_size(kept), c.size ? c.size : c.bytes.size()) << kept;
        if (c.home != AFile) {
            EXPECT_EQ(readAll(home / "Preferences.plist.damaged"), "an earlier copy");
        }
    }
}

namespace {
// Every file and folder under `folder`: its kind, size, time of last change and bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) != 0) continue;
        std::string& seen = entries[fs::relative(entry.path(), folder).string()];
        seen = std::to_string(status.st_mode) + " " + std::to_string(status.st_size) + " " +
               std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
        if (S_ISREG(status.st_mode)) seen += " " + readAll(entry.path());
    }
    return entries;
}
} // namespace

// Two launches on one home: the second finds the home held by the first, says so in one line and
// leaves with its own exit code, without reading or writing a file of it; once the first has
// ended, the home is free again. Whatever lies in the home under the name a lock file would have
// (a folder, a link, a dangling link), the lock holds: the game locks the folder itself.
TEST_F(SetupFaultsTest, ASecondLaunchOnAHeldHomeSaysSoAndLeavesItUntouchedWhateverLiesInIt) {
    const struct {
        const char* name;
        std::function<void(const fs::path& entry, const fs::path& outside)> lay;
    } cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}},
        {"a folder", [](const fs::path& entry, const fs::path&) { fs::create_directory(entry); }},
        {"a link to a file outside the home",
         [](const fs::path& entry, const fs::path& outside) {
             writeAll(outside / "victim", "keep");
             fs::create_symlink(outside / "victim", entry);
         }},
        {"a dangling link", [](const fs::path& entry,
                               const fs::path& outside) { fs::create_symlink(outside / "absent", entry); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        fs::path home = folder("home");
        fs::path first = folder("first");
        fs::path outside = folder("outside");
        c.lay(home / "pellodrome.lock", outside);
        // Where the tool's user may read it, wherever the clone lies.
        const fs::path savegame = first / "journey-savegame.plist";
        fs::copy_file(std::string(PELLO_SOURCE_DIR) + "/tests/game/menus/fixtures/journey-savegame.plist",
                      savegame);
        fs::permissions(savegame, fs::perms::others_read, fs::perm_options::add);
        const std::string trace = (first / "trace.jsonl").string();
        // The first plays on until the test ends it.
        const pid_t holder = BuildCopy::shared()
                                 .command()
                                 .args({"--headless", "--fixed-dt", "--frame-pixels", "1x1", "--frames",
                                        "100000000", "--run", "standard", "--seed", "7", "--home",
                                        home.string(), "--trace", trace, "--trace-ticks", "1"})
                                 .outputTo((first / "output.txt").string())
                                 .errorsToOutput()
                                 .start();
        ASSERT_GT(holder, 0);
        // Once it plays, the first holds the home (it takes the home before it reads it).
        bool ended = false;
        const bool started =
            WaitUntil([&] { return ended || readAll(trace).find("harness.tick") != std::string::npos; },
                      std::chrono::minutes(5),
                      [&] {
                          std::this_thread::sleep_for(std::chrono::milliseconds(20));
                          ended = ::waitpid(holder, nullptr, WNOHANG) == holder;
                      });
        ASSERT_FALSE(ended) << readAll(first / "output.txt");
        if (!started) ::kill(holder, SIGKILL);
        // Held still while the second one starts: the home changes only by the second's doing.
        ::kill(holder, SIGSTOP);
        int status = 0;
        ASSERT_EQ(::waitpid(holder, &status, WUNTRACED), holder);
        const bool stopped = WIFSTOPPED(status);
        Result second, loaded;
        std::map<std::string, std::string> before, after, outsideBefore, outsideAfter;
        if (started && stopped) {
            before = snapshot(home);
            outsideBefore = snapshot(outside);
            second = run(headless(home, {"--run", "standard", "--seed", "8"}));
            // Loading a savegame into a held home would be written over by the game that holds it.
            loaded.exitCode = BuildCopy::shared()
                                  .command("pello-tool")
                                  .args({"savegame", "load", savegame.string(), "--home", home.string()})
                                  .errorsToOutput()
                                  .run(&loaded.output);
            after = snapshot(home);
            outsideAfter = snapshot(outside);
        }
        if (stopped) {
            ::kill(holder, SIGCONT);
            ::kill(holder, SIGTERM);
            ::waitpid(holder, nullptr, 0);
        }
        ASSERT_TRUE(started) << readAll(first / "output.txt");
        ASSERT_TRUE(stopped);
        const std::string held = readAll(first / "output.txt");
        EXPECT_EQ(held.find("cannot be locked"), std::string::npos) << held;

        EXPECT_EQ(second.exitCode, 4) << second.output;
        EXPECT_EQ(occurrences(second.output, "\n"), 1u) << second.output;
        EXPECT_EQ(second.output.rfind("pellodrome: another copy of the game is running on the home \"" +
                                          home.string() + "\"",
                                      0),
                  0u)
            << second.output;
        EXPECT_EQ(loaded.exitCode, 1) << loaded.output;
        EXPECT_NE(loaded.output.find("pello-tool: another copy of the game is running on the home"),
                  std::string::npos)
            << loaded.output;
        EXPECT_TRUE(before.count("Preferences.plist")) << "the first one's home holds its savegame";
        EXPECT_TRUE(before == after) << "the second launch or the savegame's loading changed the home";
        EXPECT_TRUE(outsideBefore == outsideAfter) << "a link's target was touched";

        // The lock ends with the process that held it, however it ended.
        Result third = run(headless(home));
        EXPECT_EQ(third.exitCode, 0) << third.output;
    }
}

TEST_F(SetupFaultsTest, ProgressThatCannotBeSavedAtTheExitGivesExitThreeAndKeepsTheLastSave) {
    fs::path home = folder("home");
    Result first = run(headless(home));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string saved = readAll(home / "Preferences.plist");
    ASSERT_FALSE(saved.empty());
    // The same home, but no file may grow past 0 bytes now (the signal ignored: the write fails
    // as a full disk would). The run's results are the progress that cannot be kept. The output
    // goes through a pipe, which the limit does not touch.
    std::string output;
    EXPECT_EQ(BuildCopy::shared()
                  .command()
                  .args({"--headless", "--fixed-dt", "--frame-pixels", "1x1", "--run", "standard", "--seed",
                         "7", "--frames", "1200", "--home", home.string()})
                  .fileSizeLimit(0)
                  .errorsToOutput()
                  .run(&output),
              3)
        << output;
    EXPECT_NE(output.find("pellodrome: the progress could not be saved"), std::string::npos) << output;
    EXPECT_EQ(readAll(home / "Preferences.plist"), saved) << "the last save stays whole";
}

TEST_F(SetupFaultsTest, LeftoversOfInterruptedSavesAreRemovedAtStart) {
    fs::path home = folder("home");
    fs::create_directories(home / "Documents");
    handOver(home / "Documents");
    // Whatever their age: one just interrupted is the game's own too.
    const std::pair<fs::path, std::chrono::seconds> leftovers[] = {
        {home / "Preferences.plist.tmp-Ab12Cd", std::chrono::hours(1)},
        {home / "Documents" / "achievement.plist_b.tmp-0x9Y8z", std::chrono::hours(1)},
        {home / "Preferences.plist.tmp-Qr34St", std::chrono::seconds(0)},
        {home / "Documents" / "achievement.plist_b.tmp-Uv56Wx", std::chrono::seconds(1)}};
    for (const auto& [path, age] : leftovers) {
        writeAll(path, "half a save");
        handOver(path);
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    }
    Result r = run(headless(home));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const auto& [path, age] : leftovers)
        EXPECT_FALSE(fs::exists(path)) << path << "\n" << r.output;
    EXPECT_NE(r.output.find("left by an interrupted save"), std::string::npos) << r.output;
}

TEST_F(SetupFaultsTest, DamagedBundleFilesAreNamedAndLoggedOnce) {
    fs::path copy = copiedBundle();
    fs::permissions(copy, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    // An empty sheet file for this device, and an Info.plist that is not a list.
    writeAll(copy / "loadingbar-ipad.png", "");
    writeAll(copy / "Info.plist", "<plist><dict><key>CFBundleShortVersionString</key>");
    fs::path home = folder("home");
    Result r = run(headless(home, {"--bundle", copy.string()}));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("\"loadingbar.png\" is damaged or empty (read \"" +
                            (copy / "loadingbar-ipad.png").string() + "\")"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("\"loadingbar.png\" is missing"), std::string::npos) << r.output;
    EXPECT_EQ(occurrences(r.output, "Info.plist\" cannot be read"), 1u) << r.output;

    // A second start keeps the version the first one stored, whatever Info.plist says.
    writeAll(
        copy / "Info.plist",
        "<?xml version=\"1.0\"?><plist "
        "version=\"1.0\"><dict><key>CFBundleShortVersionString</key><string>7.5</string></dict></plist>");
    ASSERT_EQ(run(headless(home, {"--bundle", copy.string()})).exitCode, 0);
    writeAll(copy / "Info.plist", "");
    Result again = run(headless(home, {"--bundle", copy.string()}));
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("keeping the stored version \"7.5\""), std::string::npos) << again.output;
}
