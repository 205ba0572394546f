// scripts/check-includes on small source trees: a tree that keeps the module graph passes; each
// kind of fault fails and is named.
#include "support/RunCommand.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {
// A tree that keeps the graph: a foundation, the engine on it, a shell on the engine.
const std::map<std::string, std::string> kSoundTree = {
    {"src/CMakeLists.txt", "# pello_module(ignored comment LINK nothing)\n"
                           "pello_module(foundation foundation LINK PkgConfig::PLIST)\n"
                           "pello_module(orrery orrery\n"
                           "             LINK foundation)\n"
                           "pello_module(quibell quibell LINK orrery)\n"
                           "pello_module(game_shell game/shell LINK orrery)\n"
                           "pello_module(app app LINK game_shell EXCLUDE main.cpp)\n"},
    {"src/foundation/objects/Object.h", "#pragma once\n#include <string>\n"},
    {"src/foundation/storage/PropertyList.cpp", "#include <plist/plist.h>\n#include <unistd.h>\n"},
    {"src/orrery/nodes/CCNode.h", "#pragma once\n#include \"foundation/objects/Object.h\"\n"},
    {"src/orrery/nodes/CCNode.cpp", "#include \"orrery/nodes/CCNode.h\"\n#include \"Local.inc\"\n"},
    {"src/orrery/extras/grids/CCGrid3D.h", "#pragma once\n#include \"orrery/nodes/CCNode.h\"\n"},
    {"src/quibell/CDXPropertyModifierAction.h", "#include \"orrery/nodes/CCNode.h\"\n"},
    {"src/game/shell/Manager.cpp", "  #  include \"orrery/nodes/CCNode.h\"\n"},
    {"src/app/main.cpp", "#include \"game/shell/Manager.h\"\n#include \"orrery/nodes/CCNode.h\"\n"},
};

// One altered tree and the message it must provoke. The change is laid over kSoundTree, so a case
// lists only the files that differ from the passing tree.
struct Case {
    const char* what;
    std::map<std::string, std::string> change; // file -> new contents ("" removes it)
    const char* expected;                      // a part of the fault's line
};

// The script is run from the source tree itself, through a path set at build time, so the tests
// exercise the script as it stands there.
const std::string kCheckIncludes = std::string(PELLO_SOURCE_DIR) + "/scripts/check-includes";

// Builds small source trees on disk and runs the script on them. The test framework makes a new
// fixture object for each test, so the folder and the counter start afresh, while several checks
// within one test share them.
class CheckIncludesTest : public ::testing::Test {
  protected:
    // Each check reads a tree of its own, made in `under` (a folder of the scratch folder).
    int check(const std::map<std::string, std::string>& change, std::string* output,
              const fs::path& under = {}) {
        // Gives back the script's exit status. Its error stream is merged into the output, so a
        // message is found whichever stream it was written to.
        return RunCommand::Command(kCheckIncludes, {tree(change, under).string()})
            .errorsToOutput()
            .run(output);
    }

    // The tree of kSoundTree with `change`, in a folder of its own; answers its root.
    fs::path tree(const std::map<std::string, std::string>& change, const fs::path& under = {}) {
        // The counter goes up before use, so the first tree is named 1. An empty `under` adds no
        // level: the first tree lies at 1, or at "with space/1" when that folder is given.
        // Separate roots keep the files of one check out of the next.
        fs::path root = folder_.root() / under / std::to_string(++checks_);
        // Works on a copy, since kSoundTree is the base of each tree and has to stay as it is.
        std::map<std::string, std::string> files = kSoundTree;
        for (const auto& [path, text] : change) {
            // Because empty text means removal, a change cannot ask for an empty file.
            if (text.empty())
                files.erase(path);
            else
                files[path] = text;
        }
        for (const auto& [path, text] : files) {
            fs::create_directories((root / path).parent_path());
            // The stream is a temporary that closes at the end of the statement, so the text is on
            // disk before the script reads it.
            std::ofstream(root / path) << text;
        }
        return root;
    }

    TemporaryFolder folder_{"check-includes"};
    int checks_ = 0;
};
} // namespace

// The passing tree holds several forms the script has to accept: a commented-out pello_module
// line, one spread over two lines, and an include with spaces around its #. That last one is the
// shell's only include of orrery, so if it were overlooked, the shell's link to orrery would count
// as unused. No Manager.h is written either, yet including it passes: an include is judged by its
// path, not by whether the file is there.
TEST_F(CheckIncludesTest, ATreeThatKeepsTheGraphPasses) {
    std::string output;
    EXPECT_EQ(check({}, &output), 0) << output;
}

