#pragma once
// The services file: where the outside services live, the keys they are called with, the CA file
// their certificates are checked against and the device facts the game reports. Nothing of it is
// in code. The bundle carries "services.json" with hosts that resolve nowhere, so the game plays
// offline; `pellodrome --services FILE` names another. Shape:
//   {"caFile": PATH or null,
//    "hosts": {"service": URL, "development": URL, "web": URL, "crossPromotion": URL,
//              "graph": URL, "store": URL, "editor": URL},
//    "device": {"hardwareAddress": "AA:BB:CC:DD:EE:FF", "machine": "iPhone5,2",
//               "systemVersion": "6.1", "connection": "none" | "cellular" | "wifi"},
//    "keys": {"developerKey": ..., "analyticsToken": ...},
//    "storeProducts": ["12345", ...]}
// Every host URL is http or https and ends with "/"; paths are appended to it. A relative CA file
// is found beside the services file. Keys are secrets: no log line or journal shows them.
// "storeProducts" are the item ids (digits) whose page the store's product sheet stand-in has.
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ServicesFile {
    std::string path; // where it was read from
    std::string caFile;
    std::map<std::string, std::string> hosts;
    std::map<std::string, std::string> keys;
    // The store items whose product sheet loads; at most kMaximumStoreProducts.
    std::vector<std::string> storeProducts;
    static constexpr std::size_t kMaximumStoreProducts = 1000;
    // Device facts the file gives; empty where it leaves them to the device class.
    std::string hardwareAddress;
    std::string machine;
    std::string systemVersion;
    std::string connection;

    // Reads and checks a file; nothing, with the reason, when it cannot be used.
    static std::optional<ServicesFile> read(const std::string& path, std::string* problem);
    // Checks text as read from `path` (which places a relative CA file).
    static std::optional<ServicesFile> parse(const std::string& text, const std::string& path,
                                             std::string* problem);
};

class Services {
  public:
    static const std::vector<std::string>& hostNames();

    // Reads the file and uses it; a missing or bad file logs one line and leaves the game
    // offline (no host, no key). Answers whether the file was used. The HTTP client trusts the
    // file's CA file from here on.
    static bool load(const std::string& path);
    static void use(const ServicesFile& file);

    // False when no usable file was loaded: every outside request fails at once.
    static bool isOnline();
    // The host's URL ("" when offline or not named); `url` appends a path ("" without a host).
    static std::string host(const std::string& name);
    static std::string url(const std::string& hostName, const std::string& path);
    // A key of the file ("" when absent). Never log what this answers.
    static std::string key(const std::string& name);
    static const ServicesFile& current();

    // No file: no host, no key, the system's CA store, the device class's facts.
    static void goOffline();
    static void resetForTesting() { goOffline(); }
};
