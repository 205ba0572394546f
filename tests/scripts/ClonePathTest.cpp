// Where the clone may lie. The build steps that run commands get their paths as words: in a clone
// whose path holds brackets, quotes, &, $ and backticks, they write what they should and nothing
// outside the tree. A path CMake cannot build in stops the scripts and CMake at once, in one line.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const fs::path kSource = PELLO_SOURCE_DIR;

// A second download unpacked by a browser, two apostrophes (a shell takes them for a pair of
// quotes and drops them), & and $ that a shell would act on, a command in backticks, square
// brackets (a pattern to file(GLOB)) and a letter beyond ASCII.
const std::string kOddName = "pellodrome (1) [old] o'neil's R&D $5 `id` é";

std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// What a clone holds that configuring the game and its tools reads (the tests are left out).
void copyClone(const fs::path& to) {
    fs::create_directories(to);
    fs::copy_file(kSource / "CMakeLists.txt", to / "CMakeLists.txt");
    for (const char* folder : {"cmake", "scripts", "src", "tools", "assets"})
        fs::copy(kSource / folder, to / folder, fs::copy_options::recursive);
}

RunCommand::Result cmake(const std::vector<std::string>& words) {
    return RunCommand::Command(PELLO_CMAKE_COMMAND, words).errorsToOutput().result();
}

// The licences the bundle must carry: each font's package's copyright, in the order of the list.
std::string expectedFontLicences() {
    std::string joined;
    std::istringstream list(RunCommand::readFile(kSource / "assets/fonts/fonts.txt"));
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string bundleName, systemPath, package;
        fields >> bundleName >> systemPath >> package;
        joined += RunCommand::readFile("/usr/share/doc/" + package + "/copyright");
    }
    return joined;
}

// Builds one output of each kind of build step that runs a command (a copy, a picture, a sheet, a
// sound, a script, the joined licences) in `clone`, then a second tree that links the first one's
// bundle; checks that every output lands where it should.
void buildEachKindOfStep(const fs::path& clone) {
    const fs::path build = clone / "build";

    RunCommand::Result configured = cmake({"-S", clone.string(), "-B", build.string(), "-G", "Ninja",
                                           "-DCMAKE_BUILD_TYPE=Release", "-DPELLO_TESTS=OFF"});
    ASSERT_EQ(configured.exitCode, 0) << configured.output;

    const std::vector<std::string> outputs = {
        "bundle/FontLicences.txt",                                // the inputs joined
        "bundle/cooperblackstd.ttf",                              // a font copied from the system
        "bundle/APEconnect@2x.png",                               // a picture at one device's scale
        "bundle/ParallaxSkyCity-ipad.png",                        // a backdrop cut to a tablet's page
        "bundle/fps_images.png",                                  // a picture of one size
        "bundle/CoinsServiceResourcesSD.bundle/Big Bimbo NC.ttf", // an output whose name has spaces
        "bundle/CoinsServiceResourcesSD.bundle/SimpleFreeCoinsClose_button.png",
        "bundle/CoinsServiceResourcesHD.bundle/FBFriendsSelector.json",
        "bundle/Default@2x.png",     // the launch images' script
        "bundle/ParallaxDusk.plist", // a sheet: its script and packer
        "bundle/achievement.wav",    // a sound recipe
        "bundle/CommonGame-Resources.plist",
        "bundle/services.json",
    };
    std::vector<std::string> words = {"--build", build.string(), "--parallel", "2", "--target"};
    words.insert(words.end(), outputs.begin(), outputs.end());
    RunCommand::Result built = cmake(words);
    ASSERT_EQ(built.exitCode, 0) << built.output;
    for (const std::string& output : outputs) {
        std::error_code error;
        EXPECT_GT(fs::file_size(build / output, error), 0u) << output << " " << error.message();
    }
    EXPECT_EQ(RunCommand::readFile(build / "bundle/FontLicences.txt"), expectedFontLicences());

    const fs::path linked = clone / "linked build";
    configured =
        cmake({"-S", clone.string(), "-B", linked.string(), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
               "-DPELLO_TESTS=OFF", "-DPELLO_PREBUILT_BUNDLE=" + (build / "bundle").string()});
    ASSERT_EQ(configured.exitCode, 0) << configured.output;
    built = cmake({"--build", linked.string(), "--target", "bundle"});
    ASSERT_EQ(built.exitCode, 0) << built.output;
    ASSERT_TRUE(fs::is_symlink(linked / "bundle"));
    EXPECT_EQ(fs::read_symlink(linked / "bundle"), build / "bundle");
    EXPECT_TRUE(fs::exists(linked / "bundle/FontLicences.txt"));
}
} // namespace

