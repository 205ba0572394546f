#pragma once
// The services that the shell (and the run, for the progression above it) reaches in the modules
// above it (the run, progression, the menus, the UI toolkit): one typed table, filled in one place
// by the program and checked at launch. A service is a factory behind the small interface the
// caller uses; the caller never names the class that provides it. What data names (resource
// kinds, entity types, message-box contents) stays with the class registry.
//
// Every service is either provided or declared absent (its module is not in this build yet, and
// the shell does without, as each use logs); a service that is neither was forgotten, and the
// launch refuses to start, naming it.
#include "coins/analytics/AnalyticsHost.h"
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"
#include "game/shell/ServiceObject.h"
#include "game/shell/interfaces/AnimationCacheInterface.h"
#include "game/shell/interfaces/BankInterface.h"
#include "game/shell/interfaces/ComboSystemInterface.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/interfaces/FrameSplitterInterface.h"
#include "game/shell/interfaces/GKGameCenterSubmitterInterface.h"
#include "game/shell/interfaces/GameLayerInterface.h"
#include "game/shell/interfaces/MenuMasterSceneInterface.h"
#include "game/shell/interfaces/MessageBoxPresenterInterface.h"
#include "game/shell/interfaces/ProgressManagerInterface.h"
#include "game/shell/interfaces/RunProgressionHooksInterface.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/screens/WendmoorsMenu.h"
#include "game/shell/services/GameCenterService.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCRGBAProtocol.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace pello {

class GameServices;

// One entry of the table, whatever it makes.
class ServiceSlot {
  public:
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;
    virtual ~ServiceSlot() = default;

    // The entry's name in the table ("bank").
    const std::string& entry() const { return entry_; }
    // The name of the class that provides the service, for messages ("Bank").
    const std::string& name() const { return name_; }
    bool isProvided() const { return state_ == State::Provided; }
    bool isDeclaredAbsent() const { return state_ == State::Absent; }
    // Provided or declared absent: someone decided.
    bool isDecided() const { return state_ != State::Undecided; }
    // Why the build has no such service.
    const std::string& absenceReason() const { return absenceReason_; }

    // This build has no such service; the shell does without it.
    void declareAbsent(std::string reason);
    // Back to undecided, as if the program had forgotten the service (tests).
    void forget();

  protected:
    enum class State { Undecided, Provided, Absent };
    ServiceSlot(GameServices* table, const char* entry, const char* name);
    void setProvided();
    // Copies the decision of the same entry of another table.
    virtual void assignFrom(const ServiceSlot& other) = 0;
    void assignStateFrom(const ServiceSlot& other);

  private:
    friend class GameServices;
    std::string entry_;
    std::string name_;
    State state_ = State::Undecided;
    std::string absenceReason_;
};

// A service that makes a `Base` (what the shell holds: an Object, a screen, a node) which
// implements `Interface` (what the shell calls). What it made is empty when the service is absent
// or made nothing.
template <class Base, class Interface = Base> class Service : public ServiceSlot {
  public:
    using Made = ServiceObject<Base, Interface>;
    Service(GameServices* table, const char* entry, const char* name) : ServiceSlot(table, entry, name) {}

    // The service is a T, made by `make` (a callable answering Ref<T>): a new object, or the
    // single one the provider keeps.
    template <class T, class Make> void provide(Make make) {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Interface, T>,
                      "the providing class must be what the shell holds and implement its interface");
        factory_ = [make = std::move(make)]() -> Made {
            Ref<T> made = make();
            return made ? Made::of(made.get()) : Made();
        };
        setProvided();
    }
    // The service is a new T each time it is asked for.
    template <class T> void provide() {
        provide<T>([] { return makeRef<T>(); });
    }

    // What the provider makes; empty when the service is absent or undecided.
    Made make() const { return isProvided() ? factory_() : Made(); }

  protected:
    void assignFrom(const ServiceSlot& other) override {
        assignStateFrom(other);
        factory_ = static_cast<const Service&>(other).factory_;
    }

  private:
    std::function<Made()> factory_;
};

class GameServices {
    // Filled by the entries as they are constructed: declared before them.
    std::vector<ServiceSlot*> slots_;

  public:
    GameServices() = default;
    GameServices(const GameServices& other);
    GameServices& operator=(const GameServices& other);

