#pragma once
// Remembers every invited friend with the time of the invitation (seconds since 1970), forgets
// invitations older than 7 days, and asks the social network which invited friends now play, in
// connections of at most 50 requests. Installed friends are collected by identifier: the result
// holds one display name per friend found, so two friends who share a name are both counted.
// The state goes to a persistence delegate (the module), which stores it under "fbit".
#include "coins/social/FacebookManager.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pello {

class FacebookInviteTracker;

class FBITPersistenceDelegate {
  public:
    virtual ~FBITPersistenceDelegate() = default;
    virtual void saveDataForThisTracker(Dictionary* data, FacebookInviteTracker* tracker) = 0;
    // Nothing when none is stored.
    virtual Ref<Dictionary> loadDataForThisTracker(FacebookInviteTracker* tracker) = 0;
    virtual void expiredInvitesForThisTracker(const std::vector<std::string>& ids,
                                              FacebookInviteTracker* tracker) = 0;
};

class FacebookInviteTracker : public Object {
  public:
    static constexpr double kExpirySeconds = 604800;
    // As the invite flow's list of friends invited (`FBInvitesManager::kMaximumSentIds`): more than
    // any player has friends. Past it the invitations made first are forgotten first.
    static constexpr std::size_t kMaximumPendingInvites = 5000;

    // The manager is held; the delegate (the module) outlives the tracker.
    static Ref<FacebookInviteTracker> create(FacebookManager* manager, FBITPersistenceDelegate* delegate);

    std::size_t getPendingInvitesCount() const { return pending_.size(); }
    // Records them as invited now and queues a save. What is not a friend's identifier is refused
    // with a line; past `kMaximumPendingInvites` the oldest invitations go (of more friends than
    // that at once, the last given stay).
    void trackTheseIds(const std::vector<std::string>& ids);
    // When logged in: expiry, then the install requests; `result` gets an array of names (one per
    // friend found playing), or nothing when no invitation was pending.
    void checkForAcceptance(SocialCallback result);
    void save();
    // The stored invitations; entries that are not a friend's identifier with a time, and the
    // oldest past the bound, are dropped with a line and the rest stored again.
    void load();

    // Seconds since 1970 (tests set their own clock).
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    const std::map<std::string, double>& pending() const { return pending_; }

  private:
    void askFacebookIfUsersHaveInstalled();
    void installAnswer(const std::string& id, const Value& result, const SocialError* error);
    double now() const;
    std::size_t dropOldest(const std::set<std::string>& keep);

    Ref<FacebookManager> manager_;
    FBITPersistenceDelegate* delegate_ = nullptr;
    std::map<std::string, double> pending_;
    std::map<std::string, std::string> installed_; // identifier -> display name
    SocialCallback result_;
    int activeRequests_ = 0;
    bool loaded_ = false;
    std::function<double()> clock_;
};

} // namespace pello
