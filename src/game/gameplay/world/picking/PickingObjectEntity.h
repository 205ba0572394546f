#pragma once
// An entity that creates a picking object, with the object's unique id from the file ("id").
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/world/level/Entity.h"

namespace pello {

class PickingObjectEntity : public Entity {
  public:
    bool initWithDictionary(const Dictionary* dictionary) override;
    void processParameters(Dictionary* parameters, ChildLayer* layer) override;
    const std::string& uid() const { return uid_; }
    PickingObject* createdObject() const;

    // The common keys and "id"; answers the new "params".
    static Ref<Dictionary> writePickingObjectCommonData(Dictionary* into, const std::string& type,
                                                        CGPoint position, const std::string& name,
                                                        const std::string& uid);
    // Appends a new entity of the object to the array under its layer's name in `layers` and
    // writes its common data; nothing (logged) for an object outside the run's layers.
    static Ref<Dictionary> saveToLayer(const PickingObject* object, Dictionary* layers,
                                       const std::string& type);

  protected:
    void setCreatedObject(PickingObject* object);

  private:
    std::string uid_;
    WeakRef<Object> createdObject_; // not held: its layer holds it
};

} // namespace pello
