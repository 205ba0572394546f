#pragma once
// A test of the maker's library against the loopback server: a home and a bundle of its own (an
// "Info.plist" with the identity the services send), the server's services file, and the main run
// loop on a clock the test moves by hand, so that no test waits for a timer in real time.
#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "foundation/storage/Paths.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Services.h"
#include "platform/system/MainQueue.h"
#include "support/MakerdServer.h"
#include "support/TemporaryFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class MakerServicesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server().isRunning()) << "makerd did not start (python3 and openssl are needed)";
        ASSERT_TRUE(server().reset());
        Paths::setHome(folder.file("home"));
        writeBundle("1.0.0");
        ASSERT_TRUE(Services::load(server().servicesFile()));
        RunLoop::main()->setClock(&clock);
    }
    void TearDown() override {
        NotificationCenter::defaultCenter()->removeObserver(this);
        RunLoop::main()->setClock(nullptr);
    }

    static MakerdServer& server() { return MakerdServer::shared(); }

    void writeBundle(const std::string& version) {
        folder.write("bundle/Info.plist",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                     "<key>CFBundleIdentifier</key><string>org.pellodrome.test</string>"
                     "<key>CFBundleShortVersionString</key><string>" +
                         version + "</string></dict></plist>\n");
        Paths::setBundle(folder.file("bundle"));
    }

    // Moves the clock and runs what came due.
    void advance(double seconds) {
        clock.advance(seconds);
        turn();
    }
    void turn() {
        RunLoop::main()->runOnce();
        HttpClient::shared()->perform();
        MainQueue::pump();
    }
    // Turns the loop without moving the clock until `done` holds (the deadline only stops a
    // broken run; nothing is measured with it).
    bool runUntil(const std::function<bool()>& done) {
        return WaitUntil(done, std::chrono::seconds(30), [this] {
            turn();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    bool runUntilIdle() {
        return runUntil(
            [] { return HttpClient::shared()->runningCount() == 0 && MainQueue::pending() == 0; });
    }

    // The requests the server logged for one path, oldest first.
    std::vector<nlohmann::json> requestsTo(const std::string& path) const {
        std::vector<nlohmann::json> found;
        std::istringstream lines(server().requestLog());
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
            if (!entry.is_discarded() && entry.value("path", "") == path) found.push_back(entry);
        }
        return found;
    }
    static nlohmann::json bodyOf(const nlohmann::json& request) {
        return nlohmann::json::parse(request.value("body", ""), nullptr, false);
    }

    // Every notification of the given names, in the order posted.
    void recordNotifications(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            NotificationCenter::defaultCenter()->addObserver(
                this, name, [this](const Notification& notification) { posted.push_back(notification); });
    }
    std::vector<std::string> postedNames() const {
        std::vector<std::string> names;
        for (const Notification& notification : posted)
            names.push_back(notification.name);
        return names;
    }

    TemporaryFolder folder{"maker-services"};
    ManualClock clock;
    std::vector<Notification> posted;
};
