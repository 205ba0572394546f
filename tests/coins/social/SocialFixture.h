#pragma once
// The invitation classes' tests: the loopback server for the graph host, a home and a journal of
// their own, and the run loop on a clock the test moves, driven as the director does each frame.
#include "foundation/events/RunLoop.h"
#include "foundation/storage/Paths.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Services.h"
#include "platform/standins/Journal.h"
#include "platform/system/MainQueue.h"
#include "platform/system/URLOpener.h"
#include "support/MakerdServer.h"
#include "support/TemporaryFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class SocialFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(MakerdServer::shared().isRunning());
        MakerdServer::shared().reset();
        ASSERT_TRUE(Services::load(MakerdServer::shared().servicesFile()));
        Paths::setHome(home_.path());
        Journal::setFolder(home_.file("journal"));
        RunLoop::main()->setClock(&clock_);
        URLOpener::shared()->clearOpenedURLs();
        URLOpener::shared()->setLeavesApplication(true);
    }
    void TearDown() override { RunLoop::main()->setClock(nullptr); }

    // One frame: the run loop's due events, the transfers and the main queue.
    void frame() {
        clock_.advance(1.0 / 60);
        RunLoop::main()->runOnce();
        HttpClient::shared()->perform();
        MainQueue::pump();
    }
    // Frames until `done` holds; the deadline only stops a broken run.
    bool runUntil(const std::function<bool()>& done) {
        return WaitUntil(done, std::chrono::seconds(20), [this] {
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        });
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    // Frames until every transfer has ended and the queue is empty.
    bool settle() {
        bool ok =
            runUntil([] { return HttpClient::shared()->runningCount() == 0 && MainQueue::pending() == 0; });
        frames(30);
        return ok;
    }

    // The server's requests to the graph host.
    std::vector<nlohmann::json> graphRequests() const {
        std::vector<nlohmann::json> found;
        std::string log = MakerdServer::shared().requestLog();
        std::size_t at = 0;
        while (at < log.size()) {
            std::size_t end = log.find('\n', at);
            if (end == std::string::npos) end = log.size();
            nlohmann::json entry = nlohmann::json::parse(log.substr(at, end - at), nullptr, false);
            if (entry.is_object() && entry.value("host", "") == "graph") found.push_back(entry);
            at = end + 1;
        }
        return found;
    }
    // A parameter of a query as sent, percent-decoded ("+" is a space).
    static std::string parameter(const std::string& query, const std::string& key) {
        std::size_t at = 0;
        while (at <= query.size()) {
            std::size_t end = query.find('&', at);
            if (end == std::string::npos) end = query.size();
            std::string pair = query.substr(at, end - at);
            std::size_t equals = pair.find('=');
            if (equals != std::string::npos && pair.substr(0, equals) == key) {
                std::string value, raw = pair.substr(equals + 1);
                for (std::size_t i = 0; i < raw.size(); ++i) {
                    if (raw[i] == '%' && i + 2 < raw.size()) {
                        value += char(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
                        i += 2;
                    } else {
                        value += raw[i] == '+' ? ' ' : raw[i];
                    }
                }
                return value;
            }
            at = end + 1;
        }
        return "";
    }
    // The journal's lines of one stand-in.
    std::vector<nlohmann::json> journal(const std::string& standIn) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(Journal::pathFor(standIn));
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        return lines;
    }

    TemporaryFolder home_{"social"};
    ManualClock clock_;
};
