/*
 * Reads a JSON services file, checks it field by field and makes the result the one set of hosts,
 * keys and device facts that the rest of the program asks for. `load` goes through `read` and
 * `parse`, then either `use` installs the whole file or `goOffline` installs an empty one, so a
 * half-checked file never becomes current. Both of these replace the shared file, set the online
 * flag and hand the CA path to the HTTP client, and these three must stay in step. The lookups
 * answer an empty string for whatever is not there.
 */
#include "platform/net/Services.h"

#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "platform/net/HttpClient.h"
#include "platform/standins/Journal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {
ServicesFile& active() {
    // Built at the first call, so it exists whichever code asks first; until a file is used it is
    // empty.
    static ServicesFile file;
    return file;
}
bool online = false;

// Seventeen characters are six pairs and five colons, the colons at indexes 2, 5, 8, 11 and 14,
// where i % 3 is 2. Digits are upper-cased in the caller's string as the check goes, so
// "0a:1b:2c:3d:4e:5f" is stored as "0A:1B:2C:3D:4E:5F".
bool isHardwareAddress(std::string& text) {
    if (text.size() != 17) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (i % 3 == 2) {
            if (c != ':') return false;
        } else {
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return true;
}

bool isVersion(const std::string& text) {
    // all_of is true for an empty range, so emptiness is tested on its own.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
    });
}

bool isHostURL(const std::string& url) {
    std::string lower = url;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    bool plain = std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, a byte above 0x7F would be negative where char is signed and would
        // count as a control character.
        return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '?' || c == '#';
    });
    return web && plain && url.size() > 8 && url.back() == '/';
}

// A string field that may be absent or null; false when it is something else.
bool optionalString(const nlohmann::json& object, const char* key, std::string* value) {
    auto it = object.find(key);
    // The target is left untouched here, so an absent field keeps the empty string of a fresh
    // ServicesFile.
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    *value = it->get<std::string>();
    return true;
}
} // namespace

std::optional<ServicesFile> ServicesFile::read(const std::string& path, std::string* problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *problem = "it cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path, problem);
}

std::optional<ServicesFile> ServicesFile::parse(const std::string& text, const std::string& path,
                                                std::string* problem) {
    // With its last argument false the parser does not throw on malformed text; it answers a
    // discarded value, which the next line tests.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        *problem = "it is not a JSON object";
        return std::nullopt;
    }
    ServicesFile file;
    file.path = path;
    if (!optionalString(root, "caFile", &file.caFile)) {
        *problem = "\"caFile\" is neither a path nor null";
        return std::nullopt;
    }
    if (!file.caFile.empty()) {
        // A relative path must be placed beside the services file before the existence check, or
        // it would be looked up from the working directory.
        if (file.caFile.front() != '/')
            file.caFile = Paths::join(Paths::deletingLastPathComponent(path), file.caFile);
        if (!Paths::fileExists(file.caFile)) {
            *problem = "its CA file " + file.caFile + " does not exist";
            return std::nullopt;
        }
    }

    auto hosts = root.find("hosts");
    if (hosts != root.end() && !hosts->is_null()) {
        if (!hosts->is_object()) {
            *problem = "\"hosts\" is not an object";
            return std::nullopt;
        }
        // The loop goes over the known names and not over the file's own, so an entry under
        // another name is ignored without a complaint.
        for (const std::string& name : Services::hostNames()) {
            std::string url;
            if (!optionalString(*hosts, name.c_str(), &url) || (!url.empty() && !isHostURL(url))) {
                *problem = "host \"" + name + "\" is not an http or https URL ending with \"/\"";
                return std::nullopt;
            }
            // An empty URL counts as absent: the name stays out of the map, and `host` then
            // answers "" for it.
            if (!url.empty()) file.hosts[name] = url;
        }
    }

    auto device = root.find("device");
    if (device != root.end() && !device->is_null()) {
        if (!device->is_object()) {
            *problem = "\"device\" is not an object";
            return std::nullopt;
        }
        if (!optionalString(*device, "hardwareAddress", &file.hardwareAddress) ||
            (!file.hardwareAddress.empty() && !isHardwareAddress(file.hardwareAddress))) {
            *problem = "\"device\".\"hardwareAddress\" is not six hexadecimal pairs joined by \":\"";
            return std::nullopt;
        }
        if (!optionalString(*device, "machine", &file.machine)) {
            *problem = "\"device\".\"machine\" is not a string";
            return std::nullopt;
        }
        if (!optionalString(*device, "systemVersion", &file.systemVersion) ||
            (!file.systemVersion.empty() && !isVersion(file.systemVersion))) {
            *problem = "\"device\".\"systemVersion\" is not a dotted version";
            return std::nullopt;
        }
        if (!optionalString(*device, "connection", &file.connection) ||
            (!file.connection.empty() && file.connection != "none" && file.connection != "cellular" &&
             file.connection != "wifi")) {
            *problem = "\"device\".\"connection\" is not \"none\", \"cellular\" or \"wifi\"";
            return std::nullopt;
        }
    }

    auto keys = root.find("keys");
    if (keys != root.end() && !keys->is_null()) {
        if (!keys->is_object()) {
            *problem = "\"keys\" is not an object";
            return std::nullopt;
        }
        // Unlike hosts, keys may have any name, and null is refused here as any other non-string
        // is.
        for (auto it = keys->begin(); it != keys->end(); ++it) {
            // The key's name may be shown; its value never is.
            if (!it->is_string()) {
                *problem = "key \"" + it.key() + "\" is not a string";
                return std::nullopt;
            }
            file.keys[it.key()] = it->get<std::string>();
        }
    }

    auto products = root.find("storeProducts");
    if (products != root.end() && !products->is_null()) {
        // The size is checked before the walk, so an oversized list is refused without looking at
        // its entries.
        if (!products->is_array() || products->size() > ServicesFile::kMaximumStoreProducts) {
            *problem = "\"storeProducts\" is not an array of at most " +
                       std::to_string(ServicesFile::kMaximumStoreProducts) + " item ids";
            return std::nullopt;
        }
        for (const nlohmann::json& product : *products) {
            // get_ptr answers null for an entry of another type, where a plain get would throw.
            // Ids stay text of 1 to 20 digits, so leading zeros survive and no integer type limits
            // them. Duplicates are kept, in the file's order.
            const std::string* id = product.get_ptr<const std::string*>();
            if (!id || id->empty() || id->size() > 20 ||
                !std::all_of(id->begin(), id->end(), [](char c) { return c >= '0' && c <= '9'; })) {
                *problem = "\"storeProducts\" holds something that is not an item id (digits)";
                return std::nullopt;
            }
            file.storeProducts.push_back(*id);
        }
    }
    return file;
}