// In a clone at an odd path, the build steps make what they should, and nothing lands beside the
// clone even where a step fails. (A "BuildTest" runs CMake and the build's tools, none of this
// program's own code: scripts/test runs it in the Release pass only.)
TEST(ClonePathBuildTest, TheBuildStepsWorkInACloneWhosePathAShellWouldReadAsCode) {
    TemporaryFolder sandbox("clone-path");
    const fs::path odd = sandbox.root() / kOddName;
    copyClone(odd / "clone");
    buildEachKindOfStep(odd / "clone");
    EXPECT_EQ(entriesOf(sandbox.root()), std::set<std::string>{kOddName}) << "a step wrote beside the clone";
    EXPECT_EQ(entriesOf(odd), std::set<std::string>{"clone"}) << "a step wrote beside the clone";
}

// Every step that runs a command says VERBATIM and hands its words to the program, with no
// redirect or operator for a shell: the steps the test above builds and those it leaves out (the
// ones that need the game's own tools built first).
TEST(ClonePathTest, EveryBuildStepPassesItsWordsAsTheyAre) {
    std::vector<fs::path> files = {kSource / "CMakeLists.txt"};
    for (const char* folder : {"cmake", "src", "tools", "tests", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string name = entry.path().filename().string();
            if (name == "CMakeLists.txt" || entry.path().extension() == ".cmake")
                files.push_back(entry.path());
        }
    }
    const std::set<std::string> shellWords = {">", ">>", "<", "|", "&", "&&", "||", "2>", "2>&1", "1>"};
    int steps = 0;
    for (const fs::path& file : files) {
        // The file's words with its comments dropped; a quoted string stays one word.
        const std::string text = RunCommand::readFile(file);
        std::vector<std::string> tokens;
        std::string word;
        bool quoted = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted) {
                word += c;
                if (c == '\\' && i + 1 < text.size()) word += text[++i];
                if (c == '"') quoted = false;
            } else if (c == '"') {
                word += c;
                quoted = true;
            } else if (c == '#') {
                while (i < text.size() && text[i] != '\n')
                    ++i;
            } else if (c == '(' || c == ')' || std::isspace(static_cast<unsigned char>(c))) {
                if (!word.empty()) tokens.push_back(word);
                word.clear();
                if (c == '(' || c == ')') tokens.emplace_back(1, c);
            } else {
                word += c;
            }
        }
        if (!word.empty()) tokens.push_back(word);

        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            if ((tokens[i] != "add_custom_command" && tokens[i] != "add_custom_target") ||
                tokens[i + 1] != "(")
                continue;
            ++steps;
            std::vector<std::string> call;
            int depth = 0;
            for (std::size_t j = i + 1; j < tokens.size(); ++j) {
                depth += tokens[j] == "(" ? 1 : tokens[j] == ")" ? -1 : 0;
                call.push_back(tokens[j]);
                if (depth == 0) break;
            }
            const std::string where = file.string() + ": " + tokens[i] + " " + call.at(1) + " " + call.at(2);
            const bool runs = std::find(call.begin(), call.end(), "COMMAND") != call.end();
            const bool verbatim = std::find(call.begin(), call.end(), "VERBATIM") != call.end();
            EXPECT_TRUE(verbatim || !runs) << where << " runs a command without VERBATIM";
            for (const std::string& token : call)
                EXPECT_EQ(shellWords.count(token), 0u) << where << " hands \"" << token << "\" to a shell";
        }
    }
    EXPECT_GT(steps, 0) << "no build step found: the search above reads the CMake files wrongly";
}

