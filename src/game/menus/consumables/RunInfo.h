#pragma once
// The last run's distance and coins in a framed strip at the top right of the consumables screen,
// with a short "+N" pop-up of the coin bonus after a run.
#include "game/menus/consumables/FadingCounter.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class RunInfo : public FadingCounter {
  public:
    static Ref<RunInfo> infoWithPosition(CGPoint position, CGPoint anchor, CGSize size);
    void initWithPosition(CGPoint position, CGPoint anchor, CGSize size);

    void refreshStats() override;
    void popupMoney(int amount);

    int numCoinsCollected() const { return numCoinsCollected_; }
    void setNumCoinsCollected(int coins) { numCoinsCollected_ = coins; }
    float distanceTravelled() const { return distanceTravelled_; }
    void setDistanceTravelled(float distance) { distanceTravelled_ = distance; }
    CCLabelTTF* distanceValue() const { return distanceValue_; }
    CCLabelTTF* coinsValue() const { return coinsValue_; }

    static std::string distanceText(float distance);

  protected:
    std::vector<CCLabelTTF*> fadingValues() const override { return {distanceValue_, coinsValue_}; }

  private:
    void createBackground(CGSize size);
    void createStatsInfo(CGSize size);

    CCSprite* armL_ = nullptr;
    CCLabelTTF* distanceValue_ = nullptr;
    CCLabelTTF* coinsValue_ = nullptr;
    int numCoinsCollected_ = 0;
    float distanceTravelled_ = 0;
};

} // namespace pello