const std::vector<std::string>& Services::hostNames() {
    static const std::vector<std::string> names = {"service", "development", "web",   "crossPromotion",
                                                   "graph",   "store",       "editor"};
    return names;
}

bool Services::load(const std::string& path) {
    std::string problem;
    std::optional<ServicesFile> file = ServicesFile::read(path, &problem);
    if (!file) {
        logLine(LogLevel::Warning, "services: cannot use %s: %s; the game plays offline", path.c_str(),
                problem.c_str());
        // A failed load also drops a file that was in use before; there is no falling back to the
        // earlier one.
        goOffline();
        Journal::record("services", "load", {{"path", path}, {"online", false}});
        return false;
    }
    use(*file);
    logLine("services: %zu hosts from %s", file->hosts.size(), path.c_str());
    Journal::record("services", "load", {{"path", path}, {"online", true}, {"hosts", file->hosts}});
    return true;
}

// Copies the file, so the caller's object may go away afterwards. The program counts as online
// even when the file names no host; `host` then answers "" for each name. An empty CA path is
// passed on too, which clears the one set by an earlier file.
void Services::use(const ServicesFile& file) {
    active() = file;
    online = true;
    HttpClient::shared()->setCAFile(file.caFile);
}

bool Services::isOnline() {
    return online;
}

std::string Services::host(const std::string& name) {
    auto it = active().hosts.find(name);
    return online && it != active().hosts.end() ? it->second : "";
}

std::string Services::url(const std::string& hostName, const std::string& path) {
    std::string base = host(hostName);
    if (base.empty()) return "";
    // Host URLs end with a slash, so one leading slash of the path is dropped: "/v1/list" and
    // "v1/list" give the same address.
    return base + (path.rfind('/', 0) == 0 ? path.substr(1) : path);
}

std::string Services::key(const std::string& name) {
    auto it = active().keys.find(name);
    return online && it != active().keys.end() ? it->second : "";
}

// The reference is to the shared object itself, so a later `use` or `goOffline` changes what a
// holder sees; copy whatever must outlast that.
const ServicesFile& Services::current() {
    return active();
}

void Services::goOffline() {
    active() = ServicesFile{};
    online = false;
    HttpClient::shared()->setCAFile("");
}
