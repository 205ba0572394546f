#pragma once
// One entity of a level file's "Layers": the class named by its "type" reads its dictionary and
// then creates its object in a layer of the run. "pos" is in physics-scaled pixels, "params" holds
// the class's own keys.
#include "foundation/Geometry.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Object.h"
#include "game/gameplay/world/level/LevelEntity.h"

#include <string>

namespace pello {

class PickingObject;

class Entity : public Object, public LevelEntity {
  public:
    // A new entity of the class named by "type", read from the dictionary; nothing (logged) for an
    // unknown class or a dictionary it refuses.
    static Ref<Entity> factoryAlloc(const Dictionary* dictionary);

    bool initWithDictionary(const Dictionary* dictionary) override;
    void createInLayer(ChildLayer* layer) override;
    virtual void processParameters(Dictionary* parameters, ChildLayer* layer) = 0;
    virtual void entityCreationComplete() {}
    void setValuesToPickingObject(PickingObject* object) const;
    bool step() { return false; }

    const std::string& name() const { return name_; }
    CGPoint position() const { return position_; }
    Dictionary* parameters() const { return parameters_.get(); }

    // The editor's writing of the common keys; answers the new "params". The position is written
    // in the file's unit (divided by physicsScale), so that reading it back gives the same place.
    static Ref<Dictionary> writeEntityCommonData(Dictionary* into, const std::string& type, CGPoint position,
                                                 const std::string& name);

  protected:
    // A log line that names the entity and why it was refused; answers NO.
    bool refuse(const char* why) const;
    // The number under key of `parameters`: refused when present and not a number, or missing and
    // required.
    bool readNumber(const Dictionary* parameters, const char* key, bool required, float* out) const;
    bool readString(const Dictionary* dictionary, const char* key, std::string* out) const;
    std::string type_;

  private:
    std::string name_;
    Ref<Dictionary> parameters_;
    CGPoint position_ = CGPointZero;
};

} // namespace pello
