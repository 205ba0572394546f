// Closing the game's window is leaving the game: it goes to the background before it ends, so what
// the background keeps is on disk for the next launch. The rate prompt keeps its session records
// there; without them every launch would be its first session.
#include "cvutils/Rate.h"
#include "foundation/objects/Dictionary.h"
#include "platform/system/KeyedArchive.h"
#include "support/WindowSession.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
namespace fs = std::filesystem;
using WindowSession::Session;

// Answers 0 when the closed game left the rate prompt's records saying its session was not the
// first.
int closeTheWindow(const fs::path& folder) {
    Session session(folder);
    if (!session.launch({"--seed", "1", "--frame-pixels", "256x192", "--fixed-dt", "--unpaced"})) {
        std::fprintf(stderr, "%s\n", session.failure().c_str());
        return 10;
    }
    if (!session.waitTicks(120)) return session.report(11);
    const fs::path records = session.home() / "Documents" / pello::Rate::kFileName;
    if (fs::exists(records)) {
        std::fprintf(stderr, "the records were written before the window closed\n");
        return 12;
    }
    if (!session.stop()) {
        std::fprintf(stderr, "the program did not end when its window closed\n");
        return 13;
    }
    if (!fs::exists(records)) {
        std::fprintf(stderr, "closing the window left no %s\n", records.c_str());
        return 14;
    }
    Value stored = KeyedArchive::unarchiveObjectWithFile(records.string());
    Dictionary* all = stored.dictionary();
    if (!all) {
        std::fprintf(stderr, "the records hold no dictionary\n");
        return 15;
    }
    int sessions = 0;
    for (const std::string& version : all->keys()) {
        Dictionary* fields = all->valueForKey(version).dictionary();
        if (!fields || !fields->contains("isFirstSession")) continue;
        ++sessions;
        if (fields->valueForKey("isFirstSession").boolValue(true)) {
            std::fprintf(stderr, "version %s still counts its first session\n", version.c_str());
            return 16;
        }
    }
    if (sessions == 0) {
        std::fprintf(stderr, "the records name no version\n");
        return 17;
    }
    return 0;
}
} // namespace

TEST(CloseWindowTest, ClosingTheWindowKeepsTheRatePromptsSessionForTheNextLaunch) {
    if (!XvfbServer::onPath("Xvfb") || !XvfbServer::onPath("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    EXPECT_EQ(XvfbServer::driveInChild("pello-close-window", closeTheWindow), 0)
        << "see the messages above (-1: the driving process crashed)";
}
