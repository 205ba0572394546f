#pragma once
// Actions that take no time: they do their whole work when started and are done at their first
// step. Inside a sequence they mark points in time; a delay followed by a callback is the usual
// way to call back once, later.
#include "orrery/actions/CCAction.h"
#include "orrery/support/ccSelector.h"

#include <functional>

class CCNode;

class CCActionInstant : public CCFiniteTimeAction {
  public:
    CCActionInstant() = default;
    Ref<Object> copy() const override;
    bool isDone() const override;
    void step(float dt) override;
    void update(float t) override;
    // A copy, released when the current event ends.
    Ref<CCFiniteTimeAction> reverse() const override;
};

class CCShow : public CCActionInstant {
  public:
    static Ref<CCShow> action();
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    Ref<CCFiniteTimeAction> reverse() const override;
};

class CCHide : public CCActionInstant {
  public:
    static Ref<CCHide> action();
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    Ref<CCFiniteTimeAction> reverse() const override;
};

class CCToggleVisibility : public CCActionInstant {
  public:
    static Ref<CCToggleVisibility> action();
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
};

// What the flip actions need of their target (a sprite).
class CCFlipProtocol {
  public:
    virtual ~CCFlipProtocol() = default;
    virtual void setFlipX(bool flip) = 0;
    virtual void setFlipY(bool flip) = 0;
};

class CCFlipX : public CCActionInstant {
  public:
    static Ref<CCFlipX> actionWithFlipX(bool flip);
    explicit CCFlipX(bool flip) : flipX_(flip) {}
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    Ref<CCFiniteTimeAction> reverse() const override;

  private:
    bool flipX_;
};

class CCFlipY : public CCActionInstant {
  public:
    static Ref<CCFlipY> actionWithFlipY(bool flip);
    explicit CCFlipY(bool flip) : flipY_(flip) {}
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    Ref<CCFiniteTimeAction> reverse() const override;

  private:
    bool flipY_;
};

class CCPlace : public CCActionInstant {
  public:
    static Ref<CCPlace> actionWithPosition(CGPoint position);
    explicit CCPlace(CGPoint position) : position_(position) {}
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;

  private:
    CGPoint position_;
};

// Calls an operation of a callback target, which the action holds. Without a callback target
// nothing is called. Make the operation with CC_SELECTOR(target, Class::method).
class CCCallFunc : public CCActionInstant {
  public:
    static Ref<CCCallFunc> actionWithTarget(Object* target, const VoidSelector& selector);
    CCCallFunc(Object* target, const VoidSelector& selector);
    ~CCCallFunc() override;

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    virtual void execute();
    std::string description() const override;

    Object* targetCallback() const { return targetCallback_.get(); }
    void setTargetCallback(Object* target);
    const std::string& selectorName() const { return selectorName_; }

  protected:
    CCCallFunc(Object* target, std::string selectorName);

    Ref<Object> targetCallback_;
    std::string selectorName_;

  private:
    VoidSelector selector_;
};

// Calls the operation with the node the action runs on.
class CCCallFuncN : public CCCallFunc {
  public:
    static Ref<CCCallFuncN> actionWithTarget(Object* target, const Selector<CCNode*>& selector);
    CCCallFuncN(Object* target, const Selector<CCNode*>& selector);
    Ref<Object> copy() const override;
    void execute() override;

  private:
    Selector<CCNode*> selector_;
};

// Calls the operation with the node and a data pointer (not held).
class CCCallFuncND : public CCCallFunc {
  public:
    static Ref<CCCallFuncND> actionWithTarget(Object* target, const NodeDataSelector& selector, void* data);
    CCCallFuncND(Object* target, const NodeDataSelector& selector, void* data);
    Ref<Object> copy() const override;
    void execute() override;

    const NodeDataSelector& callbackMethod() const { return callbackMethod_; }
    void setCallbackMethod(const NodeDataSelector& method) { callbackMethod_ = method; }

  private:
    NodeDataSelector callbackMethod_;
    void* data_;
};

// Calls the operation with an object that the action holds.
class CCCallFuncO : public CCCallFunc {
  public:
    static Ref<CCCallFuncO> actionWithTarget(Object* target, const ObjectSelector& selector, Object* object);
    CCCallFuncO(Object* target, const ObjectSelector& selector, Object* object);
    Ref<Object> copy() const override;
    void execute() override;

    Object* object() const { return object_.get(); }
    void setObject(Object* object) { object_ = object; }

  private:
    ObjectSelector selector_;
    Ref<Object> object_;
};

// Calls a closure, its own copy.
class CCCallBlock : public CCActionInstant {
  public:
    static Ref<CCCallBlock> actionWithBlock(std::function<void()> block);
    explicit CCCallBlock(std::function<void()> block) : block_(std::move(block)) {}
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void execute();

  private:
    std::function<void()> block_;
};

// Calls a closure with the node the action runs on.
class CCCallBlockN : public CCActionInstant {
  public:
    static Ref<CCCallBlockN> actionWithBlock(std::function<void(CCNode*)> block);
    explicit CCCallBlockN(std::function<void(CCNode*)> block) : block_(std::move(block)) {}
    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void execute();

  private:
    std::function<void(CCNode*)> block_;
};

// A closure that can stand where a callback target and operation are expected: the target is
// the block object, the operation ccCallbackBlock or ccCallbackBlockWithSender.
class CCBlockObject : public Object {
  public:
    static Ref<CCBlockObject> blockWithSender(std::function<void(Object*)> block);
    static Ref<CCBlockObject> block(std::function<void()> block);
    CCBlockObject() = default;
    void ccCallbackBlock() const;
    void ccCallbackBlockWithSender(Object* sender) const;

  private:
    std::function<void()> plain_;
    std::function<void(Object*)> withSender_;
};
