#pragma once
// Shared state that outlives a test (singletons, caches, bindings made by a singleton) is put back
// as a fresh process has it after every test, so that tests hold in any order and in one process.
//
// Each layer lists its resets in tests/support/resets/<Layer>Resets.cpp, one `TestReset` object
// per piece of shared state, naming the class's test-only reset function; a test program gets the
// files of the layers it links (RESETS in tests/CMakeLists.txt). A new singleton adds one line to
// the file of its layer. Resets run after the test's own TearDown, the latest layer first.
#include <functional>
#include <string>
#include <vector>

class TestReset {
  public:
    // `layer`: 0 for foundation and rising up the module graph; higher layers are reset first.
    TestReset(int layer, const char* name, std::function<void()> reset) {
        all().push_back({layer, name, std::move(reset)});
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
