/*
 * Shows the friends picker, sends an app request to the friends chosen there and remembers who was
 * invited. showWithParent opens the flow, and the picker then calls back for the friend list, for
 * a send or for a dismissal. A send ends in invitesSuccessful or invitesFailure, which both pass
 * through endFlow before they tell the delegate. The invited list is loaded from the delegate
 * before each use and stored whole, with the earliest invitation first.
 */
#include "coins/social/FBInvitesManager.h"

#include "coins/social/InviteText.h"
#include "foundation/Log.h"
#include "platform/views/UIViewController.h"

#include <algorithm>
#include <set>

namespace pello {

Ref<FBInvitesManager> FBInvitesManager::create(FBInvitesDelegate* delegate) {
    Ref<FBInvitesManager> manager = makeRef<FBInvitesManager>();
    manager->delegate_ = delegate;
    return manager;
}

void FBInvitesManager::showWithParent(UIViewController* parent, const std::string& resourceBundlePathFormat,
                                      const std::string& inviteObject, const std::string& inviteMessage,
                                      const std::string& title, FacebookManager* facebookManager) {
    // A set controller_ marks a running flow. endFlow and dismissed clear it; until then a second
    // call changes nothing.
    if (controller_) {
        logLine(LogLevel::Warning, "FBInvitesManager: an invite flow already runs; not starting another");
        return;
    }
    facebookManager_ = facebookManager;
    parent_ = parent;
    message_ = inviteMessage;
    controller_ = FBFriendsSelector::create(resourceBundlePathFormat);
    controller_->setDelegate(this, this);
    controller_->setTitle(title);
    // Read from storage at each opening, so friends invited in an earlier flow are already blocked
    // when the picker is presented.
    controller_->setBlockedNumbers(retrieveSentIds());
    parent_->presentViewController(controller_.get(), true);
    controller_->viewDidLoad();
}

void FBInvitesManager::requestFacebookFriends() {
    FacebookManager* manager = facebookManager_.get();
    if (!manager) {
        if (controller_) controller_->facebookFriendsRetrieved(nullptr);
        return;
    }
    // The list kept since the login shows at once; a fresh one follows, since friends come and
    // go while the game runs. Only without a list shown does a failed fetch say so.
    const bool shown = manager->facebookFriends() != nullptr;
    if (shown && controller_) controller_->facebookFriendsRetrieved(manager->facebookFriends());
    manager->retrieveFacebookFriends(
        {},
        SocialCallback(this,
                       [this](const SocialAnswer& answer) {
                           // The answer can come after the flow has ended, so the picker is
                           // checked again here.
                           if (controller_) controller_->facebookFriendsRetrieved(answer.value.array());
                       }),
        SocialCallback(this, [this, shown](const SocialAnswer&) {
            if (shown)
                logLine(LogLevel::Warning, "FBInvitesManager: the friend list "
                                           "could not be refreshed; the kept one "
                                           "stays");
            else if (controller_)
                controller_->facebookFriendsRetrieved(nullptr);
        }));
}

void FBInvitesManager::sendInviteTo(const std::vector<std::string>& ids) {
    FacebookManager* manager = facebookManager_.get();
    if (!manager) return;
    // The success callback ignores its answer, so the identifiers wait here for invitesSuccessful
    // to store and report them.
    invitedFriends_ = ids;
    manager->inviteFacebookFriends(ids, message_,
                                   SocialCallback(this, [this](const SocialAnswer&) { invitesSuccessful(); }),
                                   SocialCallback(this, [this](const SocialAnswer&) { invitesFailure(); }));
}

void FBInvitesManager::endFlow() {
    // Keeps the manager alive to the end of this method, even if letting the picker go drops
    // another reference to it.
    Ref<FBInvitesManager> keep(this);
    controller_ = nullptr;
    if (parent_) parent_->dismissViewControllerAnimated(true);
}

void FBInvitesManager::invitesSuccessful() {
    endFlow();
    // Must run while invitedFriends_ is still filled, and before the delegate hears of it, so that
    // a flow opened from the handler already blocks these friends.
    saveCurrentFBInvites();
    std::vector<std::string> invited = std::move(invitedFriends_);
    // A moved-from vector has no promised content, hence the explicit clear.
    invitedFriends_.clear();
    if (delegate_) delegate_->handleFBInvitesExitWithReward(invited);
}

void FBInvitesManager::invitesFailure() {
    endFlow();
    // Nothing is stored on failure, so these friends can be chosen again.
    invitedFriends_.clear();
    if (delegate_) delegate_->handleFBInvitesExitWithoutReward();
}

void FBInvitesManager::dismissed() {
    // The delegate may drop its reference to the manager in the handler, and controller_ is still
    // written after that.
    Ref<FBInvitesManager> keep(this);
    if (parent_) parent_->dismissViewControllerAnimated(true);
    if (delegate_) delegate_->handleFBInvitesExitWithoutReward();
    controller_ = nullptr;
}

void FBInvitesManager::load() {
    // Starts empty each time, so saveData_ is set even without a delegate or stored data. The
    // values are copied deep, which keeps later changes out of the delegate's dictionary.
    saveData_ = Dictionary::create();
    if (!delegate_) return;
    if (Ref<Dictionary> stored = delegate_->loadDataForTheFBInvitesManager())
        for (const auto& [key, value] : *stored)
            saveData_->set(key, value.deepCopy());
}

void FBInvitesManager::save() {
    if (!saveData_) saveData_ = Dictionary::create();
    // The delegate gets its own deep copy, so later changes to saveData_ do not reach it.
    Value copy = Value(saveData_).deepCopy();
    if (delegate_ && copy.dictionary()) delegate_->saveDataForTheFBInvitesManager(copy.dictionary());
}

std::vector<std::string> FBInvitesManager::retrieveSentIds() {
    load();
    std::vector<std::string> ids;
    Array* stored = saveData_->arrayForKey(kSentIdsKey);
    if (!stored) return ids;
    std::set<std::string> held;
    std::size_t refused = 0;
    for (const Value& id : *stored) {
        if (!id.string() || !InviteText::isFriendId(*id.string())) {
            ++refused;
            continue;
        }
        if (held.insert(*id.string()).second) ids.push_back(*id.string());
    }
    // Worked out before keepNewest shortens ids: of 10 stored entries with 2 refused and 7 kept, 1
    // was a repeat.
    std::size_t repeated = stored->count() - refused - ids.size();
    std::size_t dropped = InviteText::keepNewest(ids, kMaximumSentIds);
    if (refused + repeated + dropped == 0) return ids;
    logLine(LogLevel::Warning,
            "FBInvitesManager: the stored invited list held %zu entries that are not a friend's "
            "identifier, %zu repeated and %zu past the %zu kept; stored again without them",
            refused, repeated, dropped, kMaximumSentIds);
    storeSentIds(ids);
    return ids;
}

void FBInvitesManager::storeSentIds(const std::vector<std::string>& ids) {
    Ref<Array> list = Array::create();
    for (const std::string& id : ids)
        list->add(id);
    // Needs saveData_ to be set; each caller has gone through load by way of retrieveSentIds.
    saveData_->set(kSentIdsKey, list);
    save();
}

void FBInvitesManager::saveCurrentFBInvites() {
    std::vector<std::string> ids = retrieveSentIds();
    std::set<std::string> held(ids.begin(), ids.end());
    std::size_t refused = 0;
    for (const std::string& id : invitedFriends_) {
        if (!InviteText::isFriendId(id)) {
            ++refused;
            continue;
        }
        // New friends go to the end, which keeps the list in order of invitation for keepNewest. A
        // friend already listed keeps the old place.
        if (held.insert(id).second) ids.push_back(id);
    }
    if (refused > 0)
        logLine(LogLevel::Warning, "FBInvitesManager: %zu invited identifiers are not a friend's; not kept",
                refused);
    if (std::size_t dropped = InviteText::keepNewest(ids, kMaximumSentIds))
        logLine(LogLevel::Info,
                "FBInvitesManager: the invited list keeps %zu; the %zu invited first are forgotten",
                kMaximumSentIds, dropped);
    storeSentIds(ids);
}

void FBInvitesManager::handleExpiredInvites(const std::vector<std::string>& expired) {
    std::vector<std::string> ids = retrieveSentIds();
    // A set makes each lookup cheap. Identifiers that are not in the list are ignored, and the
    // rest keep their order: 1, 2, 3 with 2 expired becomes 1, 3.
    std::set<std::string> gone(expired.begin(), expired.end());
    ids.erase(
        std::remove_if(ids.begin(), ids.end(), [&](const std::string& id) { return gone.count(id) > 0; }),
        ids.end());
    storeSentIds(ids);
}

} // namespace pello