// A path CMake cannot build in: the README's two commands stop before they install or build
// anything, with one line that names the character and says to move the clone; CMake run by hand
// stops with the same line before its compiler check. A path it can build in passes.
TEST(ClonePathTest, APathCMakeCannotBuildInStopsEverythingWithOneLine) {
    struct Case {
        const char* folder;
        const char* named; // how the line names what the path holds; null: the path is fine
    };
    const Case cases[] = {
        {"pellodrome (1)", nullptr},
        {"o'neil R&D $5 `id` [old] é", nullptr},
        {"a]b[c", nullptr}, // CMake's lists count the brackets, in any order
        {"say \"hi\"", "a double quote (\")"},
        {"take #2", "a hash sign (#)"},
        {"a;b", "a semicolon (;)"},
        {"back\\slash", "a backslash (\\)"},
        {"<draft>", "an angle bracket (< or >)"},
        {"a|b", "a vertical bar (|)"},
        {"cost $(five)", "a dollar sign before a bracket ($( or ${)"},
        {"cost ${five}", "a dollar sign before a bracket ($( or ${)"},
        {"two\nlines", "a line break"},
        {"draft [old", "a square bracket without its pair ([ or ])"},
        {"draft old]", "a square bracket without its pair ([ or ])"},
    };
    TemporaryFolder sandbox("clone-path");
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // A clone of the scripts alone, whose installer only leaves a mark: nothing may reach it.
        const fs::path clone = sandbox.root() / std::to_string(++made) / c.folder / "clone";
        fs::create_directories(clone / "scripts");
        for (const char* script : {"check-clone-path", "play", "test"})
            fs::copy_file(kSource / "scripts" / script, clone / "scripts" / script);
        const fs::path mark = clone / "scripts/installed";
        std::ofstream(clone / "scripts/setup")
            << "#!/usr/bin/env bash\ntouch \"$(dirname \"$0\")/installed\"\nexit 3\n";
        fs::permissions(clone / "scripts/setup", fs::perms::owner_exec, fs::perm_options::add);

        const RunCommand::Result checked =
            RunCommand::Command("bash", {(clone / "scripts/check-clone-path").string()})
                .errorsToOutput()
                .result();
        if (!c.named) {
            EXPECT_EQ(checked.exitCode, 0) << checked.output;
            EXPECT_EQ(checked.output, "");
            continue;
        }
        EXPECT_EQ(checked.exitCode, 1) << checked.output;
        ASSERT_EQ(std::count(checked.output.begin(), checked.output.end(), '\n'), 1) << checked.output;
        EXPECT_EQ(checked.output.back(), '\n') << checked.output;
        EXPECT_NE(
            checked.output.find(std::string("its path holds ") + c.named + ", which CMake cannot build in."),
            std::string::npos)
            << checked.output;
        EXPECT_NE(checked.output.find("Move the clone to a path without it."), std::string::npos)
            << checked.output;

        for (const char* script : {"play", "test"}) {
            const RunCommand::Result stopped =
                RunCommand::Command("bash", {(clone / "scripts" / script).string()})
                    .errorsToOutput()
                    .result();
            EXPECT_EQ(stopped.exitCode, 1) << script;
            EXPECT_EQ(stopped.output, checked.output) << script;
        }
        EXPECT_FALSE(fs::exists(mark)) << "the installer ran";

        // CMake by hand, where it can read the path at all (it takes a backslash for a separator and
        // cannot make a build folder whose path has a line break).
        if (std::string(c.folder).find_first_of("\\\n") != std::string::npos) continue;
        fs::copy_file(kSource / "CMakeLists.txt", clone / "CMakeLists.txt");
        const RunCommand::Result configured =
            cmake({"-S", clone.string(), "-B", (clone / "build").string(), "-G", "Ninja"});
        EXPECT_NE(configured.exitCode, 0);
        EXPECT_NE(configured.output.find(std::string("its path holds ") + c.named), std::string::npos)
            << configured.output;
        EXPECT_EQ(configured.output.find("compiler"), std::string::npos) << configured.output;
    }
}
