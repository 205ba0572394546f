#pragma once
// Runs grid effects one after another on one full-window picture whose caption names the effect
// (ORRERY_DEMO_EFFECT=Name keeps to that one). The grid's capture has the view's format, RGB565
// here, with no alpha: an effect shows the whole window, so each gets the window to itself.
#include "ExtrasDemoSupport.h"

#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/director/CCDirector.h"
#include "orrery/extras/grids/CCActionGrid.h"
#include "orrery/nodes/CCScene.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace ExtrasDemo {
struct Effect {
    const char* name;
    // Made for a window of the given size.
    std::function<Ref<CCActionInterval>(CGSize)> make;
};

inline Ref<CCScene> effectCycle(const std::vector<Effect>& effects, int colour) {
    Ref<CCScene> scene = CCScene::node();
    CGSize win = CCDirector::sharedDirector()->winSize();
    Ref<CCNode> content = CCNode::node();
    content->addChild(panel(win, kPalette[colour][0], kPalette[colour][1], "", 20).get());
    Ref<CCLabelTTF> caption = CCLabelTTF::labelWithString(" ", DemoAssets::kTrueTypeFont, 56);
    if (caption) {
        caption->setPosition({win.width * 0.4f, win.height * 0.5f});
        content->addChild(caption.get());
    }
    scene->addChild(content.get());
    const char* only = std::getenv("ORRERY_DEMO_EFFECT");
    std::vector<Ref<CCFiniteTimeAction>> keep;
    for (const Effect& e : effects) {
        if (only && std::string(only) != e.name) continue;
        std::string name = e.name;
        CCLabelTTF* label = caption.get();
        keep.push_back(CCCallBlock::actionWithBlock([label, name] {
                           if (label) label->setString(name);
                       }).get());
        Ref<CCActionInterval> effect = e.make(win);
        keep.push_back(effect.get());
        keep.push_back(CCDelayTime::actionWithDuration(0.3f).get());
        keep.push_back(effect->reverse().get());
        keep.push_back(CCStopGrid::action().get());
        keep.push_back(CCDelayTime::actionWithDuration(0.3f).get());
    }
    if (keep.empty()) return scene;
    Ref<CCFiniteTimeAction> cycle = keep.front();
    for (size_t k = 1; k < keep.size(); ++k)
        cycle = CCSequence::actionOne(cycle.get(), keep[k].get()).get();
    content->runAction(CCRepeatForever::actionWithAction(static_cast<CCActionInterval*>(cycle.get())).get());
    return scene;
}
} // namespace ExtrasDemo
