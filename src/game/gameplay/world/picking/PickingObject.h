#pragma once
// A scene node that wraps an object placed by the level file: its identity (a unique id, a name,
// its layer) and its placement (position, angle, rectangle). It is found by id through the run
// exactly while it is in a run's scene. The editor fields (dragging, selection, groups) of the
// level editor these objects come from are not part of the game.
#include "foundation/Geometry.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/WeakRef.h"
#include "orrery/nodes/CCNode.h"

#include <string>

namespace pello {

class ChildLayer;
class RunWorld;

class PickingObject : public CCNode {
  public:
    PickingObject();
    ~PickingObject() override;

    virtual void initInLayer(ChildLayer* layer) { layer_ = layer; }
    virtual int internalLayerIndex() const { return 0; }
    virtual void registerForNotifications() {}
    virtual void unregisterForNotifications() {}
    virtual bool createsBox2dShapes() const { return false; }
    // The rectangle of that size centred on the node's origin.
    virtual void calcRectFromSize(CGSize size);
    virtual void setRectAngle(float degrees) { rectAngle_ = degrees; }

    void setParent(CCNode* parent) override;
    // The nearest ancestor that is a run, or nothing.
    RunWorld* owningRun() const;
    void overrideId(const std::string& uid);
    int layerIndex() const;
    // The position summed over the ancestors up to, not including, the world node.
    CGPoint worldPos() const;
    CGPoint worldCenterOfMass() const { return worldPos(); }
    float worldScale() const;
    void rotateAroundPoint(CGPoint pivot, float degrees);
    void userSetPos(CGPoint position) { setPosition(position); }
    void userSetRectAngle(float degrees) { setRectAngle(degrees); }
    CCNode* getMountNode() const { return nullptr; }

    const std::string& poName() const { return name_; }
    void setPoName(const std::string& name) { name_ = name; }
    const std::string& uid() const { return uid_; }
    ChildLayer* layer() const { return layer_; }
    CGRect rect() const { return rect_; }
    void setRect(CGRect rect) { rect_ = rect; }
    float rectAngle() const { return rectAngle_; }
    bool selected() const { return false; }
    CGPoint tranformationScale() const { return scale_; }
    void setTranformationScale(CGPoint scale) { scale_ = scale; }
    // The position as a pair of numbers [x, y]; a pair that is not two numbers is ignored (logged).
    Ref<Array> positionPair() const;
    void setPositionPair(const Array* pair);
    // The level editor's writing: appends this object's entity to the array under its layer's
    // name in `layers`. Objects that no level file can describe write nothing.
    virtual void saveToLayersDictionary(Dictionary* layers) const {}

  private:
    std::string name_;
    CGRect rect_ = CGRectZero;
    float rectAngle_ = 0;
    std::string uid_;
    ChildLayer* layer_ = nullptr; // not held: the layer holds this node
    CGPoint scale_ = CGPointMake(1, 1);
    WeakRef<Object> registeredWith_; // the run that knows this object by its id
};

} // namespace pello
