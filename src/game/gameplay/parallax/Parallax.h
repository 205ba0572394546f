#pragma once
// One parallax scene from its description (a plain property list): a fixed background picture
// ("bg") and, in front of it, the layers of "layers", back to front. The scene follows the
// camera's position and zoom, and can be cut at a screen x so that two scenes share the screen.
#include "orrery/nodes/CCNode.h"

#include <string>
#include <vector>

class CCSprite;

namespace pello {

class ParallaxLayer;

class Parallax : public CCNode {
  public:
    static constexpr int kBackgroundTag = 988;
    static constexpr int kBackgroundZ = -2;

    // Released when the current event ends. A missing description gives an empty scene.
    static Ref<Parallax> parallaxFromFile(const std::string& fileName);
    bool initWithFile(const std::string& fileName);
    // The background pictures the scene file names, as paths the texture cache loads them by.
    static std::vector<std::string> backgroundPicturesOfFile(const std::string& fileName);

    float simulatedScale() const { return simulatedScale_; }
    // Every layer gets the scale 1 + factor x (s - 1).
    void setSimulatedScale(float scale);
    const CGPoint& simulatedPosition() const { return simulatedPosition_; }
    void setSimulatedPosition(CGPoint position);
    // The pivot the layers scale about.
    void setZoomPoint(CGPoint point);
    // Recycles every layer's tiles.
    void update(float dt) override;
    void cutToTheLeftOfScreenX(float x);
    void cutToTheRightOfScreenX(float x);

    bool isRightParallax() const { return isRightParallax_; }
    void setIsRightParallax(bool right) { isRightParallax_ = right; }
    const std::string& name() const { return name_; }

  private:
    enum class Piece { Whole, Bottom, Top, TopRight, BottomRight };
    struct BackgroundPiece {
        Piece kind;
        std::string path;
    };
    // What a "bg" entry names: a tiled background's pieces or one picture; none when unusable.
    static std::vector<BackgroundPiece> backgroundPieces(const std::string& name);
    void loadBackgoundImamge(const std::string& name);
    // The picture at the position, behind the layers; nothing when it cannot be read.
    CCSprite* addBackground(const std::string& path, CGPoint position);
    template <class F> void eachLayer(F&& apply);

    float simulatedScale_ = 1;
    CGPoint simulatedPosition_;
    bool isRightParallax_ = false;
    std::string name_;
};

} // namespace pello
