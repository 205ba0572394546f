/*
 * Ties a scene node to a run's id map and does its placement arithmetic. Getting a parent inside a
 * run registers the node under uid_ and remembers that run; losing the parent removes the entry
 * from the remembered run. The map key and uid_ have to agree, so a registered object changes its
 * id through overrideId().
 */
#include "game/gameplay/world/picking/PickingObject.h"
#include "foundation/Log.h"

#include "game/gameplay/RunWorld.h"
#include "game/gameplay/WorldNode.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/shell/utils/DeviceUtils.h"

#include <cmath>

namespace pello {

PickingObject::PickingObject() : uid_(Utils::uniqueID()) {}

PickingObject::~PickingObject() = default;

void PickingObject::calcRectFromSize(CGSize size) {
    rect_ = CGRectMake(-size.width / 2, -size.height / 2, size.width, size.height);
}

RunWorld* PickingObject::owningRun() const {
    for (CCNode* node = parent(); node; node = node->parent())
        if (auto* run = dynamic_cast<RunWorld*>(node)) return run;
    return nullptr;
}

void PickingObject::setParent(CCNode* parent) {
    // With a null parent owningRun() finds nothing, so the entry is removed through the run
    // remembered at registration.
    auto* before = dynamic_cast<RunWorld*>(registeredWith_.get());
    CCNode::setParent(parent);
    if (parent) {
        if (RunWorld* run = owningRun()) {
            run->registerPickingObject(uid_, this);
            registeredWith_ = run->runObject();
        }
    } else if (before) {
        // The run's map holds this node: keep it alive until the call returns.
        Ref<PickingObject> keep(this);
        before->unregisterPickingObject(uid_);
        registeredWith_ = nullptr;
    }
}

void PickingObject::overrideId(const std::string& uid) {
    RunWorld* run = owningRun();
    // Another object may hold this id in the map; then only uid_ changes and that entry stays.
    if (run && run->getPickingObjectWithId(uid_) == this) {
        Ref<PickingObject> keep(this);
        run->unregisterPickingObject(uid_);
        uid_ = uid;
        run->registerPickingObject(uid_, this);
        return;
    }
    uid_ = uid;
}

int PickingObject::layerIndex() const {
    // A layer at z-order 2 with internal index 5 gives 2005; without a layer the internal index
    // stands alone.
    return (layer_ ? layer_->zOrder() : 0) * 1000 + internalLayerIndex();
}

CGPoint PickingObject::worldPos() const {
    CGPoint sum = position();
    // Ancestors contribute only their offsets; their scale and rotation are not applied.
    for (CCNode* node = parent(); node && !dynamic_cast<WorldNode*>(node); node = node->parent()) {
        sum.x += node->position().x;
        sum.y += node->position().y;
    }
    return sum;
}

float PickingObject::worldScale() const {
    for (CCNode* node = parent(); node; node = node->parent())
        if (dynamic_cast<WorldNode*>(node)) return node->scale();
    return 1.0f;
}

void PickingObject::rotateAroundPoint(CGPoint pivot, float degrees) {
    CGPoint world = worldPos();
    // The minus sign makes positive degrees turn clockwise with y up: (10, 0) turned by 90 about
    // the origin lands on (0, -10).
    float radians = -degrees * float(M_PI) / 180.0f;
    float dx = world.x - pivot.x, dy = world.y - pivot.y;
    CGPoint rotated = CGPointMake(pivot.x + dx * std::cos(radians) - dy * std::sin(radians),
                                  pivot.y + dx * std::sin(radians) + dy * std::cos(radians));
    CGPoint p = position();
    userSetPos(CGPointMake(p.x + rotated.x - world.x, p.y + rotated.y - world.y));
}

Ref<Array> PickingObject::positionPair() const {
    CGPoint p = position();
    return Array::create({Value(double(p.x)), Value(double(p.y))});
}

void PickingObject::setPositionPair(const Array* pair) {
    if (!pair || pair->count() != 2 || !pair->at(0).isNumber() || !pair->at(1).isNumber()) {
        logLine("PickingObject: \"%s\": a position pair needs two numbers; position kept", uid().c_str());
        return;
    }
    setPosition(CGPointMake(pair->at(0).floatValue(), pair->at(1).floatValue()));
}

} // namespace pello
