/*
 * Turns a level entry into a track display and writes one back. After the entry is checked,
 * processParameters builds the display around the shared difficulty track, applies the entry's
 * values and name, and adds it to its layer. Saving starts from the dictionary that saveToLayer
 * answers and adds the display's own keys.
 */
#include "game/gameplay/world/picking/AnimationTrackPickingObjectEntity.h"

#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/picking/AnimationTrackPickingObject.h"
#include "game/shell/data/GlobalVariables.h"

namespace pello {

bool AnimationTrackPickingObjectEntity::initWithDictionary(const Dictionary* dictionary) {
    if (!PickingObjectEntity::initWithDictionary(dictionary)) return false;
    std::string ignored;
    // The value read is thrown away: this checks its type, and processParameters reads the name
    // again.
    if (parameters() && !readString(parameters(), "trackName", &ignored))
        return refuse("\"trackName\" is not a string");
    return true;
}

void AnimationTrackPickingObjectEntity::processParameters(Dictionary* parameters, ChildLayer* layer) {
    Ref<AnimationTrackPickingObject> object = AnimationTrackPickingObject::pickingObjectWithTrack(
        GlobalVariables::sharedGlobalVariables()->difficulty(), layer);
    setCreatedObject(object.get());
    PickingObjectEntity::processParameters(parameters, layer);
    setValuesToPickingObject(object.get());
    if (parameters && parameters->contains("trackName"))
        object->setTrackName(parameters->stringForKey("trackName"));
    object->registerForNotifications();
    if (layer) layer->addChild(object.get(), 1);
}

void AnimationTrackPickingObjectEntity::saveTrack(const AnimationTrackPickingObject* object,
                                                  Dictionary* layers) {
    Ref<Dictionary> params = saveToLayer(object, layers, "AnimationTrackPickingObjectEntity");
    if (!params) return;
    params->set("gameObjectType", Value("AnimationTrackPickingObject"));
    // An empty name is left out; on loading, an entry without the key keeps the object's default,
    // "difficulty".
    if (!object->trackName().empty()) params->set("trackName", Value(object->trackName()));
}

} // namespace pello
