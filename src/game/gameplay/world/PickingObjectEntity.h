#pragma once
// An entity that creates a picking object, with the object's unique id from the file ("id").
#include "foundation/WeakRef.h"
#include "game/gameplay/world/Entity.h"

namespace pello {

class PickingObjectEntity : public Entity {
  public:
    bool initWithDictionary(const Dictionary* dictionary) override;
    void processParameters(Dictionary* parameters, ChildLayer* layer) override;
    const std::string& uid() const { return uid_; }
    PickingObject* createdObject() const;

  protected:
    void setCreatedObject(PickingObject* object);

  private:
    std::string uid_;
    WeakRef<Object> createdObject_; // not held: its layer holds it
};

} // namespace pello
