#include "cvutils/CVCPS.h"

#include "cvutils/MakerService.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/Array.h"
#include "foundation/storage/PropertyList.h"
#include "platform/net/HttpClient.h"
#include "platform/system/Application.h"
#include "platform/system/MainQueue.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pello {

namespace {
// libcurl's own limit while the run loop's timer decides: only a backstop.
constexpr double kBackstopTimeOut = 30;
} // namespace

double CVCPSProperty::getTimeUntilNextUpdate(double now) const {
    if (updateEvery_ >= 0) {
        if (!lastUpdate_) return 0;
        return updateEvery_ - (now - *lastUpdate_);
    }
    if (updatePolicy_ == 0 || updatePolicy_ == 1) return lastUpdate_ ? kNoPlannedUpdate : 0;
    return -1.0;
}

Ref<CVCPS> CVCPS::create(CVCPSPersistenceDelegate* persistenceDelegate) {
    return makeRef<CVCPS>(persistenceDelegate);
}

CVCPS::CVCPS(CVCPSPersistenceDelegate* persistenceDelegate) : persistenceDelegate_(persistenceDelegate) {
    NotificationCenter::defaultCenter()->addObserver(
        this, UIApplicationDidBecomeActiveNotification,
        [this](const Notification&) { updateServiceFromNewSession(); });
    if (persistenceDelegate_) propertiesSavedData_ = persistenceDelegate_->loadDataForThisService(this);
}

CVCPS::~CVCPS() {
    NotificationCenter::defaultCenter()->removeObserver(this);
    cancelTimedUpdate();
    for (Request& request : requests_) {
        if (request.connection) request.connection->cancel();
        if (request.timeOut) request.timeOut->invalidate();
    }
}

void CVCPS::registerForUpdatingPropertyWithName(const std::string& name, const Value& defaultValue,
                                                int updatePolicy, CVCPSValueRule rule) {
    addProperty(makeRef<CVCPSProperty>(name, defaultValue, updatePolicy, -1.0, rule));
}

void CVCPS::registerForUpdatingPropertyWithNameEvery(const std::string& name, const Value& defaultValue,
                                                     double seconds, CVCPSValueRule rule) {
    addProperty(makeRef<CVCPSProperty>(name, defaultValue, -1, seconds, rule));
}

void CVCPS::addProperty(Ref<CVCPSProperty> property) {
    const std::string& name = property->name();
    if (properties_.count(name)) {
        logLine(LogLevel::Warning, "CPS: \"%s\" registered again; the new registration replaces the old",
                name.c_str());
        propertiesOrderedByUpdateNeed_.erase(std::remove(propertiesOrderedByUpdateNeed_.begin(),
                                                         propertiesOrderedByUpdateNeed_.end(),
                                                         properties_[name]),
                                             propertiesOrderedByUpdateNeed_.end());
        registrationOrder_.erase(std::remove(registrationOrder_.begin(), registrationOrder_.end(), name),
                                 registrationOrder_.end());
    }
    if (propertiesSavedData_) {
        const Value& saved = propertiesSavedData_->valueForKey(name);
        if (!saved.isNil()) {
            std::string reason;
            std::optional<Value> kept = property->rule().check(saved, &reason);
            if (kept) reason = PropertyList::unstorable(*kept);
            if (kept && reason.empty())
                property->setValue(*kept);
            else
                logLine(LogLevel::Warning, "CPS: the saved value of \"%s\" is %s; the default is used",
                        name.c_str(), reason.c_str());
        }
    }
    propertiesOrderedByUpdateNeed_.push_back(property);
    properties_[name] = property;
    registrationOrder_.push_back(name);
    double now = RunLoop::main()->now();
    std::stable_sort(propertiesOrderedByUpdateNeed_.begin(), propertiesOrderedByUpdateNeed_.end(),
                     [now](const Ref<CVCPSProperty>& a, const Ref<CVCPSProperty>& b) {
                         return a->getTimeUntilNextUpdate(now) > b->getTimeUntilNextUpdate(now);
                     });
    planTimedUpdate();
}

std::vector<std::string> CVCPS::registeredNames() const {
    return registrationOrder_;
}

std::optional<double> CVCPS::getLastUpdateDateOfPropertyWithName(const std::string& name) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) {
        logLine(LogLevel::Error, "CPS: Invalid Usage: Asked for unregistered property \"%s\"", name.c_str());
        return std::nullopt;
    }
    return it->second->lastUpdate();
}

