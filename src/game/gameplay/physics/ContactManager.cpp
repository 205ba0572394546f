/*
 * Turns each Box2D contact into two linked records, one for each fixture, and reports changes of
 * touch to the game objects. beginContact only queues the pair, tickContacts compares each
 * record's stored flag with the contact's present state, and endContact withdraws the pair.
 * Finished records go to a bounded free list, from which allocContact takes them again.
 */
#include "game/gameplay/physics/ContactManager.h"

#include "game/gameplay/physics/PhysicsObject.h"

#include <algorithm>

namespace pello {

namespace {
constexpr std::size_t kMaxFreeRecordsAtStart = 16;
} // namespace

// The listener points back to this manager, which owns it, so a world using it must not report
// contacts after the manager is gone.
ContactManager::ContactManager() : listener_(std::make_unique<MyContactListener>(this)) {
    contacts_.reserve(10);
    snapshot_.reserve(10);
    free_.reserve(kMaxFreeRecordsAtStart);
}

ContactManager::~ContactManager() {
    clearAllContacts();
}

void ContactManager::beginContact(b2Contact* contact) {
    Ref<RealB2Contact> a = allocContact();
    a->setContactForFixtureA(contact);
    a->setRequireInversion(true);
    contacts_.push_back(a);
    Ref<RealB2Contact> b = allocContact();
    // endContact follows this link to reach the second record.
    a->bindToBrotherContact(b.get());
    b->setContactForFixtureB(contact);
    contacts_.push_back(b);
}

void ContactManager::endContact(b2Contact* contact) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(),
                           [contact](const Ref<RealB2Contact>& r) { return r->contact() == contact; });
    if (it == contacts_.end()) return;
    // Both records are held before either is finalized, because finalizing erases from contacts_
    // and invalidates the iterator.
    Ref<RealB2Contact> first = *it;
    Ref<RealB2Contact> brother(first->brotherContact());
    finalizeContact(brother.get());
    finalizeContact(first.get());
}

void ContactManager::finalizeContact(RealB2Contact* record) {
    if (!record) return;
    // contacts_ may hold the last other reference, and the record is still needed after the erase.
    Ref<RealB2Contact> keep(record);
    // The stored flag is set even when the object was not listening, so removeContact can arrive
    // without an earlier addContact.
    if (record->isTouching()) {
        if (PhysicsObject* object = record->object()) object->removeContact(record);
    }
    // Searched only after the handler has run, since the handler may itself change contacts_.
    auto it = std::find(contacts_.begin(), contacts_.end(), keep);
    if (it != contacts_.end()) contacts_.erase(it);
    releaseContact(record);
}

namespace {
// 64 records serve 32 new contacts, at two each; beyond that, released records are not kept.
constexpr std::size_t kMaxFreeRecords = 64;
} // namespace

Ref<RealB2Contact> ContactManager::allocContact() {
    // A record still held elsewhere (a game object's list) is not reused while it is.
    while (!free_.empty()) {
        Ref<RealB2Contact> record = std::move(free_.back());
        free_.pop_back();
        // A count of 1 means the local reference is the only one. Otherwise the record leaves the
        // free list and the next is tried.
        if (record->retainCount() == 1) return record;
    }
    return RealB2Contact::create();
}

void ContactManager::releaseContact(RealB2Contact* record) {
    if (!record) return;
    record->clean();
    if (free_.size() < kMaxFreeRecords) free_.push_back(Ref<RealB2Contact>(record));
}

void ContactManager::tickContacts() {
    snapshot_.assign(contacts_.begin(), contacts_.end());
    for (const Ref<RealB2Contact>& record : snapshot_) {
        b2Contact* contact = record->contact();
        if (!contact) continue; // finished by an earlier handler
        bool was = record->isTouching();
        bool now = contact->IsTouching();
        // Stored before any handler runs: if addContact ends this contact, finalizeContact sees
        // true and withdraws it, and after a lost touch it sees false and does not report twice.
        record->setIsTouching(now);
        if (was && !now) {
            if (PhysicsObject* object = record->object()) object->removeContact(record.get());
        } else if (!was && now) {
            record->updateInitialImpulse();
            PhysicsObject* object = record->object();
            if (object && object->isListenningToContacts()) object->addContact(record.get());
        }
    }
    snapshot_.clear();
}

void ContactManager::clearAllContacts() {
    for (const Ref<RealB2Contact>& record : contacts_)
        releaseContact(record.get());
    contacts_.clear();
}

} // namespace pello
