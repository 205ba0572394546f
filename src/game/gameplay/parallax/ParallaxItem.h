#pragma once
// What a parallax scene can cut at a screen x: its layers, its tiles and its background pictures.
// A cut to the left of x keeps what lies right of x; a cut to the right of x keeps what lies left.
namespace pello {

class ParallaxItem {
  public:
    virtual ~ParallaxItem() = default;
    virtual void cutToTheLeftOf(float x) = 0;
    virtual void cutToTheRightOf(float x) = 0;
    virtual float leftBound() const = 0;
    virtual float width() const = 0;
    float rightBound() const { return leftBound() + width(); }
};

} // namespace pello
