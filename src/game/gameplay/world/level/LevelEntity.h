#pragma once
// What the run asks of an entity class named by a level file's "type": read the entity's
// dictionary, then create its object in a layer.
class Dictionary;

namespace pello {

class ChildLayer;

class LevelEntity {
  public:
    virtual ~LevelEntity() = default;
    virtual bool initWithDictionary(const ::Dictionary* dictionary) = 0;
    virtual void createInLayer(ChildLayer* layer) = 0;
};

} // namespace pello
