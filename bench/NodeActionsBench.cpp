// The engine core's per-frame costs: visiting a tree of 10,000 nodes whose transforms all changed,
// stepping 10,000 running actions, and the scheduler's tick with 10,000 update targets. Each
// benchmark also counts the heap allocations made per frame, which must be 0 in the steady state.
#include "foundation/objects/AutoreleasePool.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionManager.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/nodes/CCNode.h"
#include "platform/window/GLSurface.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

using AllocationCounter::allocations;

namespace {
// Sets the number of actions and of update targets. The tree's size is fixed by the loops in
// makeTree() and does not follow it.
constexpr int kCount = 10000;
constexpr float kFrame = 1.0f / 60;

// A current ES 1.1 context for the drawing walk, made once.
bool ensureContext() {
    // Static, so the surface and its current context last for the whole program. Once a surface
    // exists, later calls return the remembered result, even a failed one; if the surface itself
    // could not be made, the next call tries again.
    static std::unique_ptr<GLSurface> surface;
    static bool ready = false;
    if (surface) return ready;
    std::string error;
    surface = GLSurface::createHeadless(64, 64, &error);
    if (!surface) {
        std::fprintf(stderr, "no headless GL context: %s\n", error.c_str());
        return false;
    }
    void* context = surface->createContext(nullptr);
    ready = context && surface->makeCurrent(context);
    return ready;
}

// Keeps actions and targets of one benchmark from being stepped in the next. The last call builds
// a new action manager at once, so that its creation and its registration with the new scheduler
// fall outside the measured loops.
void resetEngine() {
    CCActionManager::purgeSharedManager();
    CCScheduler::purgeSharedScheduler();
    CCActionManager::sharedManager();
}

// 100 branches of 99 leaves under one root: 10,000 nodes with geometry of every kind.
Ref<CCNode> makeTree(std::vector<CCNode*>& all) {
    // The caller must hold the returned root while it uses all, which only borrows the nodes. The
    // root, 100 branches and 9,900 leaves make 10,001 entries, each parent ahead of its children.
    Ref<CCNode> root = makeRef<CCNode>();
    all.push_back(root.get());
    for (int i = 0; i < 100; ++i) {
        Ref<CCNode> branch = makeRef<CCNode>();
        branch->setContentSize(CGSize{40, 40});
        branch->setAnchorPoint(CGPoint{0.5f, 0.5f});
        branch->setPosition(CGPoint{float(i % 10) * 50, float(i / 10) * 50});
        // Orders cycle through -1, 0 and 1 here and through -2 to 2 for the leaves, so the drawing
        // order differs from the order of adding, and some children come before their parent and
        // some after.
        root->addChild(branch.get(), i % 3 - 1);
        all.push_back(branch.get());
        for (int j = 0; j < 99; ++j) {
            Ref<CCNode> leaf = makeRef<CCNode>();
            leaf->setContentSize(CGSize{8, 8});
            leaf->setAnchorPoint(CGPoint{0.5f, 0.5f});
            leaf->setPosition(CGPoint{float(j), float(j % 7)});
            // Scales of 0.5, 0.75, 1 and 1.25 in turn; with the centred anchor and the rotation
            // from dirtyAll(), a leaf's transform needs its full calculation.
            leaf->setScale(0.5f + float(j % 4) * 0.25f);
            branch->addChild(leaf.get(), j % 5 - 2);
            all.push_back(leaf.get());
        }
    }
    return root;
}

// Touches every node, not just the root, so that no local transform can be reused. Callers pass a
// new angle each time, so each call is a real change.
void dirtyAll(std::vector<CCNode*>& all, float angle) {
    for (CCNode* node : all)
        node->setRotation(angle);
}

void BM_VisitDirtyTree(benchmark::State& state) {
    if (!ensureContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    resetEngine();
    std::vector<CCNode*> all;
    Ref<CCNode> root = makeTree(all);
    float angle = 0;
    // The first walk is left out of the count, as it may do work that later walks do not repeat,
    // such as sorting the children.
    root->visit();
    long before = allocations.load();
    for (auto _ : state) {
        dirtyAll(all, angle += 1);
        root->visit();
    }
    state.counters["allocs/frame"] = double(allocations.load() - before) / double(state.iterations());
    state.counters["nodes"] = double(all.size());
}
BENCHMARK(BM_VisitDirtyTree)->Unit(benchmark::kMillisecond);

// The same walk's transform work without GL: every node's node-to-parent and world transform.
void BM_DirtyTransformsNoGL(benchmark::State& state) {
    // No ensureContext() here, so this one also runs where no GL context can be had.
    resetEngine();
    std::vector<CCNode*> all;
    Ref<CCNode> root = makeTree(all);
    float angle = 0;
    long before = allocations.load();
    for (auto _ : state) {
        dirtyAll(all, angle += 1);
        for (CCNode* node : all)
            benchmark::DoNotOptimize(node->nodeToParentTransform());
    }
    state.counters["allocs/frame"] = double(allocations.load() - before) / double(state.iterations());
}
BENCHMARK(BM_DirtyTransformsNoGL)->Unit(benchmark::kMillisecond);

// 10,000 nodes, each with one running action of a mix of kinds, stepped by the manager.
void BM_StepActions(benchmark::State& state) {
    resetEngine();
    AutoreleasePool pool;
    std::vector<Ref<CCNode>> nodes;
    for (int i = 0; i < kCount; ++i) {
        Ref<CCNode> node = makeRef<CCNode>();
        // These nodes belong to no scene, so they are entered by hand: a node that is not running
        // would have its actions paused, and the manager would step nothing.
        node->onEnter();
        Ref<CCActionInterval> action;
        switch (i % 4) {
        case 0:
            action = CCRotateBy::actionWithDuration(2, 360).get();
            break;
        case 1:
            action = CCMoveBy::actionWithDuration(1.5f, CGPoint{10, 5}).get();
            break;
        case 2:
            // With a rate of 2 the eased progress is the square of the time: 0.25 at the halfway
            // point.
            action = CCEaseIn::actionWithAction(CCScaleTo::actionWithDuration(1, 2).get(), 2).get();
            break;
        default:
            // Half a second out and half a second back, so each round ends where it began.
            action = CCSequence::actionOne(CCMoveBy::actionWithDuration(0.5f, CGPoint{1, 0}).get(),
                                           CCMoveBy::actionWithDuration(0.5f, CGPoint{-1, 0}).get())
                         .get();
        }
        // Repeating forever keeps all 10,000 actions alive, so the load stays the same for any
        // number of iterations.
        node->runAction(CCRepeatForever::actionWithAction(action.get()).get());
        nodes.push_back(node);
    }
    // Releases the temporaries left by the action factories now, not during or after the
    // measurement. The extra update() then takes each action past its first step before counting
    // starts.
    pool.drain();
    CCActionManager* manager = CCActionManager::sharedManager();
    manager->update(kFrame);
    long before = allocations.load();
    for (auto _ : state)
        manager->update(kFrame);
    state.counters["allocs/frame"] = double(allocations.load() - before) / double(state.iterations());
    // The shared manager outlives this function; without this it would keep the actions and their
    // targets.
    for (auto& node : nodes)
        node->cleanup();
}
BENCHMARK(BM_StepActions)->Unit(benchmark::kMillisecond);

// Scheduled without a callback, so the scheduler calls its update(float) by name; the sum gives
// each call a visible effect.
class Counter : public Object {
  public:
    void update(float dt) { total += dt; }
    float total = 0;
};

// The scheduler's tick with 10,000 update targets (the action manager among them, idle).
void BM_SchedulerTick(benchmark::State& state) {
    resetEngine();
    std::vector<Ref<Counter>> targets;
    CCScheduler* scheduler = CCScheduler::sharedScheduler();
    for (int i = 0; i < kCount; ++i) {
        targets.push_back(makeRef<Counter>());
        scheduler->scheduleUpdateForTarget(targets.back().get(), i % 3 - 1, false);
    }
    scheduler->tick(kFrame);
    long before = allocations.load();
    for (auto _ : state)
        scheduler->tick(kFrame);
    state.counters["allocs/frame"] = double(allocations.load() - before) / double(state.iterations());
    // Must run before targets releases the counters. It drops the action manager's registration
    // too, which resetEngine() restores for the next benchmark.
    scheduler->unscheduleAllSelectors();
}
BENCHMARK(BM_SchedulerTick)->Unit(benchmark::kMicrosecond);
} // namespace
