/*
 * Keeps a map from invited friend to time of invitation and finds out which of those friends have
 * installed the game. trackTheseIds fills the map, and checkForAcceptance reloads it, takes out
 * what has expired and sends one request for each identifier left. The answers meet in
 * installAnswer, which counts them down and posts the collected names after the last one. Saves
 * after tracking and after a finished check are queued on the main queue.
 */
#include "coins/social/FacebookInviteTracker.h"

#include "coins/social/InviteText.h"
#include "foundation/Log.h"
#include "foundation/OutsideText.h"

#include <algorithm>
#include <chrono>

namespace pello {

Ref<FacebookInviteTracker> FacebookInviteTracker::create(FacebookManager* manager,
                                                         FBITPersistenceDelegate* delegate) {
    Ref<FacebookInviteTracker> tracker = makeRef<FacebookInviteTracker>();
    tracker->manager_ = manager;
    tracker->delegate_ = delegate;
    return tracker;
}

double FacebookInviteTracker::now() const {
    if (clock_) return clock_();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void FacebookInviteTracker::save() {
    if (!delegate_) return;
    Ref<Dictionary> data = Dictionary::create();
    // The whole map is written, not a difference, so the stored invitations must have been loaded
    // before a save.
    for (const auto& [id, time] : pending_)
        data->set(id, time);
    delegate_->saveDataForThisTracker(data.get(), this);
}

// Oldest out, by the time of the invitation (then by identifier), leaving `keep` alone: the
// friends just invited are the newest whatever the clock says. Answers how many went.
std::size_t FacebookInviteTracker::dropOldest(const std::set<std::string>& keep) {
    if (pending_.size() <= kMaximumPendingInvites) return 0;
    std::vector<std::pair<double, std::string>> older;
    for (const auto& [id, time] : pending_)
        if (!keep.count(id)) older.emplace_back(time, id);
    // The early return above keeps this subtraction from wrapping below zero. With 5003 pending
    // and 2 in keep, older has 5001 entries and min(3, 5001) gives 3 to drop.
    std::size_t over = std::min(pending_.size() - kMaximumPendingInvites, older.size());
    // Only the first `over` places need sorting; pairs compare by time first, then by identifier.
    std::partial_sort(older.begin(), older.begin() + std::ptrdiff_t(over), older.end());
    for (std::size_t i = 0; i < over; ++i)
        pending_.erase(older[i].second);
    return over;
}

void FacebookInviteTracker::load() {
    // Set even when nothing is stored, so that trackTheseIds loads at most once and does not clear
    // what it added before.
    loaded_ = true;
    pending_.clear();
    Ref<Dictionary> data = delegate_ ? delegate_->loadDataForThisTracker(this) : nullptr;
    if (!data) return;
    std::size_t refused = 0;
    for (const auto& [id, time] : *data) {
        if (!time.isNumber() || !InviteText::isFriendId(id)) {
            ++refused;
            continue;
        }
        pending_[id] = time.doubleValue();
    }
    // No entry is protected here: the times alone decide which invitations go.
    std::size_t dropped = dropOldest({});
    if (refused + dropped == 0) return;
    logLine(LogLevel::Warning,
            "FacebookInviteTracker: the stored invitations held %zu entries that are not a friend's "
            "identifier with a time and %zu past the %zu kept; stored again without them",
            refused, dropped, kMaximumPendingInvites);
    save();
}

void FacebookInviteTracker::trackTheseIds(const std::vector<std::string>& ids) {
    // The stored invitations come in first, so that saving the whole list loses none of them.
    if (!loaded_) load();
    double time = now();
    std::set<std::string> given;
    std::size_t refused = 0;
    // Walks from the back so that the last given win: of 5001 different valid identifiers the
    // first is not recorded. The limit on `given` also leaves dropOldest enough older entries to
    // come down to the bound.
    for (auto id = ids.rbegin(); id != ids.rend() && given.size() < kMaximumPendingInvites; ++id) {
        if (!InviteText::isFriendId(*id)) {
            ++refused;
            continue;
        }
        // A friend invited again gets the new time, which starts the expiry afresh.
        if (given.insert(*id).second) pending_[*id] = time;
    }
    if (refused > 0)
        logLine(LogLevel::Warning,
                "FacebookInviteTracker: %zu invited identifiers are not a friend's; not kept", refused);
    if (std::size_t dropped = dropOldest(given))
        logLine(LogLevel::Info,
                "FacebookInviteTracker: %zu invitations kept at most; the %zu oldest forgotten",
                kMaximumPendingInvites, dropped);
    // The queued save holds a reference, so the tracker lives until it has run.
    Ref<FacebookInviteTracker> self(this);
    MainQueue::post([self] { self->save(); });
}

void FacebookInviteTracker::checkForAcceptance(SocialCallback result) {
    if (!manager_ || !manager_->isLoggedIn()) return;
    load();
    if (pending_.empty()) {
        // Posted without a value, unlike the array of names that a finished check gives.
        result.post();
        return;
    }
    result_ = std::move(result);
    double time = now();
    std::vector<std::string> expired;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Exactly 604800 seconds is still valid, 604801 is expired. A time ahead of the clock
        // gives a negative age and stays.
        if (time - it->second > kExpirySeconds) {
            expired.push_back(it->first);
            // erase returns the next entry; the erased iterator must not be advanced.
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Called on each check that gets this far, also with an empty list.
    if (delegate_) delegate_->expiredInvitesForThisTracker(expired, this);
    askFacebookIfUsersHaveInstalled();
}

void FacebookInviteTracker::askFacebookIfUsersHaveInstalled() {
    Ref<SocialRequestConnection> connection;
    WeakRef<FacebookInviteTracker> weak(this);
    // A copy of the keys, because the loop below erases from pending_.
    std::vector<std::string> ids;
    for (const auto& entry : pending_)
        ids.push_back(entry.first);
    for (const std::string& id : ids) {
        // The identifier becomes a graph path: only a digit string may.
        if (!InviteText::isDigitString(id)) {
            logLine(LogLevel::Warning,
                    "FacebookInviteTracker: an invited identifier is not a number; dropped");
            pending_.erase(id);
            continue;
        }
        if (!connection) connection = SocialRequestConnection::create();
        // Counted over all connections together, so the result waits for the last answer of the
        // last connection.
        ++activeRequests_;
        connection->addRequest(
            SocialRequest::create(manager_->session(), id, {{"fields", "installed, name"}}).get(),
            [weak, id](SocialRequestConnection*, const Value& result, const SocialError* error) {
                if (Ref<FacebookInviteTracker> tracker = weak.lock())
                    tracker->installAnswer(id, result, error);
            });
        // A full connection starts at once and the next identifier opens another: 120 identifiers
        // at 50 a connection go out as 50, 50 and 20.
        if (int(connection->count()) == SocialRequestConnection::kMaximumRequests) {
            connection->start();
            connection = nullptr;
        }
    }
    if (connection && connection->count() > 0) connection->start();
}

void FacebookInviteTracker::installAnswer(const std::string& id, const Value& result,
                                          const SocialError* error) {
    Dictionary* answer = result.dictionary();
    // A failed request or a friend without the game leaves the invitation pending, to be asked
    // about at the next check until it expires.
    if (!error && answer && answer->boolForKey("installed")) {
        pending_.erase(id);
        // The names are shown in the reward's alert.
        installed_[id] = OutsideText::cleanAndLog(answer->stringForKey("name"), OutsideText::kLabel,
                                                  "FacebookInviteTracker: a friend's name");
    }
    // Failed answers count down too, otherwise one error would hold back the result.
    if (--activeRequests_ > 0) return;
    activeRequests_ = 0;
    Ref<Array> names = Array::create();
    for (const auto& entry : installed_)
        names->add(entry.second);
    installed_.clear();
    SocialCallback result_copy = result_;
    // Cleared before the post, so the tracker no longer holds the caller's callback once the check
    // is over.
    result_ = SocialCallback();
    result_copy.post(SocialAnswer{Value(names), std::nullopt});
    Ref<FacebookInviteTracker> self(this);
    MainQueue::post([self] { self->save(); });
}

} // namespace pello
