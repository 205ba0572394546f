// The nine vertex effects and the page curl, one after another on one picture.
#include "ExtrasEffectCycle.h"

#include "orrery/extras/grids/CCActionGrid3D.h"

Ref<CCScene> makeGridEffectsScene() {
    using ExtrasDemo::Effect;
    // Shared by most of the effects and copied into their makers, which therefore do not depend on
    // this local.
    const ccGridSize grid = ccg(32, 24);
    // The window size is known only when effectCycle calls a maker, so the effects with a centre
    // work it out from the size they are given.
    auto centre = [](CGSize w) { return CGPoint{w.width / 2, w.height / 2}; };
    // The list order is the playing order. Each name is both the caption and the text
    // ORRERY_DEMO_EFFECT has to match exactly.
    const std::vector<Effect> effects = {
        {"Waves3D",
         [=](CGSize) { return Ref<CCActionInterval>(CCWaves3D::actionWithWaves(4, 30, grid, 2).get()); }},
        {"FlipX3D", [=](CGSize) { return Ref<CCActionInterval>(CCFlipX3D::actionWithDuration(2).get()); }},
        {"FlipY3D", [=](CGSize) { return Ref<CCActionInterval>(CCFlipY3D::actionWithDuration(2).get()); }},
        {"Lens3D",
         [=](CGSize w) {
             return Ref<CCActionInterval>(CCLens3D::actionWithPosition(centre(w), 240, grid, 2).get());
         }},
        {"Ripple3D",
         [=](CGSize w) {
             return Ref<CCActionInterval>(
                 CCRipple3D::actionWithPosition(centre(w), 400, 4, 120, grid, 2).get());
         }},
        {"Shaky3D",
         [=](CGSize) { return Ref<CCActionInterval>(CCShaky3D::actionWithRange(5, false, grid, 2).get()); }},
        {"Liquid",
         [=](CGSize) {
             // A coarser grid, 16 x 12 = 192 cells against the shared grid's 768.
             return Ref<CCActionInterval>(CCLiquid::actionWithWaves(4, 20, ccg(16, 12), 2).get());
         }},
        {"Waves",
         [=](CGSize) {
             return Ref<CCActionInterval>(CCWaves::actionWithWaves(4, 20, true, true, ccg(16, 12), 2).get());
         }},
        {"Twirl",
         [=](CGSize w) {
             return Ref<CCActionInterval>(CCTwirl::actionWithPosition(centre(w), 1, 2.5f, grid, 2).get());
         }},
        {"PageTurn3D",
         [=](CGSize) { return Ref<CCActionInterval>(CCPageTurn3D::actionWithSize(ccg(16, 12), 2).get()); }},
    };
    // effectCycle uses the colour as a palette index without wrapping it, so it must stay between
    // 0 and 5. It calls the makers before it returns, so the local list need not outlive this
    // call.
    return ExtrasDemo::effectCycle(effects, 0);
}
