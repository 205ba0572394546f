#pragma once
// Opens addresses for the application: the desktop stand-in of the platform's "open this URL".
// Every request is recorded (and journaled to "opened-urls.jsonl" with the exact address). In the
// leaving mode of test and headless runs nothing is launched: opening an address leaves the game
// as the phone does (will resign active, did enter background) until `returnToApplication` (the
// control channel's "app return") or a set time brings it back (will enter foreground, did become
// active), so what the game does around leaving runs for real. Otherwise: Web addresses (http, https) are
// handed to the desktop's opener
// ("xdg-open", started directly with the address as its one argument, never through a shell);
// the store's address scheme has no handler on a desktop and is only recorded. Any other scheme is
// refused.
#include <functional>
#include <string>
#include <vector>

class URLOpener {
  public:
    // Starts a program with its arguments (argv[0] is the program); answers whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static URLOpener* shared();

    // Answers whether the address was taken (launched or, for the store, recorded).
    bool openURL(const std::string& address);
    // The addresses taken so far, in order.
    const std::vector<std::string>& openedURLs() const { return opened_; }
    void clearOpenedURLs() { opened_.clear(); }

    // Replaces how programs are started (tests); null restores the real one.
    void setLauncher(Launcher launcher);

    // Leaving instead of launching; back after `returnAfterSeconds` of the run loop (0: only when
    // told). Off by default.
    void setLeavesApplication(bool leaves, double returnAfterSeconds = 0);
    bool leavesApplication() const { return leaves_; }
    // Brings a left application back; false when it had not left.
    bool returnToApplication();
    bool hasLeft() const { return left_; }
    // Launching again, not left, no return pending (tests).
    void resetForTesting();

    // The scheme of an address in lower case ("https" of "HTTPS://x"); empty when it has none.
    static std::string schemeOf(const std::string& address);
    // http, https or the store's scheme ("itms-apps").
    static bool isAllowedScheme(const std::string& scheme);
    static constexpr const char* kStoreScheme = "itms-apps";

  private:
    URLOpener();
    static bool launchDetached(const std::vector<std::string>& argv);

    void leave();

    Launcher launcher_;
    std::vector<std::string> opened_;
    bool leaves_ = false;
    double returnAfter_ = 0;
    bool left_ = false;
};
