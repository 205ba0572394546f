/*
 * Turns file names into addresses in the editor's folder, downloads property lists and keeps
 * parsed files by address. addressOf checks a name and joins it to the base; its "" on refusal can
 * go straight into fetch, which reports it as a failure. fetch only hands its result to the
 * completion: keeping a file takes a separate call to remember, under the same address that
 * rememberedDictionary is later asked for. The kept files are one table for the whole process,
 * without a lock.
 */
#include "game/shell/services/EditorFolder.h"

#include "foundation/Log.h"
#include "foundation/storage/PropertyList.h"
#include "platform/net/Services.h"
#include "platform/system/MainQueue.h"

#include <memory>

namespace pello {

namespace {
std::map<std::string, Ref<Dictionary>>& remembered() {
    // Built on first use, so it is ready even for a caller that runs during static initialization.
    static std::map<std::string, Ref<Dictionary>> files;
    return files;
}
} // namespace

std::string EditorFolder::baseAddress() {
    return Services::host("editor");
}

bool EditorFolder::isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
    // Refuses ".." anywhere in the name, so "level..2.plist" is turned down as well.
    if (name.find("..") != std::string::npos) return false;
    // Unsigned, so that the bytes of UTF-8 letters (0x80 and up) cannot turn negative and fail the
    // test against 0x20.
    for (unsigned char c : name) {
        // "%" could spell any of the others once the server decodes it; ":" starts a scheme.
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == '?' || c == '#' || c == '%' || c == ':')
            return false;
    }
    return true;
}

std::string EditorFolder::addressOf(const std::string& name) {
    if (!isPlainFileName(name)) {
        logLine(LogLevel::Warning, "EditorFolder: \"%s\" is not a plain file name; refused", name.c_str());
        return "";
    }
    std::string base = baseAddress();
    if (base.empty()) {
        logLine(LogLevel::Warning, "EditorFolder: the services file names no editor host; %s not read",
                name.c_str());
        return "";
    }
    // No separator is added here, so the base has to bring its own final "/".
    return base + name;
}

Ref<HttpConnection> EditorFolder::fetch(const std::string& address, double timeoutSeconds, Completion done) {
    auto finish = [done](std::optional<Value> value, const std::string& problem) {
        if (done) done(std::move(value), problem);
    };
    if (address.empty()) {
        // Queued even though the failure is already known, so that the caller has the null
        // connection before done runs.
        MainQueue::post([finish] { finish(std::nullopt, "no address"); });
        return nullptr;
    }
    HttpRequest request;
    request.url = address;
    request.timeoutSeconds = timeoutSeconds;
    struct Transfer {
        long status = 0;
        std::string bytes;
    };
    // The handlers outlive this call and share this one record, to which the body is appended
    // piece by piece.
    auto transfer = std::make_shared<Transfer>();
    std::string shown = HttpClient::redactedURL(address);
    HttpConnection::Handlers handlers;
    handlers.response = [transfer](HttpConnection*, const HttpResponse& response) {
        transfer->status = response.status;
    };
    handlers.data = [transfer](HttpConnection*, const std::string& bytes) { transfer->bytes += bytes; };
    handlers.finish = [transfer, finish, shown](HttpConnection*) {
        // Any other status fails before parsing, even if its body is a property list; without a
        // response the status is still 0.
        if (transfer->status != 200) {
            logLine(LogLevel::Warning, "EditorFolder: %s answered status %ld", shown.c_str(),
                    transfer->status);
            finish(std::nullopt, "status " + std::to_string(transfer->status));
            return;
        }
        std::optional<Value> value = PropertyList::read(
            reinterpret_cast<const uint8_t*>(transfer->bytes.data()), transfer->bytes.size());
        if (!value) {
            logLine(LogLevel::Warning, "EditorFolder: %s is no property list", shown.c_str());
            finish(std::nullopt, "not a property list");
            return;
        }
        finish(std::move(value), "");
    };
    handlers.fail = [finish, shown](HttpConnection*, const HttpError& error) {
        bool timedOut = error.kind == HttpError::Kind::TimedOut;
        logLine(LogLevel::Warning, "EditorFolder: %s %s: %s", shown.c_str(),
                timedOut ? "timed out" : "failed", error.message.c_str());
        finish(std::nullopt, timedOut ? "timed out" : "cannot connect");
    };
    return HttpConnection::start(request, std::move(handlers));
}

void EditorFolder::remember(const std::string& address, Dictionary* file) {
    if (address.empty()) return;
    // A null file drops the entry kept for this address.
    if (file)
        remembered()[address] = file;
    else
        remembered().erase(address);
}

Ref<Dictionary> EditorFolder::rememberedDictionary(const std::string& address) {
    // Uses find because operator[] would add an empty entry for an unknown address.
    auto found = remembered().find(address);
    return found == remembered().end() ? nullptr : found->second;
}

void EditorFolder::forgetAll() {
    remembered().clear();
}

} // namespace pello
