/*
 * Reads a picking object's id and hands it to the object once that exists. setCreatedObject has to
 * come before processParameters, which otherwise finds no object and leaves the id unapplied.
 */
#include "game/gameplay/world/PickingObjectEntity.h"

#include "game/gameplay/world/PickingObject.h"

namespace pello {

bool PickingObjectEntity::initWithDictionary(const Dictionary* dictionary) {
    if (!Entity::initWithDictionary(dictionary)) return false;
    if (!readString(dictionary, "id", &uid_)) return refuse("\"id\" is not a string");
    return true;
}

PickingObject* PickingObjectEntity::createdObject() const {
    return dynamic_cast<PickingObject*>(createdObject_.get());
}

void PickingObjectEntity::setCreatedObject(PickingObject* object) {
    createdObject_ = object;
}

void PickingObjectEntity::processParameters(Dictionary*, ChildLayer*) {
    // With an empty id the object keeps the one it has.
    if (PickingObject* object = createdObject(); object && !uid_.empty()) object->overrideId(uid_);
}

} // namespace pello
