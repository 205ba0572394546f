#pragma once
// The platform's address book, read from a JSON file of ours (`$PELLO_ADDRESSBOOK` or `setFile`):
//   [{"first": "Anna", "last": "Lee", "phones": [{"label": "mobile", "number": "(555) 123-4567"}]}]
// Labels come already localised ("iPhone", "mobile", "home", "work"). The authorisation status
// (0 not determined, 1 restricted, 2 denied, 3 authorized) is the run's to set. `requestAccess`
// answers on a thread of its own, as the platform does: the caller hands the answer to the main
// thread itself. A damaged file logs one line and reads as an empty book. Journal "addressbook".
// A book of the largest size takes many frames' time to read, check and sort: that work
// runs on the book's reading thread (`runOnReader`), never on the frame loop.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct AddressBookPhone {
    std::string label;
    std::string number;
};

struct AddressBookPerson {
    std::string first;
    std::string last;
    std::vector<AddressBookPhone> phones;
};

class AddressBook {
  public:
    enum Status : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    static AddressBook* shared();
    // A book of a few thousand people is far below this; a larger file is refused unread.
    static constexpr std::size_t kMaximumFileSize = 4u << 20;

    void setFile(const std::string& path);
    std::string file() const;
    // Answers true when the work under way should give up.
    using StopRequest = std::function<bool()>;
    // The people of the file, in its order (read at each call; journal "read" with their count).
    // `stop` is asked between the steps and between people: once it answers true the answer is no
    // people, without a line.
    std::vector<AddressBookPerson> people(const StopRequest& stop = {}) const;
    // Nothing, with the reason, for text that is not a book; entries that are not people are skipped.
    // Stopped: nothing, with an empty reason.
    static std::optional<std::vector<AddressBookPerson>> parse(const std::string& text, std::string* problem,
                                                               const StopRequest& stop = {});

    // Runs `job` on the book's reading thread, one job at a time in the order given. A job hands
    // its result to the main thread itself (MainQueue::post). Its argument answers true once the
    // program is ending: the job should then give up soon. At the end the job under way is waited
    // for and the rest are dropped unrun.
    using ReadJob = std::function<void(const StopRequest& ending)>;
    void runOnReader(ReadJob job);
    bool isReaderThread() const;

    int authorizationStatus() const;
    // False (changing nothing) outside 0 to 3.
    bool setAuthorizationStatus(int status);
    // What the player answers at the next request: grant, deny, or nothing to wait for
    // `answerPendingRequest` (the control channel's "addressbook answer").
    void setRequestAnswer(std::optional<bool> granted);
    // Asks the player once: a decided status answers at once (still on the worker thread).
    void requestAccess(std::function<void(bool granted)> completion);
    bool hasPendingRequest() const;
    // Answers a request that waits for the player; false when none waits.
    bool answerPendingRequest(bool granted);

    // Waits for the answering threads and for the reading thread's jobs (tests, the end of the process).
    void joinWorkers();
    void resetForTesting();
    ~AddressBook();

  private:
    AddressBook();
    void answerOnWorker(std::function<void(bool)> completion, bool granted);
    void readerLoop();

    mutable std::mutex mutex_;
    std::string file_;
    int status_ = NotDetermined;
    std::optional<bool> answer_ = true;
    std::function<void(bool)> pending_;
    std::vector<std::thread> workers_;

    std::mutex readerMutex_;
    std::condition_variable readerWake_, readerIdle_;
    std::deque<ReadJob> readJobs_;
    bool readerBusy_ = false;
    std::atomic<bool> ending_{false};
    std::atomic<std::thread::id> readerId_{};
    std::thread reader_;
};