bool CVCPS::hasUpdatedPropertyWithName(const std::string& name) const {
    auto it = properties_.find(name);
    return it != properties_.end() && it->second->lastUpdate().has_value();
}

Value CVCPS::getValueForPropertyNamed(const std::string& name) const {
    auto it = properties_.find(name);
    if (it == properties_.end()) return Value();
    return it->second->value().isNil() ? it->second->defaultValue() : it->second->value();
}

double CVCPS::getTimeUntilNextUpdate() const {
    if (propertiesOrderedByUpdateNeed_.empty()) return CVCPSProperty::kNoPlannedUpdate;
    const CVCPSProperty& last = *propertiesOrderedByUpdateNeed_.back();
    if (last.updatePolicy() == 0) return CVCPSProperty::kNoPlannedUpdate;
    return last.getTimeUntilNextUpdate(RunLoop::main()->now());
}

void CVCPS::cancelTimedUpdate() {
    if (timedUpdate_) timedUpdate_->invalidate();
    timedUpdate_ = nullptr;
}

void CVCPS::planTimedUpdate() {
    cancelTimedUpdate();
    double wait = getTimeUntilNextUpdate();
    if (wait >= CVCPSProperty::kNoPlannedUpdate) return;
    timedUpdate_ = RunLoop::main()->scheduleTimer(std::max(wait, 0.0), false, [this](Timer*) {
        timedUpdate_ = nullptr;
        updateService();
    });
}

void CVCPS::forceUpdateOnAllProperties() {
    cancelTimedUpdate();
    if (!registrationOrder_.empty()) startRequest(registrationOrder_);
}

void CVCPS::updateServiceFromNewSession() {
    cancelTimedUpdate();
    std::vector<std::string> names;
    for (auto it = propertiesOrderedByUpdateNeed_.rbegin(); it != propertiesOrderedByUpdateNeed_.rend(); ++it)
        if ((*it)->updatePolicy() == 0) names.push_back((*it)->name());
    if (names.empty()) return;
    startRequest(names);
    planTimedUpdate();
}

void CVCPS::updateService() {
    double now = RunLoop::main()->now();
    std::vector<std::string> names;
    for (auto it = propertiesOrderedByUpdateNeed_.rbegin(); it != propertiesOrderedByUpdateNeed_.rend(); ++it)
        if ((*it)->getTimeUntilNextUpdate(now) <= 0) names.push_back((*it)->name());
    if (!names.empty()) startRequest(names);
}

CVCPS::Request* CVCPS::findRequest(int serial) {
    for (Request& request : requests_)
        if (request.serial == serial) return &request;
    return nullptr;
}

bool CVCPS::isNewestFor(const std::string& name, int serial) const {
    auto it = newestRequestFor_.find(name);
    return it == newestRequestFor_.end() || it->second == serial;
}

void CVCPS::startRequest(const std::vector<std::string>& names) {
    int serial = nextSerial_++;
    for (const std::string& name : names)
        newestRequestFor_[name] = serial;
    requests_.push_back(Request{serial, names, nullptr, nullptr, "", ""});
    std::string url = MakerService::secureURL(kPath, "CPS");
    if (url.empty()) {
        // Reported like any failed exchange, and never inside the call that asked.
        Ref<CVCPS> keep(this);
        MainQueue::post([keep, serial] { keep->requestFailed(serial, "no secure service host"); });
        return;
    }
    nlohmann::json body = {{"configuration-parameter", names},
                           {"bundle-id", MakerService::bundleString("CFBundleIdentifier")}};
    // A headless run on the fixed step moves the loop's clock far faster than the network: there
    // the time-out is libcurl's, in real time; otherwise the loop's own timer decides.
    bool loopDecides = !RunLoop::main()->isUnpaced();
    Ref<HttpConnection> connection = MakerService::postJson(
        url, body.dump(), loopDecides ? kBackstopTimeOut : kRequestTimeOut,
        [this, serial](const MakerService::Answer* answer, const std::string& failure) {
            if (!answer) {
                requestFailed(serial, failure);
                return;
            }
            if (Request* request = findRequest(serial)) {
                request->data = answer->body;
                request->encoding = answer->encoding;
            }
            requestFinished(serial);
        });
    Request* request = findRequest(serial);
    request->connection = connection;
    if (loopDecides)
        request->timeOut = RunLoop::main()->scheduleTimer(kRequestTimeOut, false, [this, serial](Timer*) {
            if (Request* late = findRequest(serial)) {
                if (late->connection) late->connection->cancel();
                late->timeOut = nullptr;
            }
            requestFailed(serial, "timed out");
        });
}

