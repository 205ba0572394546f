#pragma once
// The one place where the run calls Box2D 2.4.1 for what behaves differently from the 2.1 physics
// the game was tuned for. It owns a world and gives back:
// - a dynamic body whose fixtures all have density 0 gets mass 1 after every mass reset (2.4.1
//   leaves it massless, so it would ignore gravity);
// - a body's type is set only when it really changes (every change ends the body's contacts);
// - type changes, transforms and enabling asked for while the world is locked (inside a step or a
//   contact callback) wait in a queue that runs right after the step or the destroying call, in
//   the order they were asked for;
// - the 2.4.1 spellings in one place: the user-data pointer, SetEnabled.
// Nothing else in the game calls b2Body::SetType, SetTransform or SetEnabled.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace pello {

class Box2DAdapter {
  public:
    static constexpr float kTimeStep = 1.0f / 60.0f;
    static constexpr int kVelocityIterations = 10;
    static constexpr int kPositionIterations = 5;

    explicit Box2DAdapter(b2Vec2 gravity);
    ~Box2DAdapter();
    Box2DAdapter(const Box2DAdapter&) = delete;
    Box2DAdapter& operator=(const Box2DAdapter&) = delete;

    b2World* world() const { return world_.get(); }
    // The adapter that owns `world`, or none.
    static Box2DAdapter* forWorld(const b2World* world);

    // One world step; the queued requests run right after it.
    void step(float dt, int velocityIterations = kVelocityIterations,
              int positionIterations = kPositionIterations);
    // Brackets around contact callbacks (also those from destroying a body outside a step).
    void enterCallback() { ++callbackDepth_; }
    void leaveCallback() { --callbackDepth_; }
    bool isLocked() const { return callbackDepth_ > 0 || world_->IsLocked(); }

    // Runs what was queued while the world was locked (nothing while it still is).
    void applyPending();
    std::size_t pendingCount() const { return pending_.size(); }

    void destroyBody(b2Body* body);

    // Body operations: through the body's own adapter when it has one, else directly (a world
    // made elsewhere, as in tests; there a locked world refuses the request with a log line).
    static void setType(b2Body* body, b2BodyType type);
    static void setTransform(b2Body* body, const b2Vec2& position, float angle);
    static void setEnabled(b2Body* body, bool enabled);
    // Box2D's mass reset, then mass 1 for a dynamic body left without mass.
    static void resetMassData(b2Body* body);
    // A fixture; the body's mass is reset when the fixture has density, as Box2D does.
    static b2Fixture* createFixture(b2Body* body, const b2FixtureDef& definition);
    static void destroyFixture(b2Body* body, b2Fixture* fixture);

    template <class T> static T* userData(const b2Body* body) {
        return body ? reinterpret_cast<T*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
    }
    static void setUserData(b2Body* body, const void* data) {
        body->GetUserData().pointer = reinterpret_cast<uintptr_t>(data);
    }

  private:
    struct Pending {
        enum Kind { Type, Transform, Enabled } kind;
        b2Body* body;
        b2BodyType type;
        b2Vec2 position;
        float angle;
        bool enabled;
    };
    static void applyType(b2Body* body, b2BodyType type);
    void queue(const Pending& request);

    std::unique_ptr<b2World> world_;
    std::vector<Pending> pending_;
    int callbackDepth_ = 0;
};

} // namespace pello
