/*
 * Records whether each service is provided, absent or undecided, and reports the undecided ones.
 * Each entry adds its own address to its table's list as it is constructed, and copying, naming
 * and checking walk that list. Installing copies the decisions and factories into the one shared
 * table, so later changes to the caller's table do not reach it until it is installed again.
 */
#include "game/shell/GameServices.h"

#include "coins/AnalyticsMixpanel.h"

namespace pello {

ServiceSlot::ServiceSlot(GameServices* table, const char* entry, const char* name)
    : entry_(entry), name_(name) {
    table->slots_.push_back(this);
}

void ServiceSlot::declareAbsent(std::string reason) {
    // A factory given earlier stays stored, but make() does not call it in this state.
    state_ = State::Absent;
    absenceReason_ = std::move(reason);
}

void ServiceSlot::forget() {
    state_ = State::Undecided;
    absenceReason_.clear();
}

void ServiceSlot::setProvided() {
    state_ = State::Provided;
    absenceReason_.clear();
}

void ServiceSlot::assignStateFrom(const ServiceSlot& other) {
    state_ = other.state_;
    absenceReason_ = other.absenceReason_;
}

// The default constructor runs first so that the list points at this table's own entries; a copied
// list would point into the other table.
GameServices::GameServices(const GameServices& other) : GameServices() {
    *this = other;
}

GameServices& GameServices::operator=(const GameServices& other) {
    // Both tables list the same entries in the same order.
    if (this != &other)
        for (std::size_t i = 0; i < slots_.size(); ++i)
            slots_[i]->assignFrom(*other.slots_[i]);
    return *this;
}

namespace {
GameServices& sharedTable() {
    static GameServices table;
    return table;
}
} // namespace

const GameServices& GameServices::shared() {
    return sharedTable();
}

void GameServices::install(const GameServices& services) {
    sharedTable() = services;
    // The analytics front sits below the shell: it gets its host from the table as it is installed.
    ServiceObject<Object, AnalyticsHost> host = services.analyticsHost.make();
    AnalyticsMixpanel::setHost(host.service);
}

std::vector<std::string> GameServices::entryNames() const {
    std::vector<std::string> names;
    for (const ServiceSlot* slot : slots_)
        names.push_back(slot->entry());
    return names;
}

std::vector<std::string> GameServices::missing() const {
    std::vector<std::string> names;
    for (const ServiceSlot* slot : slots_)
        if (!slot->isDecided()) names.push_back(slot->name());
    return names;
}

// With only bank and skillsManager undecided, the list reads "Bank, SkillsManager", by class name
// in table order. A complete table leaves the message untouched.
bool GameServices::checkComplete(std::string* message) const {
    std::vector<std::string> names = missing();
    if (names.empty()) return true;
    if (message) {
        std::string list;
        for (const std::string& name : names)
            list += (list.empty() ? "" : ", ") + name;
        *message = "the game's service table misses " + list +
                   ": provide each, or declare it absent, where the program fills the table";
    }
    return false;
}

} // namespace pello
