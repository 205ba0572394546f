#pragma once
// A fresh scheduler and action manager for each test, an autorelease pool drained after every
// frame as the run loop does, and nodes that record what happens to them.
#include "foundation/objects/AutoreleasePool.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/nodes/CCNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pool_ = std::make_unique<AutoreleasePool>();
        CCActionManager::sharedManager();
    }
    void TearDown() override {
        pool_.reset();
        CCActionManager::purgeSharedManager();
        CCScheduler::purgeSharedScheduler();
    }
    // One frame of the director: the scheduler's tick, then the end of the event.
    void frame(float dt) {
        CCScheduler::sharedScheduler()->tick(dt);
        pool_->drain();
    }
    CCScheduler* scheduler() { return CCScheduler::sharedScheduler(); }
    CCActionManager* actionManager() { return CCActionManager::sharedManager(); }

    std::unique_ptr<AutoreleasePool> pool_;
};

// A node that writes its name and what happened into a shared log.
class ProbeNode : public CCNode {
  public:
    ProbeNode(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    ~ProbeNode() override {
        if (destroyed_) *destroyed_ = true;
    }
    void update(float dt) override { record("update", dt); }
    void tick(float dt) { record("tick", dt); }
    void tock(float dt) { record("tock", dt); }
    void draw() override { log_->push_back(name_ + ".draw"); }
    void onEnter() override {
        log_->push_back(name_ + ".onEnter");
        CCNode::onEnter();
    }
    void onExit() override {
        log_->push_back(name_ + ".onExit");
        CCNode::onExit();
    }
    void cleanup() override {
        log_->push_back(name_ + ".cleanup");
        CCNode::cleanup();
    }

    std::vector<float> dts;
    bool* destroyed_ = nullptr;

  private:
    void record(const char* what, float dt) {
        log_->push_back(name_ + "." + what);
        dts.push_back(dt);
    }
    std::vector<std::string>* log_;
    std::string name_;
};

inline Ref<ProbeNode> makeProbe(std::vector<std::string>* log, const std::string& name) {
    return makeRef<ProbeNode>(log, name);
}

#include "orrery/actions/CCActionInterval.h"
#include "orrery/nodes/CCRGBAProtocol.h"
#include "orrery/support/ccUtils.h"

#include <cstdio>
#include <functional>

inline std::string formatProgress(float t) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", t);
    return text;
}

// An interval action that logs its start, updates and stop, and can act during an update.
class ProbeAction : public CCActionInterval {
  public:
    ProbeAction(float duration, std::vector<std::string>* log, std::string name)
        : CCActionInterval(duration), log_(log), name_(std::move(name)) {}
    ~ProbeAction() override {
        if (destroyed) *destroyed = true;
    }
    void startWithTarget(Object* target) override {
        log_->push_back(name_ + ".start");
        CCActionInterval::startWithTarget(target);
    }
    void update(float t) override {
        log_->push_back(name_ + ".update(" + formatProgress(t) + ")");
        values.push_back(t);
        if (onUpdate) onUpdate(t);
    }
    void stop() override {
        log_->push_back(name_ + ".stop");
        CCActionInterval::stop();
    }
    Ref<Object> copy() const override { return makeRef<ProbeAction>(duration_, log_, name_); }
    Ref<CCFiniteTimeAction> reverse() const override {
        return ccAutoreleased(
            Ref<CCFiniteTimeAction>(makeRef<ProbeAction>(duration_, log_, name_ + "'").get()));
    }

    std::vector<float> values;
    std::function<void(float)> onUpdate;
    bool* destroyed = nullptr;

  private:
    std::vector<std::string>* log_;
    std::string name_;
};

// A node with colour and opacity, as sprites have.
class ColorNode : public CCNode, public CCRGBAProtocol {
  public:
    ccColor3B color() const override { return color_; }
    void setColor(ccColor3B color) override { color_ = color; }
    GLubyte opacity() const override { return opacity_; }
    void setOpacity(GLubyte opacity) override { opacity_ = opacity; }

  private:
    ccColor3B color_{255, 255, 255};
    GLubyte opacity_ = 255;
};
