/*
 * Turns each award into coins, a posted event and on-screen text, and keeps the streak that links
 * awards close together in time. An award runs in a fixed order: tuning values are read, the
 * streak is opened or extended, the coins are worked out from the new level, paid and posted, and
 * the text comes last. A scheduler timer, restarted by each award, closes the streak through
 * finishedCombo. The level, the coin total and comboMode_ are the state these steps share, so
 * reordering them changes both the payout and the text.
 */
#include "game/progression/combos/ComboSystem.h"

#include "foundation/Log.h"
#include "foundation/TextTemplate.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunWorld.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/interfaces/GameHUDInterface.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/support/ccSelector.h"

#include <cmath>
#include <limits>

namespace pello {

namespace {
constexpr const char* kComboMessage = "inGame_comboMessage";

// Tuning values are whole numbers of coins and seconds, cut toward zero and kept in range.
int truncated(float value) {
    // NaN and infinity count as 0, because converting them to int is undefined.
    if (!std::isfinite(value)) return 0;
    // Compared as double, which holds every int exactly. In float, INT_MAX rounds up to
    // 2147483648, so that value would pass the check and overflow the cast.
    double cut = std::trunc(static_cast<double>(value));
    if (cut > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (cut < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(cut);
}

int saturatedSum(int a, int b) {
    // Added in the wider type, as int overflow is undefined; the result then sticks at the limit.
    long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
} // namespace

ComboSystem::~ComboSystem() {
    // The labels' pieces belong to the HUD and finish their own animations.
    textToDisplay_ = nullptr;
    comboLabel_ = nullptr;
    // The timer calls a method of this object, so it must not outlive it.
    if (CCScheduler::hasInstance()) CCScheduler::sharedScheduler()->unscheduleAllSelectorsForTarget(this);
}

// Null outside a run or before the Manager is initialized; each caller handles that.
RunWorld* ComboSystem::run() {
    return Manager::isInitialized() ? RunWorld::current() : nullptr;
}

// Tracks are read at the run's difficulty time, so a value can change between awards. Without a
// run the time is 0.
float ComboSystem::tuningValue(const char* track) const {
    RunWorld* layer = run();
    float time = layer ? layer->difficultyTime() : 0.0f;
    return GlobalVariables::sharedGlobalVariables()->getGameValue(track, time, true, false);
}

void ComboSystem::receivedAwardBonusWithFormat(const std::string& format) {
    if (stopped_) return;
    // Paying, posting and updating the HUD run other code that could drop the last outside
    // reference; this one holds the system until the method returns.
    Ref<ComboSystem> keep(this);
    updateComboValues();
    initCombo();
    int coins = coinsToAward();
    RunWorld* layer = run();
    RunnerInterface* runner = layer ? layer->runner() : nullptr;
    // Without a runner the award is still posted, shown and counted in the streak's total.
    if (runner)
        runner->incrementCoinCount(coins);
    else
        logLine(LogLevel::Warning, "ComboSystem: no runner to pay an award of %d coins to", coins);
    NotificationCenter::defaultCenter()->post(events::COLLECT_REWARD, nullptr,
                                              Dictionary::create({{eventKeys::value, Value(coins)}}));
    giveUserFeedback(format, coins);
}

void ComboSystem::updateComboValues() {
    comboBonus_ = truncated(tuningValue(kBonusTrack));
    comboDuration_ = truncated(tuningValue(kDurationTrack));
}

ComboSystem::ComboSystem() : streakInfo_(Dictionary::create({{eventKeys::value, Value(0)}})) {}

void ComboSystem::initCombo() {
    if (currComboLevel_ < std::numeric_limits<int>::max()) ++currComboLevel_;
    comboMode_ = true;
    // The old timer goes first, so the window runs its full length from this award.
    stopTimer();
    initTimer();
}

// The skill changes the base reward, the amplifier adds its fraction of that, and the flat bonus
// comes last, unamplified. With a reward of 5, an amplifier of 0.5 and a bonus of 2, the first
// award pays 7 (7.5 cut), the second 9, and the total is 16.
int ComboSystem::coinsToAward() {
    int reward = applySkill(truncated(tuningValue(kRewardTrack)));
    RunWorld* layer = run();
    float amplifier = layer ? layer->amplifierPercentage() : 0.0f;
    float paid = static_cast<float>(reward) + static_cast<float>(reward) * amplifier;
    int coins = truncated(paid);
    if (comboMode_) {
        if (currComboLevel_ >= 2) coins = saturatedSum(coins, comboBonus_);
        totalComboCoins_ = saturatedSum(totalComboCoins_, coins);
    }
    return coins;
}

int ComboSystem::applySkill(int reward) const {
    if (auto* skill = SkillsManagerInterface::activeSkillAs<RewardSkillProtocol>())
        return skill->applySkillInValue(reward);
    return reward;
}

void ComboSystem::giveUserFeedback(const std::string& format, int coins) {
    CGSize window = Utils::winSize();
    CGPoint position = CGPointMake(0.5f * window.width, 0.8f * window.height);
    RunWorld* layer = run();
    GameHUDInterface* hud = layer ? layer->gameHud() : nullptr;
    // Without a HUD the labels stand on the run's layer, which is not moved by the camera.
    CCNode* parent = hud ? dynamic_cast<CCNode*>(hud) : (layer ? layer->stage() : nullptr);
    // The first award shows its own coins in the caller's format; later ones ignore that format
    // and show the level and the streak's total.
    if (comboMode_ && currComboLevel_ > 1) {
        std::string text =
            TextTemplate::fill(LocalizationManager::sharedLocalizationManager()->textForKey(kComboMessage),
                               {currComboLevel_, totalComboCoins_});
        if (textToDisplay_) textToDisplay_->removeFeedback();
        // A label that is already fading cannot be played again, so it is replaced.
        if (!comboLabel_ || comboLabel_->isRemoving())
            comboLabel_ = ComboLabel::labelWithText(text, position, parent);
        else
            comboLabel_->changeFeedbackTo(text);
    } else {
        textToDisplay_ = FeedbackLabel::labelWithText(TextTemplate::fill(format, {coins}), position, parent);
    }
    if (hud) {
        RunnerInterface* runner = layer->runner();
        hud->setCoins(runner ? runner->numCoins() : 0);
    }
}

void ComboSystem::initTimer() {
    CCScheduler::sharedScheduler()->scheduleSelector(CC_SELECTOR(this, ComboSystem::finishedCombo), this,
                                                     static_cast<float>(comboDuration_), false);
}

void ComboSystem::stopTimer() {
    // By the timer's name, made once: a selector made per call would allocate its callable.
    static const std::string kTimerName = ccSelectorName("ComboSystem::finishedCombo", true);
    if (CCScheduler::hasInstance()) CCScheduler::sharedScheduler()->unscheduleSelector(kTimerName, this);
}

void ComboSystem::finishedCombo(float) {
    // One shot: the window fires once.
    stopTimer();
    if (stopped_) return;
    Ref<ComboSystem> keep(this);
    // Must come before the reset below: getStreak returns 0 once comboMode_ is false.
    if (comboLabel_ && !comboLabel_->isRemoving())
        comboLabel_->comboEnded(Dictionary::refill(streakInfo_, {{eventKeys::value, Value(getStreak())}}));
    comboMode_ = false;
    currComboLevel_ = 0;
    totalComboCoins_ = 0;
}

void ComboSystem::stopActivity() {
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->post(events::END_STREAK);
    // A streak cut short by the stop still reports its level, even a streak of one award.
    if (comboMode_)
        center->post(events::COMBO_STREAK, nullptr,
                     Dictionary::refill(streakInfo_, {{eventKeys::value, Value(getStreak())}}));
    stopped_ = true;
    stopTimer();
}

} // namespace pello