TEST_F(CheckIncludesTest, EachFaultFailsAndIsNamed) {
    // Cases that rewrite Manager.cpp repeat its orrery include. It is the shell's only source, so
    // dropping that line would add an unused-link fault to the one being tested. Cases that need a
    // further module append its line to the base CMakeLists.txt, and those that alter or drop
    // existing lines write the file out in full.
    const Case cases[] = {
        {"an include up the graph",
         {{"src/orrery/nodes/CCNode.cpp", "#include \"game/shell/Manager.h\"\n"}},
         "src/orrery/nodes/CCNode.cpp includes \"game/shell/Manager.h\": orrery may not include game/shell"},
        // A name is read whole, not cut at its space.
        {"an include up the graph from a file whose path has a space",
         {{"src/orrery/odd room/Odd Node.cpp", "#include \"game/shell/Manager.h\"\n"}},
         "src/orrery/odd room/Odd Node.cpp includes \"game/shell/Manager.h\": orrery may not include "
         "game/shell"},
        {"the engine core reaching its extras",
         {{"src/orrery/nodes/CCNode.cpp", "#include \"orrery/extras/grids/CCGrid3D.h\"\n"}},
         "src/orrery/nodes/CCNode.cpp includes \"orrery/extras/grids/CCGrid3D.h\": the engine core may not "
         "include its "
         "extras"},
        {"the sound engine reaching the engine outside its one action",
         {{"src/quibell/CDSoundEngine.cpp", "#include \"orrery/nodes/CCNode.h\"\n"}},
         "quibell may not include orrery"},
        {"the maker's library reaching the game",
         {{"src/CMakeLists.txt",
           kSoundTree.at("src/CMakeLists.txt") + "pello_module(cvutils cvutils LINK game_shell)\n"},
          {"src/cvutils/Postman.cpp", "#include \"game/shell/Manager.h\"\n"}},
         "cvutils may not include game/shell"},
        {"the window system outside the platform",
         {{"src/game/shell/Manager.cpp", "#include \"orrery/nodes/CCNode.h\"\n#include <SDL.h>\n"}},
         "only the platform talks to the window system"},
        {"an include of no module",
         {{"src/game/shell/Manager.cpp",
           "#include \"orrery/nodes/CCNode.h\"\n#include \"nowhere/Thing.h\"\n"}},
         "which is in no module"},
        {"a folder outside the graph",
         {{"src/extra/Thing.cpp", "#include \"foundation/objects/Object.h\"\n"}},
         "module extra is not in the module graph"},
        {"a module included but not linked",
         {{"src/game/shell/Manager.cpp",
           "#include \"orrery/nodes/CCNode.h\"\n#include \"quibell/CDXPropertyModifierAction.h\"\n"}},
         "game_shell includes quibell but does not link quibell"},
        {"a module linked but not included",
         {{"src/CMakeLists.txt",
           "pello_module(foundation foundation)\npello_module(orrery orrery LINK foundation)\n"
           "pello_module(quibell quibell LINK orrery foundation)\n"
           "pello_module(game_shell game/shell LINK orrery)\n"
           "pello_module(app app LINK game_shell)\n"}},
         "quibell links foundation, which none of its files includes"},
        {"an outside library included but not linked",
         {{"src/game/shell/Manager.cpp", "#include \"orrery/nodes/CCNode.h\"\n#include <GLES/gl.h>\n"}},
         "src/game/shell/Manager.cpp includes <GLES/gl.h> but game_shell does not link PkgConfig::GLES"},
        {"an outside library reached only through a module below",
         {{"src/CMakeLists.txt",
           "pello_module(foundation foundation LINK PkgConfig::PLIST)\npello_module(orrery orrery LINK "
           "foundation)\n"
           "pello_module(quibell quibell LINK orrery)\npello_module(game_shell game/shell LINK orrery)\n"
           "pello_module(app app LINK game_shell)\n"},
          {"src/orrery/nodes/CCNode.cpp", "#include \"orrery/nodes/CCNode.h\"\n#include <plist/plist.h>\n"}},
         "src/orrery/nodes/CCNode.cpp includes <plist/plist.h> but orrery does not link PkgConfig::PLIST"},
        {"an outside library in a precompiled header but not linked",
         {{"src/CMakeLists.txt", kSoundTree.at("src/CMakeLists.txt") +
                                     "pello_module(coins coins LINK orrery PCH <nlohmann/json.hpp>)\n"},
          {"src/coins/CoinsService.cpp", "#include \"orrery/nodes/CCNode.h\"\n"}},
         "the PCH of coins includes <nlohmann/json.hpp> but coins does not link "
         "nlohmann_json::nlohmann_json"},
        {"an outside library linked but not included",
         {{"src/CMakeLists.txt",
           "pello_module(foundation foundation LINK PkgConfig::PLIST)\n"
           "pello_module(orrery orrery LINK foundation PkgConfig::GLES)\n"
           "pello_module(quibell quibell LINK orrery)\npello_module(game_shell game/shell LINK orrery)\n"
           "pello_module(app app LINK game_shell)\n"}},
         "orrery links PkgConfig::GLES, whose headers none of its files includes"},
        {"a piece of the run naming the game layer",
         {{"src/CMakeLists.txt", kSoundTree.at("src/CMakeLists.txt") +
                                     "pello_module(game_gameplay game/gameplay LINK game_shell)\n"},
          {"src/game/gameplay/hud/GameHUD.cpp", "#include \"game/shell/Manager.h\"\n"
                                                "// The run (GameLayer) binds it.\n"
                                                "void bindToLevel(GameLayer* run);\n"}},
         "src/game/gameplay/hud/GameHUD.cpp: void bindToLevel(GameLayer* run);: names GameLayer"},
        {"sources without a module line",
         {{"src/CMakeLists.txt",
           "pello_module(foundation foundation)\npello_module(orrery orrery LINK foundation)\n"
           "pello_module(quibell quibell LINK orrery)\n"
           "pello_module(app app LINK orrery)\n"}},
         "src/game/shell has sources but no pello_module line"},
    };
    for (const Case& c : cases) {
        std::string output;
        // The status must be exactly 1, the one for faults found, so a script that fails to start
        // or breaks off with another status does not pass for one that found the fault.
        EXPECT_EQ(check(c.change, &output), 1) << c.what << "\n" << output;
        // Only part of the output is looked for, because one change may raise more than one fault.
        // The case that leaves out the shell's module line, for example, also drops foundation's
        // link to PLIST while PropertyList.cpp still includes its header.
        EXPECT_NE(output.find(c.expected), std::string::npos) << c.what << "\n" << output;
    }
}

