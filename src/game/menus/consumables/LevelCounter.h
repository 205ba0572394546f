#pragma once
// The clone number and the player's level in two small frames at the top left of the
// consumables screen; the numbers fade in whenever the panel enters or refreshes.
#include "game/menus/consumables/FadingCounter.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class LevelCounter : public FadingCounter {
  public:
    static Ref<LevelCounter> counterWithPosition(CGPoint position, CGPoint anchor, CGSize size);
    void initWithPosition(CGPoint position, CGPoint anchor, CGSize size);

    void refreshStats() override;

    CCLabelTTF* levelValue() const { return levelValue_; }
    CCLabelTTF* cloneValue() const { return cloneValue_; }

  protected:
    std::vector<CCLabelTTF*> fadingValues() const override { return {cloneValue_, levelValue_}; }

  private:
    void createBackground(CGSize size);
    void createStatsInfo(CGSize size);

    CCSprite* backgroundR_ = nullptr;
    CCSprite* backgroundL_ = nullptr;
    CCLabelTTF* levelValue_ = nullptr;
    CCLabelTTF* cloneValue_ = nullptr;
};

} // namespace pello
