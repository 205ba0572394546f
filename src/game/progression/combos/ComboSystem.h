#pragma once
// The run's combo: every award (a perfect landing, a bullseye, a rewarded roll) pays its coins to
// the runner, is announced to missions and achievements, and opens or extends a streak that stays
// open for "comboDuration" seconds after its last award. Every award of a streak after its first
// gets the flat "comboBonus"; the first award shows a feedback label, the later ones the streak's
// combo label. One combo system per run, made by the run's game layer (GameServices::comboSystem).
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Object.h"
#include "game/progression/combos/ComboLabel.h"
#include "game/progression/combos/FeedbackLabel.h"
#include "game/shell/interfaces/ComboSystemInterface.h"

#include <string>

namespace pello {

class RunWorld;

class ComboSystem : public Object, public ComboSystemInterface {
  public:
    static constexpr const char* kRewardTrack = "perfectLandingReward";
    static constexpr const char* kBonusTrack = "comboBonus";
    static constexpr const char* kDurationTrack = "comboDuration";

    ComboSystem();
    ~ComboSystem() override;

    void startActivity() override { stopped_ = false; }
    void stopActivity() override;
    void receivedAwardBonusWithFormat(const std::string& format) override;
    int getStreak() const override { return comboMode_ ? currComboLevel_ : 0; }
    // The streak's window ran out (a one-shot scheduler timer).
    void finishedCombo(float elapsed);

    // The steps of an award.
    void updateComboValues();
    void initCombo();
    int coinsToAward();
    int applySkill(int reward) const;
    void giveUserFeedback(const std::string& format, int coins);
    void initTimer();
    void stopTimer();

    int comboBonus() const { return comboBonus_; }
    int comboDuration() const { return comboDuration_; }
    int totalComboCoins() const { return totalComboCoins_; }
    int currComboLevel() const { return currComboLevel_; }
    bool comboMode() const { return comboMode_; }
    bool stopped() const { return stopped_; }
    FeedbackLabel* textToDisplay() const { return textToDisplay_.get(); }
    ComboLabel* comboLabel() const { return comboLabel_.get(); }

  private:
    static RunWorld* run();
    float tuningValue(const char* track) const;

    int comboBonus_ = 2;
    int comboDuration_ = 2;
    int totalComboCoins_ = 0;
    int currComboLevel_ = 0;
    bool comboMode_ = false;
    Ref<FeedbackLabel> textToDisplay_;
    Ref<ComboLabel> comboLabel_;
    // The table every "COMBO_STREAK" carries, made with the system and filled again for each
    // streak (Dictionary::refill).
    Ref<Dictionary> streakInfo_;
    bool stopped_ = false;
};

} // namespace pello
