#include "game/progression/skills/Skill.h"

#include "foundation/TextTemplate.h"
#include "game/progression/missions/CountedText.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/TableEntryReader.h"

#include <cmath>
#include <limits>

namespace pello {

namespace {
constexpr const char* kTable = "skillsList";
// A fraction read from a table is never exact: 1 - 0.8 reads as 0.19999999, which must still show
// as 20 percent, not 19.
constexpr double kReadingSlack = 1e-3;
// Beyond these a skill's value is a damaged one.
constexpr int kMostSkillIncrease = 10'000;
constexpr float kMostSkillFactor = 100.0f;

int truncatedToInt(double value) {
    if (!std::isfinite(value)) return 0;
    value = std::trunc(value);
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
} // namespace

void Skill::initSkillWithValues(const Dictionary* entry) {
    TableEntryReader reader(entry, kTable, className());
    isActive_ = reader.readBool("active", false);
    desc_ = reader.has("description") ? reader.readString("description", "Skill") : "Skill";
    // -1: the skill belongs to no suit.
    suitId_ = reader.readInt("suitId", -1, -1, Savegame::kMaximumRecordId - 1);
    iconFilename_ = reader.readString("iconFilename", "");
}

std::string Skill::localisedDescription() const {
    return LocalizationManager::sharedLocalizationManager()->textForKey(desc_);
}

void IncreaseSkill::initSkillWithValues(const Dictionary* entry) {
    Skill::initSkillWithValues(entry);
    // The increase is added to a reward, a coin's value or the lives: a damaged one adds nothing.
    increase_ = TableEntryReader(entry, kTable, className()).readInt("increase", 0, 0, kMostSkillIncrease);
}

int IncreaseSkill::saturatedSum(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

std::string IncreaseSkill::getReadableDescription() const {
    return TextTemplate::fill(countedFormat(localisedDescription(), desc_, increase_), {increase_});
}

void PercentageSkill::initSkillWithValues(const Dictionary* entry) {
    Skill::initSkillWithValues(entry);
    TableEntryReader reader(entry, kTable, className());
    // The factor scales a reward, a distance or a price: a damaged one changes nothing.
    float percentage =
        reader.has("percentage") ? reader.readFloat("percentage", 1.0f, 0.0f, kMostSkillFactor) : 0.0f;
    // No factor means no change.
    percentage_ = percentage == 0.0f ? 1.0f : percentage;
}

int PercentageSkill::scaled(int value) const {
    return truncatedToInt(static_cast<double>(static_cast<float>(value) * percentage_));
}

int PercentageSkill::wholePercent() const {
    double percentage = percentage_;
    double share = percentage > 1.0 ? percentage - 1.0 : 1.0 - percentage;
    return truncatedToInt(share * 100.0 + kReadingSlack);
}

std::string PercentageSkill::getReadableDescription() const {
    return TextTemplate::fill(localisedDescription(), {wholePercent()});
}

} // namespace pello