// The tree's path holds a space wherever the temporary folder lies: it is checked as any other.
TEST_F(CheckIncludesTest, ATreeWhosePathHasASpaceIsCheckedAsAnyOther) {
    std::string output;
    EXPECT_EQ(check({}, &output, "with space"), 0) << output;
    // Emptied so that nothing from the passing run can take part in the search below.
    output.clear();
    EXPECT_EQ(check({{"src/orrery/nodes/CCNode.cpp", "#include \"game/shell/Manager.h\"\n"}}, &output,
                    "with space"),
              1)
        << output;
    // The fault is named by its path from the tree's root, so the expected text is the same
    // wherever the temporary folder lies and whatever spaces come before src.
    EXPECT_NE(output.find("src/orrery/nodes/CCNode.cpp includes \"game/shell/Manager.h\""), std::string::npos)
        << output;
}

// Run without a folder, the script checks the clone it lies in, however that clone's path is
// spelt: here a copy of it at the top of a tree whose path has a space.
TEST_F(CheckIncludesTest, WithoutAFolderItChecksTheCloneItLiesIn) {
    // Both outcomes are needed. A pass alone could come from a script that looked at some other
    // tree, and a failure alone from one that could not read this one.
    for (const bool sound : {true, false}) {
        std::map<std::string, std::string> change;
        if (!sound) change["src/orrery/nodes/CCNode.cpp"] = "#include \"game/shell/Manager.h\"\n";
        // The two rounds get folders 1 and 2 under the spaced name, so the copy of the script in
        // one clone lies apart from the faulty source in the other.
        const fs::path clone = tree(change, "a clone with space");
        fs::create_directories(clone / "scripts");
        fs::copy_file(kCheckIncludes, clone / "scripts" / "check-includes");
        // Adds the owner's execute bit and leaves the other permissions alone, since the copy is
        // started directly as a program.
        fs::permissions(clone / "scripts" / "check-includes", fs::perms::owner_exec, fs::perm_options::add);
        std::string output;
        // Built with no arguments, unlike in check(), so that the script has to work out the root
        // for itself.
        RunCommand::Command script((clone / "scripts" / "check-includes").string());
        // From another working folder: the script finds the clone by its own path.
        EXPECT_EQ(script.inFolder(folder_.root().string()).errorsToOutput().run(&output), sound ? 0 : 1)
            << output;
        // The fault's line has to be there exactly when it was planted: absent for the sound
        // clone, present for the other. This ties the exit status to the clone's own CCNode.cpp; a
        // status of 1 from any other cause would lack the line and fail here.
        EXPECT_EQ(output.find("src/orrery/nodes/CCNode.cpp includes \"game/shell/Manager.h\"") !=
                      std::string::npos,
                  !sound)
            << output;
    }
}
