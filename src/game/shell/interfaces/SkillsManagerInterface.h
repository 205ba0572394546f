#pragma once
// What the launch, the run and the screens ask of the skills manager (run progression,
// GameServices::skillsManager). The manager registers itself here when it is made, so asking for
// the active skill never makes it: without a manager there is no skill and no value changes.
#include "game/shell/interfaces/SkillProtocols.h"

#include <functional>

#include <string>

class CCNode;

namespace pello {

class SkillsManagerInterface {
  public:
    virtual ~SkillsManagerInterface() = default;
    virtual void setupFromPlistPath(const std::string& tableName) = 0;

    // The skill of the equipped, owned suit, or none.
    virtual SkillInterface* getActiveSkill() const { return nullptr; }
    // The first skill of that suit, or none.
    virtual SkillInterface* getSkillBySuitId(int /*suitId*/) const { return nullptr; }
    // The first skill of the named class ("SlotsSkill", ...) or of a class derived from it.
    virtual SkillInterface* getSkillOfClass(const std::string& /*className*/) const { return nullptr; }

    static SkillsManagerInterface* existingInstance() { return instance_; }
    // The active skill of the existing manager, or none.
    static SkillInterface* activeSkill() { return instance_ ? instance_->getActiveSkill() : nullptr; }
    // The active skill when it answers protocol P, else none.
    template <class P> static P* activeSkillAs() { return dynamic_cast<P*>(activeSkill()); }

    // What the front end's skill symbol asks: the skill pop-up, added to the parent, that calls
    // `accepted` when its accept button is pressed (none when it cannot be shown).
    virtual CCNode* showSkillPopup(CCNode* /*parent*/, int /*suitId*/, std::function<void()> /*accepted*/) {
        return nullptr;
    }
    // Plays the pop-up's closing animation, after which it removes itself.
    virtual void dismissSkillPopup(CCNode* /*popup*/) {}

  protected:
    static inline SkillsManagerInterface* instance_ = nullptr;
};

} // namespace pello
