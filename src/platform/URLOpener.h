#pragma once
// Opens addresses for the application: the desktop stand-in of the platform's "open this URL".
// Every request is recorded. Web addresses (http, https) are handed to the desktop's opener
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

    // The scheme of an address in lower case ("https" of "HTTPS://x"); empty when it has none.
    static std::string schemeOf(const std::string& address);
    // http, https or the store's scheme ("itms-apps").
    static bool isAllowedScheme(const std::string& scheme);
    static constexpr const char* kStoreScheme = "itms-apps";

  private:
    URLOpener();
    static bool launchDetached(const std::vector<std::string>& argv);

    Launcher launcher_;
    std::vector<std::string> opened_;
};
