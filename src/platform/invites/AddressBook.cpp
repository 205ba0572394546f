/*
 * Reads contacts from a JSON file and plays the part of the permission prompt, keeping slow work
 * and answers off the caller's thread. Jobs queued with runOnReader() run one by one on a lazily
 * started thread, and each gets a stop request it can hand on to people() and parse(). Access
 * answers run on short-lived threads that are kept until joinWorkers(). Two locks divide the
 * state: mutex_ guards the file path, status, pending request and answering threads, readerMutex_
 * the job queue and its flags.
 */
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
    {
        // The flag is set under the lock so that the reader cannot test it, miss the change and
        // then sleep through the notification.
        std::lock_guard<std::mutex> lock(readerMutex_);
        ending_ = true;
        readJobs_.clear();
    }
    readerWake_.notify_all();
    if (reader_.joinable()) reader_.join();
    // With ending_ set this no longer waits for the queue to drain, and only joins the answering
    // threads.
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

namespace {
// Makes the people straight from the JSON reader's events, without a tree of the whole file: a
// tree of a book of the largest size takes ten times the file's size in small allocations, and
// the reading can stop between any two values. What it keeps is what a tree would give: entries
// that are not objects are skipped, a field that is not text reads as empty text, a "phones" that
// is not an array gives no numbers, elements of it that are not objects are skipped, and of a key
// given twice the later value counts.
class PeopleReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Holds a reference, so the stop request must outlive the reader.
    explicit PeopleReader(const AddressBook::StopRequest& stop) : stop_(stop) {}

    std::vector<AddressBookPerson> people;
    bool notAnArray = false;
    bool stopped = false;

    bool null() override { return scalar(nullptr); }
    bool boolean(bool) override { return scalar(nullptr); }
    bool number_integer(number_integer_t) override { return scalar(nullptr); }
    bool number_unsigned(number_unsigned_t) override { return scalar(nullptr); }
    bool number_float(number_float_t, const string_t&) override { return scalar(nullptr); }
    bool string(string_t& value) override { return scalar(&value); }
    bool binary(binary_t&) override { return scalar(nullptr); }
    bool key(string_t& value) override {
        key_ = std::move(value);
        return true;
    }
    bool start_object(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // Where the value that opens or closes sits: the book's array, a person, a person's phones,
    // one phone, or anything else (skipped).
    enum class Place { Book, Person, Phones, Phone, Other };

    // Handles the start of an object or array: decides its place from the one enclosing it, then
    // pushes it for close() to pop. Returning false makes the parser give up, and `stopped` tells
    // that apart from bad JSON. The stop request is asked here and not for plain values.
    bool open(bool object) {
        if (stop_ && stop_()) {
            stopped = true;
            return false;
        }
        Place inside = places_.empty() ? Place::Other : places_.back();
        Place place = Place::Other;
        if (places_.empty() && !object) {
            place = Place::Book;
        } else if (places_.empty()) {
            // Parsing goes on after a wrong top-level value, so text that is also malformed is
            // still reported as not JSON.
            notAnArray = true;
        } else if (inside == Place::Book && object) {
            people.emplace_back();
            place = Place::Person;
        } else if (inside == Place::Person) {
            // Runs before the push, while places_.back() is still the person. A nested value thus
            // blanks a text field: {"first": {"last": "x"}} gives an empty first name, and the
            // inner "last" is skipped because its object is Other.
            field(nullptr);
            if (key_ == "phones" && !object) place = Place::Phones;
        } else if (inside == Place::Phones && object) {
            people.back().phones.emplace_back();
            place = Place::Phone;
        } else if (inside == Place::Phone) {
            field(nullptr);
        }
        places_.push_back(place);
        return true;
    }
    bool close() {
        places_.pop_back();
        return true;
    }
    bool scalar(string_t* text) {
        if (places_.empty()) {
            notAnArray = true;
            return true;
        }
        if (places_.back() == Place::Person || places_.back() == Place::Phone) field(text);
        return true;
    }
    // The value of `key_` in a person or a phone; nothing: not text.
    void field(string_t* text) {
        std::string value = text ? std::move(*text) : std::string();
        if (places_.back() == Place::Person) {
            AddressBookPerson& person = people.back();
            if (key_ == "first")
                person.first = std::move(value);
            else if (key_ == "last")
                person.last = std::move(value);
            else if (key_ == "phones")
                person.phones.clear();
        } else {
            AddressBookPhone& phone = people.back().phones.back();
            if (key_ == "label")
                phone.label = std::move(value);
            else if (key_ == "number")
                phone.number = std::move(value);
        }
    }

    const AddressBook::StopRequest& stop_;
    std::vector<Place> places_;
    std::string key_;
};
} // namespace