    // One line per service: the entry's name, then the class that provides it. docs/ARCHITECTURE.md
    // lists them in this order ("The service table"), and a test holds the two together.
    // The run's screen (gameplay), a new one for each run; it registers itself with the Manager.
    Service<WendmoorsMenu, GameLayerInterface> gameLayer{this, "gameLayer", "GameLayer"};
    // The menu host scene (front-end menus), a new one each time the menus are shown.
    Service<WendmoorsMenu, MenuMasterSceneInterface> menuMasterScene{this, "menuMasterScene",
                                                                     "MenuMasterScene"};
    // The coin balance (progression), made once by the Manager.
    Service<Object, BankInterface> bank{this, "bank", "Bank"};
    // The consumables (progression), made once by the Manager.
    Service<Object, ConsumablesManagerInterface> consumablesManager{this, "consumablesManager",
                                                                    "ConsumablesManager"};
    // The game-service submitter (progression): answers the single submitter.
    Service<Object, GKGameCenterSubmitterInterface> gameCenterSubmitter{this, "gameCenterSubmitter",
                                                                        "GKGameCenterSubmitter"};
    // The level-up manager (progression): answers the single manager.
    Service<Object, ProgressManagerInterface> progressManager{this, "progressManager", "ProgressManager"};
    // The skills manager (progression): answers the single manager.
    Service<Object, SkillsManagerInterface> skillsManager{this, "skillsManager", "SkillsManager"};
    // A node that passes opacity on to its children (UI toolkit): the screen transition fades
    // its cover and its text through it.
    Service<CCNode, CCRGBAProtocol> delegateToChildrenNode{this, "delegateToChildrenNode",
                                                           "DelegateToChildrenNode"};
    // Cuts the stretchable button images into three-slice pieces (UI toolkit).
    Service<Object, FrameSplitterInterface> frameSplitter{this, "frameSplitter", "FrameSplitter"};
    // Shows a message box by name on the current screen (UI toolkit).
    Service<Object, MessageBoxPresenterInterface> messageBoxPresenter{this, "messageBoxPresenter",
                                                                      "MessageBoxPresenter"};
    // The run's combo of awards (progression), a new one for each run's game layer.
    Service<Object, ComboSystemInterface> comboSystem{this, "comboSystem", "ComboSystem"};
    // The vector-animation cache (gameplay) that the Manager's resource operations fill and empty:
    // answers the single cache, made on first use.
    Service<Object, AnimationCacheInterface> animationCache{this, "animationCache", "VSZAnimationCache"};
    // What the run tells the progression when it starts and ends (tutorial, missions); asked by
    // the run (gameplay), which plays on its own without it.
    Service<Object, RunProgressionHooksInterface> runProgressionHooks{this, "runProgressionHooks",
                                                                      "ProgressionRunHooks"};
    // The platform's game service: answers the one the achievements and scores go to. Without a
    // decided entry (a program without the table) the shell's local player stands in.
    Service<Object, GameCenterService> gameCenterService{this, "gameCenterService", "GameCenterLocalPlayer"};
    // The pause screen (progression) that the run's HUD shows over the run while it is paused ("PauseLayer"),
    // a new one for each pause; the HUD colours it when it is a colour layer.
    Service<CCNode> pauseLayer{this, "pauseLayer", "PauseLayer"};
    // Work started when the menus start, while the splash shows (the front end's background
    // pictures on a loading thread): what it makes is held until the menu host has been made.
    Service<Object> splashWork{this, "splashWork", "ParallaxPreloader"};
    // The analytics front's view of the player's progress (the front, in coins below the shell,
    // cannot read this table: installing the table hands the front what this entry makes).
    Service<Object, AnalyticsHost> analyticsHost{this, "analyticsHost", "SavegameAnalyticsHost"};

    // The table the shell uses. Empty (every service undecided) until one is installed.
    static const GameServices& shared();
    // Replaces the shared table.
    static void install(const GameServices& services);

    // Every entry, in the order above.
    const std::vector<ServiceSlot*>& slots() const { return slots_; }
    // The entries' names ("gameLayer", "menuMasterScene", ...), in the order above.
    std::vector<std::string> entryNames() const;
    // The names of the services neither provided nor declared absent, in the order above.
    std::vector<std::string> missing() const;
    // True when no service is missing; otherwise `message` names every missing one.
    bool checkComplete(std::string* message = nullptr) const;

  private:
    friend class ServiceSlot;
};

} // namespace pello
