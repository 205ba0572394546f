#pragma once
// The world's contact listener: forwards the beginning and end of every contact to its contact
// queue. Owned by that queue.
#include <box2d/box2d.h>

namespace pello {

class ContactManager;

class MyContactListener : public b2ContactListener {
  public:
    explicit MyContactListener(ContactManager* manager) : manager_(manager) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void PostSolve(b2Contact*, const b2ContactImpulse*) override {}

  private:
    ContactManager* manager_; // the owner
};

} // namespace pello
