#pragma once
// Shared state that outlives a test (singletons, caches, process-wide settings, bindings made by a
// singleton) is put back as a fresh process has it after every test, so that tests hold in any
// order and in one process.
//
// Each layer lists its resets in tests/support/resets/<Layer>Resets.cpp, one `TestReset` object
// per piece of shared state, naming the class's test-only reset function; a test program gets the
// files of the layers it links (RESETS in tests/CMakeLists.txt). A new singleton adds one line to
// the file of its layer. Resets run after the test's own TearDown, the highest layer first, so a
// singleton goes before the engine objects it holds; the program's installation comes last.
#include <functional>
#include <string>
#include <vector>

// The module graph, bottom up (docs/ARCHITECTURE.md).
enum class TestResetLayer {
    // The game's services, makers and hooks as the program installs them (after every other reset).
    Installation = -1,
    Foundation = 0,
    Platform,
    Orrery,
    Quibell,
    Services, // coins and cvutils
    GameShell,
    GameUI,
    Gameplay,
    Progression,
    Menus,
};

class TestReset {
  public:
    TestReset(TestResetLayer layer, const char* name, std::function<void()> reset) {
        all().push_back({static_cast<int>(layer), name, std::move(reset)});
    }
    // Runs every registered reset, the highest layer first, in registration order within a layer.
    static void runAll();

  private:
    struct Entry {
        int layer;
        std::string name;
        std::function<void()> reset;
    };
    static std::vector<Entry>& all() {
        static std::vector<Entry> entries;
        return entries;
    }
};
