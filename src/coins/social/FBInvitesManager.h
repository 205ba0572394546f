#pragma once
// One social invite flow: the friends picker over the game, the friend list handed to it, the app
// request to the chosen friends, the list of friends already invited (so the picker greys them),
// and the module told how the flow ended. State goes to the delegate (stored under
// "fbinvitesmanager").
#include "coins/social/FBFriendsSelector.h"
#include "coins/social/FacebookManager.h"
#include "foundation/objects/Dictionary.h"

#include <string>
#include <vector>

class UIViewController;

namespace pello {

class FBInvitesDelegate {
  public:
    virtual ~FBInvitesDelegate() = default;
    virtual void handleFBInvitesExitWithReward(const std::vector<std::string>& ids) = 0;
    virtual void handleFBInvitesExitWithoutReward() = 0;
    virtual void saveDataForTheFBInvitesManager(Dictionary* data) = 0;
    virtual Ref<Dictionary> loadDataForTheFBInvitesManager() = 0;
};

class FBInvitesManager : public Object, public FBFriendsSelectorDelegate {
  public:
    static constexpr const char* kSentIdsKey = "SENT_FBINVITE_IDS_KEY";
    // The social network lets a player have at most 5000 friends, so no player fills the list of
    // friends invited; even at the longest identifier it stays a few hundred kilobytes of the
    // savegame. Past it the friends invited first are forgotten first.
    static constexpr std::size_t kMaximumSentIds = 5000;

    // The delegate (the module) outlives the manager.
    static Ref<FBInvitesManager> create(FBInvitesDelegate* delegate);

    void showWithParent(UIViewController* parent, const std::string& resourceBundlePathFormat,
                        const std::string& inviteObject, const std::string& inviteMessage,
                        const std::string& title, FacebookManager* facebookManager);
    FBFriendsSelector* controller() const { return controller_.get(); }

    void requestFacebookFriends() override;
    void sendInviteTo(const std::vector<std::string>& ids) override;
    void dismissed() override;

    // The stored list, without what is not a friend's identifier, each once, at most
    // `kMaximumSentIds` (the newest); a stored list that held more is stored again without it.
    std::vector<std::string> retrieveSentIds();
    void handleExpiredInvites(const std::vector<std::string>& ids);

  private:
    void invitesSuccessful();
    void invitesFailure();
    void saveCurrentFBInvites();
    void storeSentIds(const std::vector<std::string>& ids);
    void save();
    void load();
    void endFlow();

    FBInvitesDelegate* delegate_ = nullptr;
    UIViewController* parent_ = nullptr; // not held: the module's root controller
    Ref<FBFriendsSelector> controller_;
    std::string message_;
    WeakRef<FacebookManager> facebookManager_;
    std::vector<std::string> invitedFriends_;
    Ref<Dictionary> saveData_;
};

} // namespace pello
