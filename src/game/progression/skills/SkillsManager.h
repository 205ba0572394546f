#pragma once
// The suits' skills, made once at launch from the enciphered table "skillsList" through a fixed
// registry of the eight skill classes (a name that is not one of them is logged and skipped).
// The active skill follows the savegame: at set-up and at every "suitChangeNotification" the
// equipped suit's skill becomes the active one when that suit is owned, else there is none.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Singleton.h"
#include "game/progression/skills/Skill.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"

#include <string>
#include <vector>

namespace pello {

class SkillsManager : public GameSingleton<SkillsManager>, public SkillsManagerInterface {
  public:
    static SkillsManager* sharedSkillsManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

    // The skill classes that a table may name, in a fixed order.
    static const std::vector<std::string>& skillClassNames();
    // A new skill of the named class, or none for a name that is not a skill class.
    static Ref<Skill> createSkillNamed(const std::string& className);
    // The skills of a table: one per key that names a skill class, read from its entry.
    static std::vector<Ref<Skill>> createSkillsFromDictionary(const Dictionary* table);
    // The bundle table of that name; no skills when it is missing or unreadable.
    static std::vector<Ref<Skill>> createSkillsFromPlistPath(const std::string& tableName);

    ~SkillsManager() override;

    void setupFromPlistPath(const std::string& tableName) override;
    // The same from a table already read (tests, tools).
    void setupFromDictionary(const Dictionary* table);

    SkillInterface* getActiveSkill() const override { return currSkill_.get(); }
    SkillInterface* getSkillBySuitId(int suitId) const override;
    SkillInterface* getSkillOfClass(const std::string& className) const override;
    Skill* currSkill() const { return currSkill_.get(); }
    const std::vector<Ref<Skill>>& skills() const { return skillsArray_; }

    // The skill pop-up of the suits screen, at z 1 of the parent.
    CCNode* showSkillPopup(CCNode* parent, int suitId, std::function<void()> accepted) override;
    void dismissSkillPopup(CCNode* popup) override;

    void activateSkillForCurrSuitId();
    void activateSkillForSuitId(int suitId);
    void deactivateCurrSkill();

  private:
    friend class GameSingleton<SkillsManager>;
    SkillsManager();
    Skill* skillBySuitId(int suitId) const;

    Ref<Skill> currSkill_;
    std::vector<Ref<Skill>> skillsArray_;
};

} // namespace pello
