/*
 * Carries an object's id from the level dictionary to the object and back. Loading reads "id" into
 * uid_, and processParameters() later hands it to the created object, so setCreatedObject() has to
 * come first. Saving appends a dictionary to the layer's array and returns its "params" for the
 * caller to fill.
 */
#include "game/gameplay/world/picking/PickingObjectEntity.h"
#include "foundation/Log.h"
#include "game/gameplay/world/level/ChildLayer.h"

#include "game/gameplay/world/picking/PickingObject.h"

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
    // With an empty id the object keeps the unique one its constructor gave it.
    if (PickingObject* object = createdObject(); object && !uid_.empty()) object->overrideId(uid_);
}

Ref<Dictionary> PickingObjectEntity::writePickingObjectCommonData(Dictionary* into, const std::string& type,
                                                                  CGPoint position, const std::string& name,
                                                                  const std::string& uid) {
    Ref<Dictionary> params = writeEntityCommonData(into, type, position, name);
    if (into) into->set("id", Value(uid));
    return params;
}

Ref<Dictionary> PickingObjectEntity::saveToLayer(const PickingObject* object, Dictionary* layers,
                                                 const std::string& type) {
    if (!object || !layers) return nullptr;
    ChildLayer* layer = object->layer();
    if (!layer || layer->name().empty()) {
        logLine("Entity: \"%s\" is in no named layer; not written", object->uid().c_str());
        return nullptr;
    }
    Ref<Array> list;
    // Objects of one layer share one array, so it is created only for the first of them.
    if (Array* existing = layers->arrayForKey(layer->name()))
        list = existing;
    else {
        list = Array::create();
        layers->set(layer->name(), Value(list));
    }
    Ref<Dictionary> entity = Dictionary::create();
    // The entity joins the list before its keys are written, so list and writer must share the
    // same dictionary.
    list->add(Value(entity));
    return writePickingObjectCommonData(entity.get(), type, object->position(), object->poName(),
                                        object->uid());
}

} // namespace pello
