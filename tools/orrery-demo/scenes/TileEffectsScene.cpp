// The twelve tile effects, one after another on one picture.
#include "ExtrasEffectCycle.h"

#include "orrery/extras/grids/CCActionTiledGrid.h"

// Builds a table of named factories, one for each tile action, and hands it to
// ExtrasDemo::effectCycle, whose scene it returns. No action exists until its lambda is called.
// The lambdas copy the grid and the wrap helper, so they stay valid after this function has
// returned.
Ref<CCScene> makeTileEffectsScene() {
    using ExtrasDemo::Effect;
    const ccGridSize grid = ccg(16, 12);
    // Each factory makes a different action class; this turns the result into the one Ref type
    // that all the table's lambdas return.
    auto wrap = [](auto made) { return Ref<CCActionInterval>(made.get()); };
    // SplitRows and SplitCols take a count, 9, where the others take the grid.
    const std::vector<Effect> effects = {
        {"ShakyTiles3D", [=](CGSize) { return wrap(CCShakyTiles3D::actionWithRange(5, false, grid, 2)); }},
        {"ShatteredTiles3D",
         [=](CGSize) { return wrap(CCShatteredTiles3D::actionWithRange(12, false, grid, 2)); }},
        {"ShuffleTiles", [=](CGSize) { return wrap(CCShuffleTiles::actionWithSeed(25, grid, 2)); }},
        {"FadeOutTRTiles", [=](CGSize) { return wrap(CCFadeOutTRTiles::actionWithSize(grid, 2)); }},
        {"FadeOutBLTiles", [=](CGSize) { return wrap(CCFadeOutBLTiles::actionWithSize(grid, 2)); }},
        {"FadeOutUpTiles", [=](CGSize) { return wrap(CCFadeOutUpTiles::actionWithSize(grid, 2)); }},
        {"FadeOutDownTiles", [=](CGSize) { return wrap(CCFadeOutDownTiles::actionWithSize(grid, 2)); }},
        {"TurnOffTiles", [=](CGSize) { return wrap(CCTurnOffTiles::actionWithSeed(25, grid, 2)); }},
        {"WavesTiles3D", [=](CGSize) { return wrap(CCWavesTiles3D::actionWithWaves(4, 120, grid, 2)); }},
        {"JumpTiles3D", [=](CGSize) { return wrap(CCJumpTiles3D::actionWithJumps(2, 60, grid, 2)); }},
        {"SplitRows", [=](CGSize) { return wrap(CCSplitRows::actionWithRows(9, 2)); }},
        {"SplitCols", [=](CGSize) { return wrap(CCSplitCols::actionWithCols(9, 2)); }},
    };
    return ExtrasDemo::effectCycle(effects, 3);
}
