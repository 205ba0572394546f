#pragma once
// An entity whose picking object carries a physics object. Parameters with "mounts" are kept,
// with the object, until the level has loaded.
#include "game/gameplay/world/picking/PickingObjectEntity.h"

namespace pello {

class PhysicsBodyPickingObjectEntity : public PickingObjectEntity {
  public:
    ~PhysicsBodyPickingObjectEntity() override;
    bool initWithDictionary(const Dictionary* dictionary) override;
    void processParameters(Dictionary* parameters, ChildLayer* layer) override;
    void entityCreationComplete() override;
    Dictionary* savedParameters() const { return savedParameters_.get(); }
    static Ref<Dictionary> savePhysicsBodyPickingObject(const PickingObject* object, Dictionary* layers,
                                                        const std::string& type) {
        return saveToLayer(object, layers, type);
    }

  protected:
    // The object's class from "gameObjectType", or the fallback when missing or naming no class.
    std::string gameObjectClass(const Dictionary* parameters, const std::string& fallback) const;
    // Places the made picking object in its layer and registers its object with the run.
    void finishCreation(PickingObject* object, ChildLayer* layer, Dictionary* parameters);

  private:
    Ref<Dictionary> savedParameters_;
    Ref<Object> createdBodyObject_;
};

} // namespace pello