std::optional<std::vector<AddressBookPerson>>
AddressBook::parse(const std::string& text, std::string* problem, const StopRequest& stop) {
    PeopleReader reader(stop);
    bool read = nlohmann::json::sax_parse(text, &reader);
    // Tested first, because a stopped parse also returns false and would otherwise be reported as
    // not JSON.
    if (reader.stopped) {
        if (problem) problem->clear();
        return std::nullopt;
    }
    if (!read || reader.notAnArray) {
        // For example {} parses but is not an array, while [1 is not JSON.
        if (problem) *problem = read ? "not an array of people" : "not JSON";
        return std::nullopt;
    }
    return std::move(reader.people);
}

std::vector<AddressBookPerson> AddressBook::people(const StopRequest& stop) const {
    // Works on a copy of the path, so the lock is not held during the slow read.
    std::string path = file();
    if (path.empty()) return {};
    std::optional<std::string> text = FileUtils::readTextFile(path, kMaximumFileSize);
    if (stop && stop()) return {};
    // Stands if the file gave no text; the depth check and parse() replace it with their own
    // reason.
    std::string problem = "cannot be read";
    // The JSON reader's tree is walked and freed recursively: the nesting is bounded first.
    if (text && JsonValue::nestingDepth(*text) > JsonValue::kMaximumDepth) {
        problem = "nests deeper than " + std::to_string(JsonValue::kMaximumDepth) + " levels";
        text.reset();
    }
    std::optional<std::vector<AddressBookPerson>> people = text ? parse(*text, &problem, stop) : std::nullopt;
    // An empty problem can only come from a stopped parse(), so this leaves before the warning and
    // the journal line.
    if (!people && problem.empty()) return {};
    if (!people) {
        logLine(LogLevel::Warning, "Address book: %s %s; showing no contacts", path.c_str(), problem.c_str());
        // A damaged file goes on as an empty book and is journaled with a count of 0.
        people.emplace();
    }
    Journal::record("addressbook", "read", {{"people", people->size()}});
    return std::move(*people);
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
    // Affects later requests only; one already waiting needs answerPendingRequest().
    answer_ = granted;
}

// Takes one of three ways: a decided status is repeated, a prepared answer decides the status, and
// with no prepared answer the completion is parked in pending_. The lock is released before
// answerOnWorker(), which takes the same non-recursive mutex and would deadlock.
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
    // Set before the answer is sent, so a completion that reads the status finds the new one.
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
    // A moved-from function has no guaranteed state, and hasPendingRequest() relies on this being
    // empty.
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
    // The thread is kept for joining: destroying a std::thread that is still joinable ends the
    // process.
    workers_.push_back(std::move(worker));
}

void AddressBook::runOnReader(ReadJob job) {
    if (!job) return;
    std::lock_guard<std::mutex> lock(readerMutex_);
    if (ending_) return;
    // The new thread blocks on readerMutex_ until this call has queued the job and released the
    // lock.
    if (!reader_.joinable()) reader_ = std::thread([this] { readerLoop(); });
    readJobs_.push_back(std::move(job));
    readerWake_.notify_one();
}

bool AddressBook::isReaderThread() const {
    // Before the reader has started the stored id is the default one, which matches no running
    // thread.
    return std::this_thread::get_id() == readerId_.load();
}

void AddressBook::readerLoop() {
    readerId_.store(std::this_thread::get_id());
    const StopRequest ending = [this] { return ending_.load(std::memory_order_relaxed); };
    for (;;) {
        ReadJob job;
        {
            std::unique_lock<std::mutex> lock(readerMutex_);
            // Reached at the start and after each job, whose captures are already destroyed by
            // then. Clearing the flag and notifying under the lock lets joinWorkers() see the
            // queue and the flag together.
            readerBusy_ = false;
            readerIdle_.notify_all();
            readerWake_.wait(lock, [this] { return ending_ || !readJobs_.empty(); });
            if (ending_) return;
            job = std::move(readJobs_.front());
            readJobs_.pop_front();
            // Set under the same lock as the removal, so a job just taken from the queue is not
            // mistaken for an idle reader.
            readerBusy_ = true;
        }
        // Runs unlocked, so a job may queue another one.
        job(ending);
    }
}

// Drains the reader first, since its jobs may request access and so add answering threads. It must
// not be called from a reading job, which would wait for itself to finish.
void AddressBook::joinWorkers() {
    {
        std::unique_lock<std::mutex> lock(readerMutex_);
        readerIdle_.wait(lock, [this] { return ending_ || (readJobs_.empty() && !readerBusy_); });
    }
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The threads are taken out and joined without the lock, because their completions may
        // call methods that need it.
        workers.swap(workers_);
    }
    for (std::thread& worker : workers)
        if (worker.joinable()) worker.join();
}

void AddressBook::resetForTesting() {
    // Comes before the lock, which joinWorkers() takes itself, and lets earlier answers finish
    // before the state is reset.
    joinWorkers();
    std::lock_guard<std::mutex> lock(mutex_);
    const char* path = std::getenv("PELLO_ADDRESSBOOK");
    file_ = path ? path : "";
    status_ = NotDetermined;
    // The next request is granted unless a test sets another answer.
    answer_ = true;
    pending_ = nullptr;
}
