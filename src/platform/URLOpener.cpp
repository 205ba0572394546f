/*
 * Checks an address, records it and passes web addresses to a replaceable launcher. openURL takes
 * the scheme from schemeOf, refuses what isAllowedScheme does not list, and stops after recording
 * for the store's scheme. The default launcher spawns the program and does not wait for it on the
 * calling thread.
 */
#include "platform/URLOpener.h"

#include "foundation/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

URLOpener* URLOpener::shared() {
    static URLOpener opener;
    return &opener;
}

URLOpener::URLOpener() : launcher_(launchDetached) {}

void URLOpener::setLauncher(Launcher launcher) {
    launcher_ = launcher ? std::move(launcher) : Launcher(launchDetached);
}

std::string URLOpener::schemeOf(const std::string& address) {
    std::size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = address.substr(0, colon);
    // A scheme is a letter followed by letters, digits, "+", "-" or ".".
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return "";
    for (char& c : scheme) {
        // The character functions are undefined for negative values, so each char is made unsigned
        // first.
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
    bool printable = std::all_of(address.begin(), address.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        // Refuses blanks, control characters and DEL, but lets bytes above 0x7F through, so UTF-8
        // text passes.
        return u > 0x20 && u != 0x7F;
    });
    if (!isAllowedScheme(scheme) || !printable) {
        logLine("URLOpener: not opening \"%s\": only http, https and %s addresses are opened",
                printable ? address.c_str() : "(an address with blanks or control characters)", kStoreScheme);
        return false;
    }
    // Recorded before the launch, so the address stays in the list even when the launcher fails.
    opened_.push_back(address);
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
    // These pointers borrow the strings of argv, which outlive the spawn call; the list must end
    // with a null pointer.
    std::vector<char*> arguments;
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t pid = 0;
    // Searches PATH for the program. Success means only that the process started, not that it
    // opened the address.
    if (posix_spawnp(&pid, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // Reaped in the background so that no finished opener is left behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
