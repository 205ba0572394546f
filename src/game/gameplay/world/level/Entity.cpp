/*
 * Builds level entities from a level file's dictionaries and writes their common keys back.
 * factoryAlloc resolves the class by name and lets it read its dictionary; createInLayer later
 * passes the kept "params" to the subclass's processParameters. A failed read yields no entity, so
 * callers must expect a null result.
 */
#include "game/gameplay/world/level/Entity.h"

#include "foundation/Log.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/gameplay/world/picking/PickingObject.h"
#include "game/shell/Manager.h"

#include <cmath>

namespace pello {

Ref<Entity> Entity::factoryAlloc(const Dictionary* dictionary) {
    if (!dictionary) return nullptr;
    const std::string* type = dictionary->valueForKey("type").string();
    if (!type || !ClassRegistry::shared().hasClass(*type)) {
        logLine("Entity: type \"%s\" names no entity class; skipped", type ? type->c_str() : "");
        return nullptr;
    }
    Ref<Entity> entity = ClassRegistry::shared().create(*type).cast<Entity>();
    if (!entity) {
        logLine("Entity: class \"%s\" is no level entity; skipped", type->c_str());
        return nullptr;
    }
    // Set before the read, so that a refusal logged inside initWithDictionary can name the type.
    entity->type_ = *type;
    if (!entity->initWithDictionary(dictionary)) return nullptr;
    return entity;
}

bool Entity::refuse(const char* why) const {
    logLine(LogLevel::Warning, "Entity: %s \"%s\" refused: %s", type_.empty() ? "entity" : type_.c_str(),
            name_.c_str(), why);
    return false;
}

bool Entity::readString(const Dictionary* dictionary, const char* key, std::string* out) const {
    const Value& value = dictionary->valueForKey(key);
    // A missing key succeeds and leaves *out untouched, so the caller's default stands.
    if (value.isNil()) return true;
    if (!value.string()) return false;
    *out = *value.string();
    return true;
}

bool Entity::readNumber(const Dictionary* parameters, const char* key, bool required, float* out) const {
    // A null dictionary counts as one without the key: fine for an optional number, a failure for
    // a required one.
    const Value& value = parameters ? parameters->valueForKey(key) : Value();
    if (value.isNil()) return !required;
    // NaN and infinity are refused too, before they can spread into positions.
    if (!value.isNumber() || !std::isfinite(value.doubleValue())) return false;
    *out = value.floatValue();
    return true;
}

bool Entity::initWithDictionary(const Dictionary* dictionary) {
    if (!dictionary) return false;
    if (type_.empty()) type_ = dictionary->stringForKey("type");
    const Value& name = dictionary->valueForKey("name");
    if (!name.isNil() && !name.string()) return refuse("\"name\" is not a string");
    name_ = name.string() ? *name.string() : std::string();
    const Value& params = dictionary->valueForKey("params");
    if (!params.isNil() && !params.dictionary()) return refuse("\"params\" is not a dictionary");
    parameters_ = params.dictionary();
    const Value& pos = dictionary->valueForKey("pos");
    // Without "pos" the entity stays at (0, 0), but a "pos" that is present needs both
    // coordinates.
    if (!pos.isNil()) {
        Dictionary* point = pos.dictionary();
        float x = 0, y = 0;
        if (!point || !readNumber(point, "x", true, &x) || !readNumber(point, "y", true, &y))
            return refuse("\"pos\" is not a point {\"x\", \"y\"}");
        position_ = CGPointMake(x * physicsScale, y * physicsScale);
    }
    return true;
}

void Entity::createInLayer(ChildLayer* layer) {
    // This extra reference keeps the dictionary alive through the call, even if parameters_ is
    // replaced meanwhile. It is null when the file had no "params".
    Ref<Dictionary> parameters = parameters_;
    processParameters(parameters.get(), layer);
    // The parameters serve one creation; a second createInLayer would pass null.
    parameters_ = nullptr;
}

void Entity::setValuesToPickingObject(PickingObject* object) const {
    if (!object) return;
    object->setPosition(position_);
    object->setPoName(name_);
}

Ref<Dictionary> Entity::writeEntityCommonData(Dictionary* into, const std::string& type, CGPoint position,
                                              const std::string& name) {
    Ref<Dictionary> params = Dictionary::create();
    // The caller still gets a dictionary to fill, though it belongs to no entity.
    if (!into) return params;
    // Rounded, not cut: a cut turns 0.29f (0.28999...) into 0.28, and each save would move it.
    auto cut = [](float v) { return std::round(double(v) / double(physicsScale) * 100.0) / 100.0; };
    into->set("type", Value(type));
    into->set("name", Value(name));
    into->set("pos",
              Value(Dictionary::create({{"x", Value(cut(position.x))}, {"y", Value(cut(position.y))}})));
    into->set("params", Value(params));
    return params;
}

} // namespace pello
