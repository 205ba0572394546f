#pragma once
// The game's modules as a test program installs them: each game layer it links fills its own
// entries of the service table and registers its data-named classes, as the program does
// (src/app/GameModules.cpp), one file per layer in support/modules/. A test program links the
// files of its layer and those below (tests/CMakeLists.txt); the entries of the layers above are
// declared absent, as in a build without those modules. test-app checks that the layers' parts
// together decide every entry as the program does.
#include "game/shell/GameServices.h"
#include "support/TestReset.h"

namespace pello {

// One layer's part, registered by a static object in its file.
class GameModulesForTests {
  public:
    using Fill = void (*)(GameServices&);
    using Register = void (*)();
    // `fill` provides the layer's services; `registerAll` registers what else the program installs
    // for it (data-named classes, hooks). Either may be null.
    GameModulesForTests(TestResetLayer layer, Fill fill, Register registerAll);

    // The table of the linked layers; every entry no layer decided is declared absent.
    static GameServices services();
    // Installs services() as the shared table, then runs the layers' registrations, lowest first.
    static void install();
};

} // namespace pello
