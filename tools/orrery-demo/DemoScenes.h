#pragma once
// The scenes orrery-demo can show. A scene is a factory function in scenes/<Name>.cpp and one line
// in the list in DemoScenes.cpp.
#include "foundation/objects/Ref.h"

#include <string>
#include <vector>

class CCScene;

struct DemoScene {
    const char* name;
    Ref<CCScene> (*make)();
    const char* description;
};

// Options of the program that scenes read, and what a scene that cannot be made says why.
namespace DemoOptions {
inline std::string mapFile;
inline std::string sceneError;
} // namespace DemoOptions

namespace DemoScenes {
const std::vector<DemoScene>& all();
// Nothing when no scene has that name.
const DemoScene* named(const std::string& name);
// The scenes are laid out in the window's points, and the scene's units are the surface's
// pixels: on a double-density screen `scene` goes into a scene of its own, scaled up to fill the
// window (a transition moves and scales the outer one).
Ref<CCScene> onScreen(Ref<CCScene> scene);
} // namespace DemoScenes
