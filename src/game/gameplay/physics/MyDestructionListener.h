#pragma once
// The world's destruction listener: announces the joints and fixtures that Box2D destroys with
// their body.
#include <box2d/box2d.h>

namespace pello {

class MyDestructionListener : public b2DestructionListener {
  public:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
};

} // namespace pello
