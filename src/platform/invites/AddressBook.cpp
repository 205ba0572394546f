#include "platform/invites/AddressBook.h"

#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "platform/net/JsonValue.h"
#include "platform/standins/Journal.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>

AddressBook* AddressBook::shared() {
    static AddressBook book;
    return &book;
}

AddressBook::AddressBook() {
    if (const char* path = std::getenv("PELLO_ADDRESSBOOK")) file_ = path;
}

AddressBook::~AddressBook() {
    joinWorkers();
}

void AddressBook::setFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    file_ = path;
}

std::string AddressBook::file() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return file_;
}

std::optional<std::vector<AddressBookPerson>> AddressBook::parse(const std::string& text,
                                                                 std::string* problem) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) {
        if (problem) *problem = json.is_discarded() ? "not JSON" : "not an array of people";
        return std::nullopt;
    }
    auto textOf = [](const nlohmann::json& object, const char* key) {
        auto it = object.find(key);
        return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    std::vector<AddressBookPerson> people;
    for (const nlohmann::json& entry : json) {
        if (!entry.is_object()) continue;
        AddressBookPerson person{textOf(entry, "first"), textOf(entry, "last"), {}};
        auto phones = entry.find("phones");
        if (phones != entry.end() && phones->is_array())
            for (const nlohmann::json& phone : *phones)
                if (phone.is_object())
                    person.phones.push_back({textOf(phone, "label"), textOf(phone, "number")});
        people.push_back(std::move(person));
    }
    return people;
}

std::vector<AddressBookPerson> AddressBook::people() const {
    std::string path = file();
    if (path.empty()) return {};
    std::optional<std::string> text = FileUtils::readTextFile(path, kMaximumFileSize);
    std::string problem = "cannot be read";
    // The JSON reader's tree is walked and freed recursively: the nesting is bounded first.
    if (text && JsonValue::nestingDepth(*text) > JsonValue::kMaximumDepth) {
        problem = "nests deeper than " + std::to_string(JsonValue::kMaximumDepth) + " levels";
        text.reset();
    }
    std::optional<std::vector<AddressBookPerson>> people = text ? parse(*text, &problem) : std::nullopt;
    if (!people) {
        logLine(LogLevel::Warning, "Address book: %s %s; showing no contacts", path.c_str(), problem.c_str());
        return {};
    }
    return *people;
}

int AddressBook::authorizationStatus() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return status_;
}

bool AddressBook::setAuthorizationStatus(int status) {
    if (status < NotDetermined || status > Authorized) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    status_ = status;
    return true;
}

void AddressBook::setRequestAnswer(std::optional<bool> granted) {
    std::lock_guard<std::mutex> lock(mutex_);
    answer_ = granted;
}

void AddressBook::requestAccess(std::function<void(bool granted)> completion) {
    std::unique_lock<std::mutex> lock(mutex_);
    Journal::record("addressbook", "requestAccess", {{"status", status_}});
    if (status_ != NotDetermined) {
        bool granted = status_ == Authorized;
        lock.unlock();
        answerOnWorker(std::move(completion), granted);
        return;
    }
    if (!answer_) {
        pending_ = std::move(completion);
        return;
    }
    bool granted = *answer_;
    status_ = granted ? Authorized : Denied;
    lock.unlock();
    answerOnWorker(std::move(completion), granted);
}

bool AddressBook::hasPendingRequest() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<bool>(pending_);
}

bool AddressBook::answerPendingRequest(bool granted) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!pending_) return false;
    std::function<void(bool)> completion = std::move(pending_);
    pending_ = nullptr;
    status_ = granted ? Authorized : Denied;
    lock.unlock();
    answerOnWorker(std::move(completion), granted);
    return true;
}

// The platform answers from a queue of its own, a moment later.
void AddressBook::answerOnWorker(std::function<void(bool)> completion, bool granted) {
    Journal::record("addressbook", "answer", {{"granted", granted}});
    std::thread worker([completion = std::move(completion), granted] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (completion) completion(granted);
    });
    std::lock_guard<std::mutex> lock(mutex_);
    workers_.push_back(std::move(worker));
}

void AddressBook::joinWorkers() {
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& worker : workers)
        if (worker.joinable()) worker.join();
}

void AddressBook::resetForTesting() {
    joinWorkers();
    std::lock_guard<std::mutex> lock(mutex_);
    const char* path = std::getenv("PELLO_ADDRESSBOOK");
    file_ = path ? path : "";
    status_ = NotDetermined;
    answer_ = true;
    pending_ = nullptr;
}
