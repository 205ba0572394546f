// scripts/check-layout on small trees: a map that draws every folder passes; each way the map and
// the folders part fails and is named.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {
// A map with rooms three deep, descriptions that go on over several lines (one of them starting
// with a word that ends in "/"), and rooms of the tests of their own.
const char* const kMap = "# Architecture\n"
                         "\n"
                         "## The layout\n"
                         "\n"
                         "```\n"
                         "src/\n"
                         "  orrery/       the engine, in rooms:\n"
                         "    nodes/        nodes and scenes\n"
                         "    extras/       what the screens do not use:\n"
                         "      grids/        grid effects, drawn on\n"
                         "                    meshes/ and textures\n"
                         "  game/\n"
                         "    gameplay/     the run\n"
                         "      world/        the course:\n"
                         "        towers/       towers\n"
                         "tests/          mirrors src/; rooms of its own:\n"
                         "  support/        shared helpers\n"
                         "docs/           this file\n"
                         "```\n"
                         "\n"
                         "## The module graph\n"
                         "\n"
                         "```\n"
                         "notes/        a folder drawn in another section is not in the map\n"
                         "```\n";

// Folders (a path ending in "/") and files of a tree that the map above draws. The helper's own
// scratch folder is allowed. (The words the check looks for are split in this file, which would
// otherwise fail it.)
const std::map<std::string, std::string> kTree = {
    {"docs/ARCHITECTURE.md", kMap},
    {"src/orrery/nodes/", ""},
    {"src/orrery/extras/grids/", ""},
    {"src/game/gameplay/world/towers/", ""},
    {"tests/orrery/nodes/", ""},
    {"tests/orrery/fixtures/images/", ""},
    {"tests/game/gameplay/world/fixtures/", ""},
    {"tests/support/resets/", ""},
    {"tests/support/TemporaryFolder.h", "std::string pattern = temp_directory"
                                        "_path() / \"pello-XXXXXX\";\n"
                                        "mk"
                                        "dtemp(pattern.data());\n"},
    {"tests/orrery/nodes/NodeTest.cpp", "TemporaryFolder folder(\"node\");\n"},
};

struct LayoutCase {
    const char* what;
    std::map<std::string, std::string> change; // path -> new contents ("-" removes it)
    const char* expected;                      // a part of the fault's line
};

const std::string kCheckLayout = std::string(PELLO_SOURCE_DIR) + "/scripts/check-layout";

class CheckLayoutTest : public ::testing::Test {
  protected:
    // Each check reads a tree of its own, made in `under` (a folder of the scratch folder).
    int check(const std::map<std::string, std::string>& change, std::string* output,
              const fs::path& under = {}) {
        return RunCommand::Command(kCheckLayout, {tree(change, under).string()}).errorsToOutput().run(output);
    }

    // The tree of kTree with `change`, in a folder of its own; answers its root.
    fs::path tree(const std::map<std::string, std::string>& change, const fs::path& under = {}) {
        fs::path root = folder_.root() / under / std::to_string(++checks_);
        std::map<std::string, std::string> files = kTree;
        for (const auto& [path, text] : change) {
            if (text == "-")
                files.erase(path);
            else
                files[path] = text;
        }
        for (const auto& [path, text] : files) {
            if (path.back() == '/') {
                fs::create_directories(root / path);
                continue;
            }
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path) << text;
        }
        return root;
    }

    static std::string mapWith(const std::string& line, const std::string& replacement) {
        std::string map = kMap;
        std::size_t at = map.find(line);
        if (at == std::string::npos)
            ADD_FAILURE() << "the map has no line " << line;
        else
            map.replace(at, line.size(), replacement);
        return map;
    }

    TemporaryFolder folder_{"check-layout"};
    int checks_ = 0;
};
} // namespace

// `count` source files of their own in src/orrery/nodes/.
std::map<std::string, std::string> filesInNodes(int count) {
    std::map<std::string, std::string> files;
    for (int i = 0; i < count; ++i)
        files["src/orrery/nodes/Node" + std::to_string(i) + (i % 2 ? ".cpp" : ".h")] = "// a file\n";
    return files;
}

TEST_F(CheckLayoutTest, AMapThatDrawsEveryFolderPasses) {
    std::string output;
    EXPECT_EQ(check({}, &output), 0) << output;
    EXPECT_EQ(check(filesInNodes(40), &output), 0) << "40 files of its own are still one room\n" << output;
}

