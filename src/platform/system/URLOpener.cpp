/*
 * Checks an address, records it and then takes one of three ways: leave the application, stop at
 * the record, or start the desktop's opener. Leaving runs later from the main queue. The way back
 * is a direct call or a timer on the run loop, whichever comes first, and left_ keeps either step
 * from running twice in a row.
 */
#include "platform/system/URLOpener.h"

#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"
#include "platform/standins/Journal.h"
#include "platform/system/Application.h"
#include "platform/system/MainQueue.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

extern char** environ;

URLOpener* URLOpener::shared() {
    static URLOpener opener;
    return &opener;
}

URLOpener::URLOpener() : launcher_(launchDetached) {}

void URLOpener::setLauncher(Launcher launcher) {
    // Calling an empty std::function throws, so null is swapped for the real launcher and
    // launcher_ can be called unchecked.
    launcher_ = launcher ? std::move(launcher) : Launcher(launchDetached);
}

std::string URLOpener::schemeOf(const std::string& address) {
    std::size_t colon = address.find(':');
    // The colon must have text before it: "://x" has no scheme, and scheme[0] below needs a
    // character.
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = address.substr(0, colon);
    // A scheme is a letter followed by letters, digits, "+", "-" or ".".
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return "";
    for (char& c : scheme) {
        // The ctype functions are undefined for negative char values, hence the unsigned copy.
        unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return "";
        c = static_cast<char>(std::tolower(u));
    }
    return scheme;
}

bool URLOpener::isAllowedScheme(const std::string& scheme) {
    return scheme == "http" || scheme == "https" || scheme == kStoreScheme;
}

bool URLOpener::openURL(const std::string& address) {
    std::string scheme = schemeOf(address);
    // Refuses blanks, control characters and DEL; bytes from 0x80 up pass.
    bool printable = std::all_of(address.begin(), address.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return u > 0x20 && u != 0x7F;
    });
    if (!isAllowedScheme(scheme) || !printable) {
        logLine("URLOpener: not opening \"%s\": only http, https and %s addresses are opened",
                printable ? address.c_str() : "(an address with blanks or control characters)", kStoreScheme);
        return false;
    }
    opened_.push_back(address);
    Journal::record("opened-urls", "open", {{"url", address}, {"leaves", leaves_}});
    // Tested before the store's scheme, so in this mode a store address leaves the application
    // too.
    if (leaves_) {
        logLine("URLOpener: leaving the game for %s", address.c_str());
        leave();
        return true;
    }
    if (scheme == kStoreScheme) {
        logLine("URLOpener: no store on this machine; %s recorded, not opened", address.c_str());
        return true;
    }
    logLine("URLOpener: opening %s", address.c_str());
    if (!launcher_({"xdg-open", address})) {
        logLine("URLOpener: xdg-open could not be started for %s", address.c_str());
        return false;
    }
    return true;
}

bool URLOpener::launchDetached(const std::vector<std::string>& argv) {
    std::vector<char*> arguments;
    // The pointers borrow argv's strings, which outlive the spawn call; the list must end in a
    // null pointer.
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t pid = 0;
    // Success means that the process was started, not that it opened the address.
    if (posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // Reaped in the background so that no finished opener is left behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void URLOpener::setLeavesApplication(bool leaves, double returnAfterSeconds) {
    leaves_ = leaves;
    returnAfter_ = returnAfterSeconds;
}

void URLOpener::leave() {
    // The platform moves the application after the call that opened the address has returned.
    MainQueue::post([this] {
        Application* application = Application::sharedApplication();
        // Two addresses opened before the queue runs post two leaves; the second finds left_ set
        // and does nothing.
        if (!application || left_) return;
        left_ = true;
        application->enterBackground();
        if (returnAfter_ > 0)
            RunLoop::main()->performAfterDelay(
                returnAfter_, [this] { returnToApplication(); }, this);
    });
}

bool URLOpener::returnToApplication() {
    if (!left_) return false;
    left_ = false;
    // Coming back early must drop the timed return, or it could cut a later leave short.
    RunLoop::main()->cancelPerforms(this);
    if (Application* application = Application::sharedApplication()) {
        application->enterForeground();
        application->becomeActive();
    }
    return true;
}

// The list of opened addresses stays; clearOpenedURLs empties it.
void URLOpener::resetForTesting() {
    RunLoop::main()->cancelPerforms(this);
    setLauncher(nullptr);
    leaves_ = false;
    returnAfter_ = 0;
    left_ = false;
}
