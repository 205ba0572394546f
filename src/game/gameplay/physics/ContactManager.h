#pragma once
// The run's contact queue. Box2D reports contacts from inside the world step, where game logic may
// not change the world: each beginning contact becomes two one-sided records queued here and
// delivered after the step (tickContacts); an ending contact is taken out at once and its touching
// sides told at that moment.
//
// Delivery walks a snapshot of the queue and skips records finished meanwhile, so a handler may
// end contacts, change bodies or destroy objects without breaking the walk.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"
#include "game/gameplay/physics/MyContactListener.h"
#include "game/gameplay/physics/RealB2Contact.h"

#include <memory>
#include <vector>

namespace pello {

class ContactManager : public Object {
  public:
    static Ref<ContactManager> create() { return makeRef<ContactManager>(); }
    ContactManager();
    ~ContactManager() override;

    b2ContactListener* listener() const { return listener_.get(); }

    void beginContact(b2Contact* contact);
    void endContact(b2Contact* contact);
    void tickContacts();
    // Drops every record without telling any game object (the end of a run).
    void clearAllContacts();

    // A cleared record: a released one when one is free (no allocation in a steady run).
    Ref<RealB2Contact> allocContact();
    // Clears the record and keeps it for reuse.
    void releaseContact(RealB2Contact* contact);
    void finalizeContact(RealB2Contact* contact);

    const std::vector<Ref<RealB2Contact>>& contacts() const { return contacts_; }

  private:
    std::unique_ptr<MyContactListener> listener_;
    std::vector<Ref<RealB2Contact>> contacts_;
    std::vector<Ref<RealB2Contact>> snapshot_; // reused by every delivery
    std::vector<Ref<RealB2Contact>> free_;     // released records, for reuse
};

} // namespace pello
