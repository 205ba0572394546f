/*
 * Builds the skill objects from a table and keeps at most one of them active. Both set-up calls
 * replace the list and then look up the equipped suit in the savegame; a suit change notification
 * runs the same lookup again. Activation finds the skill by suit id, switches the previous one off
 * and holds the new one as current. Consumers reach the manager through the interface's static
 * instance pointer, which the constructor sets.
 */
#include "game/progression/skills/SkillsManager.h"

#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/NamedFactoryTable.h"
#include "game/progression/levelup/SkillPopup.h"
#include "game/progression/skills/CoinsSkill.h"
#include "game/progression/skills/DistanceSkill.h"
#include "game/progression/skills/JewelSkill.h"
#include "game/progression/skills/LevelUpSkill.h"
#include "game/progression/skills/ReviveSkill.h"
#include "game/progression/skills/RewardSkill.h"
#include "game/progression/skills/RollRewardSkill.h"
#include "game/progression/skills/SlotsSkill.h"
#include "game/shell/data/CipherKeys.h"
#include "game/shell/data/Decrypt.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/utils/BundleUtils.h"

#include <functional>
#include <utility>

namespace pello {

namespace {
using SkillClasses = NamedFactoryTable<Skill>;

// The only classes a skills table may name.
const SkillClasses& registry() {
    // Built on the first call and kept from then on, so lookups by class name and the list of
    // names share one table.
    static const SkillClasses classes = {
        SkillClasses::entry<RewardSkill>(RewardSkill::kClassName),
        SkillClasses::entry<LevelUpSkill>(LevelUpSkill::kClassName),
        SkillClasses::entry<JewelSkill>(JewelSkill::kClassName),
        SkillClasses::entry<SlotsSkill>(SlotsSkill::kClassName),
        SkillClasses::entry<ReviveSkill>(ReviveSkill::kClassName),
        SkillClasses::entry<RollRewardSkill>(RollRewardSkill::kClassName),
        SkillClasses::entry<CoinsSkill>(CoinsSkill::kClassName),
        SkillClasses::entry<DistanceSkill>(DistanceSkill::kClassName),
    };
    return classes;
}
} // namespace

const std::vector<std::string>& SkillsManager::skillClassNames() {
    return registry().names();
}

Ref<Skill> SkillsManager::createSkillNamed(const std::string& className) {
    return registry().create(className);
}

// The result follows the iteration order of the table, and the lookups below return the first
// match, so that order decides between two skills with the same suit id. A null table gives an
// empty list.
std::vector<Ref<Skill>> SkillsManager::createSkillsFromDictionary(const Dictionary* table) {
    std::vector<Ref<Skill>> skills;
    if (!table) return skills;
    for (const auto& [key, value] : *table) {
        Ref<Skill> skill = createSkillNamed(key);
        if (!skill) {
            logLine(LogLevel::Warning, "skillsList.plist: \"%s\" names no skill class; skipped", key.c_str());
            continue;
        }
        Dictionary* entry = value.dictionary();
        if (!entry) {
            logLine(LogLevel::Warning, "skillsList.plist: the entry of \"%s\" is not a dictionary; skipped",
                    key.c_str());
            continue;
        }
        skill->initSkillWithValues(entry);
        skills.push_back(skill);
    }
    return skills;
}

std::vector<Ref<Skill>> SkillsManager::createSkillsFromPlistPath(const std::string& tableName) {
    std::string path = Utils::bundlePathForResource(tableName, "plist");
    // An empty path skips the decryption, so a missing file and an unreadable one both end in the
    // single warning below.
    Ref<Dictionary> table =
        path.empty() ? nullptr : Decrypt::dictionaryByDecryptingFile(path, CipherKeys::kTableKey);
    if (!table) {
        logLine(LogLevel::Warning, "SkillsManager: the table %s cannot be read; no suit has a skill",
                tableName.c_str());
        return {};
    }
    return createSkillsFromDictionary(table.get());
}

SkillsManager::SkillsManager() {
    SkillsManagerInterface::instance_ = this;
    // The callback captures this object, so the destructor has to remove the observer before the
    // object goes.
    NotificationCenter::defaultCenter()->addObserver(
        this, "suitChangeNotification", [this](const Notification&) { activateSkillForCurrSuitId(); });
}

SkillsManager::~SkillsManager() {
    NotificationCenter::defaultCenter()->removeObserver(this);
    // Cleared only while it still points here, so destroying this manager does not unhook another
    // that has since taken its place.
    if (SkillsManagerInterface::instance_ == this) SkillsManagerInterface::instance_ = nullptr;
}

void SkillsManager::setupFromPlistPath(const std::string& tableName) {
    // The previous skill may no longer be in the new list, but the current reference still holds
    // it, so the activation that follows can switch its flag off.
    skillsArray_ = createSkillsFromPlistPath(tableName);
    activateSkillForCurrSuitId();
}

void SkillsManager::setupFromDictionary(const Dictionary* table) {
    skillsArray_ = createSkillsFromDictionary(table);
    activateSkillForCurrSuitId();
}

Skill* SkillsManager::skillBySuitId(int suitId) const {
    for (const Ref<Skill>& skill : skillsArray_)
        if (skill->suitId() == suitId) return skill.get();
    return nullptr;
}

SkillInterface* SkillsManager::getSkillBySuitId(int suitId) const {
    return skillBySuitId(suitId);
}

// Returns the first skill whose class name matches exactly. The name "Skill" matches every entry,
// so it yields the first skill in the list, or none when the list is empty.
SkillInterface* SkillsManager::getSkillOfClass(const std::string& className) const {
    // The skill classes derive from none of each other.
    for (const Ref<Skill>& skill : skillsArray_)
        if (className == skill->className() || className == "Skill") return skill.get();
    return nullptr;
}

CCNode* SkillsManager::showSkillPopup(CCNode* parent, int suitId, std::function<void()> accepted) {
    if (!parent) return nullptr;
    // Stays null when there is no callback, and the pop-up is then created without an invocation.
    Ref<Invocation> finish;
    if (accepted)
        finish =
            Invocation::create(nullptr, "dismissPopupSkill", [accepted](Object*, const std::vector<Value>&) {
                accepted();
                return Value();
            });
    Ref<SkillPopup> popup = SkillPopup::layerWithColor(ccc4(0, 0, 0, 255), suitId, finish.get());
    parent->addChild(popup, 1);
    return popup.get();
}

void SkillsManager::dismissSkillPopup(CCNode* popup) {
    // The cast gives null for a null pointer or a node of another type, and the call then does
    // nothing.
    if (auto* shown = dynamic_cast<SkillPopup*>(popup)) shown->exitAnimation();
}

void SkillsManager::activateSkillForCurrSuitId() {
    Savegame* savegame = Savegame::sharedSavegame();
    // Being equipped is not enough: if suit 3 is equipped but not purchased, the current skill is
    // switched off and none replaces it.
    int suitId = savegame->suitId();
    if (savegame->isSuitIdPurchased(suitId))
        activateSkillForSuitId(suitId);
    else
        deactivateCurrSkill();
}

void SkillsManager::activateSkillForSuitId(int suitId) {
    Skill* skill = skillBySuitId(suitId);
    if (!skill) {
        deactivateCurrSkill();
        return;
    }
    // The old skill goes off before the new one goes on. When both are the same object, as after a
    // repeated notification, the reverse order would leave it inactive.
    if (currSkill_) currSkill_->setIsActive(false);
    skill->setIsActive(true);
    currSkill_ = skill;
}

void SkillsManager::deactivateCurrSkill() {
    if (currSkill_) currSkill_->setIsActive(false);
    currSkill_ = nullptr;
}

} // namespace pello
