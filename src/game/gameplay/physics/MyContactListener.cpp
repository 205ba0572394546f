#include "game/gameplay/physics/MyContactListener.h"

#include "game/gameplay/physics/Box2DAdapter.h"
#include "game/gameplay/physics/ContactManager.h"

namespace pello {

namespace {
// Marks the world locked for the handlers: what they ask of bodies waits for the step's end.
class CallbackScope {
  public:
    explicit CallbackScope(b2Contact* contact)
        : adapter_(Box2DAdapter::forWorld(contact->GetFixtureA()->GetBody()->GetWorld())) {
        if (adapter_) adapter_->enterCallback();
    }
    ~CallbackScope() {
        if (adapter_) adapter_->leaveCallback();
    }

  private:
    Box2DAdapter* adapter_;
};
} // namespace

void MyContactListener::BeginContact(b2Contact* contact) {
    CallbackScope scope(contact);
    manager_->beginContact(contact);
}

void MyContactListener::EndContact(b2Contact* contact) {
    CallbackScope scope(contact);
    manager_->endContact(contact);
}

} // namespace pello
