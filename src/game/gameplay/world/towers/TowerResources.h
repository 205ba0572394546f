#pragma once
// What towers and lifts look up by name: textures of declared image resources, cached vector
// animations and tuning tracks (with the old track names the tuning tables spell differently).
#include <string>

class CCTexture2D;

namespace pello {

class AnimationTrack;
class VSZAnimationData;

class TowerResources {
  public:
    // The loaded texture of an image or sheet resource, or none (logged once per name).
    static CCTexture2D* textureOfResource(const std::string& name);
    // The cached animation of that file, loaded on first use; none when there is no such file.
    static VSZAnimationData* animationData(const std::string& fileName);
    // A tuning track by slot name; "difficultyTrack" is the tables' "difficulty". None for an
    // unknown name.
    static AnimationTrack* tuningTrackNamed(const std::string& name);
    static std::string slotNameForTrack(const std::string& name);
};

} // namespace pello