TEST_F(CheckLayoutTest, EachWayTheMapAndTheFoldersPartFailsAndIsNamed) {
    const LayoutCase cases[] = {
        {"a room of src/ that the map leaves out",
         {{"src/orrery/actions/", ""}},
         "src/orrery/actions/ is missing from the layout map"},
        {"a room four deep that the map leaves out",
         {{"src/game/gameplay/world/lifts/", ""}},
         "src/game/gameplay/world/lifts/ is missing from the layout map"},
        {"a folder the map names that is gone",
         {{"src/orrery/extras/grids/", "-"}, {"src/orrery/extras/particles/", ""}},
         "the map names src/orrery/extras/grids/, which is no folder"},
        {"a room drawn one level too shallow",
         {{"docs/ARCHITECTURE.md",
           mapWith("        towers/       towers\n", "      towers/       towers\n")}},
         "the map names src/game/gameplay/towers/, which is no folder"},
        {"a test folder that mirrors nothing",
         {{"tests/orrery/gone/", ""}},
         "tests/orrery/gone/ mirrors no folder of src/"},
        // A name is read whole, not cut at its space.
        {"a room whose name has a space",
         {{"src/orrery/odd name/", ""}},
         "src/orrery/odd name/ is missing from the layout map"},
        {"a test folder whose name has a space",
         {{"tests/orrery/odd name/", ""}},
         "tests/orrery/odd name/ mirrors no folder of src/"},
        {"a room of the tests the map does not give them",
         {{"docs/ARCHITECTURE.md", mapWith("  support/        shared helpers\n", "")}},
         "tests/support/ mirrors no folder of src/"},
        {"a room of more than 40 source files", filesInNodes(41),
         "src/orrery/nodes/ holds 41 source files; a room holds at most 40"},
        {"a test's scratch folder made by hand",
         {{"tests/orrery/nodes/NodeTest.cpp", "auto root = std::filesystem::temp_directory"
                                              "_path() / \"node\";\n"}},
         "tests/orrery/nodes/NodeTest.cpp:1:auto root = std::filesystem::temp_directory"
         "_path() / \"node\";: "
         "a "
         "scratch folder made by hand"},
        {"a benchmark's scratch folder at a fixed path",
         {{"bench/NewsfeedBench.cpp", "char folder[] = \"/t"
                                      "mp/newsfeed-bench-XXXXXX\";\n"}},
         "bench/NewsfeedBench.cpp:1:char folder[] = \"/t"
         "mp/newsfeed-bench-XXXXXX\";: a scratch folder made "
         "by hand"},
        {"a document without a map",
         {{"docs/ARCHITECTURE.md", "# Architecture\n\n## The module graph\n"}},
         "has no layout map"},
    };
    for (const LayoutCase& c : cases) {
        std::string output;
        EXPECT_EQ(check(c.change, &output), 1) << c.what << "\n" << output;
        EXPECT_NE(output.find(c.expected), std::string::npos) << c.what << "\n" << output;
    }
}

// The tree's path holds a space wherever the temporary folder lies: it is checked as any other.
TEST_F(CheckLayoutTest, ATreeWhosePathHasASpaceIsCheckedAsAnyOther) {
    std::string output;
    EXPECT_EQ(check({}, &output, "with space"), 0) << output;
    output.clear();
    EXPECT_EQ(check({{"src/orrery/actions/", ""}}, &output, "with space"), 1) << output;
    EXPECT_NE(output.find("src/orrery/actions/ is missing from the layout map"), std::string::npos) << output;
}

// Run without a folder, the script checks the clone it lies in, however that clone's path is
// spelt: here a copy of it at the top of a tree whose path has a space.
TEST_F(CheckLayoutTest, WithoutAFolderItChecksTheCloneItLiesIn) {
    for (const bool sound : {true, false}) {
        std::map<std::string, std::string> change;
        if (!sound) change["src/orrery/actions/"] = "";
        const fs::path clone = tree(change, "a clone with space");
        fs::create_directories(clone / "scripts");
        fs::copy_file(kCheckLayout, clone / "scripts" / "check-layout");
        fs::permissions(clone / "scripts" / "check-layout", fs::perms::owner_exec, fs::perm_options::add);
        std::string output;
        RunCommand::Command script((clone / "scripts" / "check-layout").string());
        // From another working folder: the script finds the clone by its own path.
        EXPECT_EQ(script.inFolder(folder_.root().string()).errorsToOutput().run(&output), sound ? 0 : 1)
            << output;
        EXPECT_EQ(output.find("src/orrery/actions/ is missing from the layout map") != std::string::npos,
                  !sound)
            << output;
    }
}