void CVCPS::requestFinished(int serial) {
    Request* request = findRequest(serial);
    if (!request) return;
    if (request->timeOut) request->timeOut->invalidate();
    std::vector<std::string> names = request->names;
    MakerService::Answer answer{request->data, request->encoding};
    requests_.erase(requests_.begin() + (request - requests_.data()));

    std::optional<std::string> text = MakerService::decode(answer);
    Ref<Dictionary> values = text ? CloudPropertiesAnswer::read(*text) : nullptr;
    if (!values) logLine(LogLevel::Warning, "CPS: an answer that is not a JSON object; no property changed");
    std::vector<std::string> current;
    for (const std::string& name : names)
        if (isNewestFor(name, serial)) current.push_back(name);
    if (current.empty()) {
        logLine("CPS: an answer overtaken by a newer request; not applied");
        return;
    }
    receivedUpdate(current, values.get());
}

void CVCPS::requestFailed(int serial, const std::string& why) {
    Request* request = findRequest(serial);
    if (!request) return;
    if (request->timeOut) request->timeOut->invalidate();
    std::vector<std::string> names;
    for (const std::string& name : request->names)
        if (isNewestFor(name, serial)) names.push_back(name);
    requests_.erase(requests_.begin() + (request - requests_.data()));
    if (MakerService::shouldLog()) logLine("CPS: request failed: %s", why.c_str());
    if (names.empty()) return;
    failedToUpdate(names);
}

void CVCPS::receivedUpdate(const std::vector<std::string>& names, Dictionary* answer) {
    Ref<CVCPS> keep(this);
    double now = RunLoop::main()->now();
    Ref<Dictionary> userInfo;
    if (answer) {
        userInfo = Dictionary::create();
        for (const auto& [name, value] : *answer) {
            auto it = properties_.find(name);
            if (it == properties_.end()) {
                // Nobody reads it here; it is passed on as the server sent it.
                userInfo->set(name, value);
                continue;
            }
            // A member answers this request only when this request was the newest for it.
            if (std::find(names.begin(), names.end(), name) == names.end()) continue;
            std::string reason;
            std::optional<Value> kept = it->second->rule().check(value, &reason);
            // Every value kept is saved with the progress: one the savegame cannot hold is refused
            // here, so that it never reaches the writer.
            if (kept) reason = PropertyList::unstorable(*kept);
            if (!kept || !reason.empty()) {
                logLine(LogLevel::Warning, "CPS: the value of \"%s\" is %s; ignored", name.c_str(),
                        reason.c_str());
                continue;
            }
            it->second->setValue(*kept);
            it->second->setLastUpdate(now);
            userInfo->set(name, *kept);
        }
    }
    generateSaveData();
    save();
    NotificationCenter::defaultCenter()->post(CVCPSUpdateNotification, this, userInfo);
}

void CVCPS::failedToUpdate(const std::vector<std::string>& names) {
    Ref<CVCPS> keep(this);
    Ref<Dictionary> userInfo = Dictionary::create();
    double now = RunLoop::main()->now();
    for (const std::string& name : names) {
        userInfo->set(name, Value("failure"));
        auto it = properties_.find(name);
        if (it != properties_.end()) it->second->setLastUpdate(now);
    }
    generateSaveData();
    save();
    NotificationCenter::defaultCenter()->post(CVCPSFailureNotification, this, userInfo);
}

void CVCPS::generateSaveData() {
    Ref<Dictionary> data = Dictionary::create();
    for (const std::string& name : registrationOrder_) {
        const Value& value = properties_[name]->value();
        if (!value.isNil()) data->set(name, value);
    }
    propertiesSavedData_ = data;
}

void CVCPS::save() {
    if (!persistenceDelegate_) return;
    Value copy = Value(propertiesSavedData_.get()).deepCopy();
    persistenceDelegate_->saveData(copy.dictionary(), this);
}

} // namespace pello
