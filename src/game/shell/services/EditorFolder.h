#pragma once
// The level editor's web folder: the services file's "editor" host, from which a developer build
// reads manifests, levels and tuning tables as plain property lists. Files are fetched without
// blocking the frame loop and kept by address, so that the synchronous readers of a level and of
// its tables (screen switching, the run, the tuning values) find them once they have arrived.
#include "foundation/objects/Dictionary.h"
#include "foundation/objects/Value.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pello {

class EditorFolder {
  public:
    static constexpr double kDefaultTimeoutSeconds = 10.0;

    // The folder's base address, ending in "/"; "" when the services file names no editor host.
    static std::string baseAddress();
    // A name that a manifest may give: one plain file name, no folder, no way out of the folder,
    // no query, fragment, escape or scheme.
    static bool isPlainFileName(const std::string& name);
    // base + name, or "" (logged) for a name that is not plain or when there is no base.
    static std::string addressOf(const std::string& name);

    // Reads the property list at the address; `done` gets the value, or nothing and a reason.
    // It runs through the main queue, never inside this call; a time-out counts as a failure.
    using Completion = std::function<void(std::optional<Value> value, const std::string& problem)>;
    static Ref<HttpConnection> fetch(const std::string& address, double timeoutSeconds, Completion done);

    // Files fetched for the synchronous readers, by address.
    static void remember(const std::string& address, Dictionary* file);
    static Ref<Dictionary> rememberedDictionary(const std::string& address);
    static void forgetAll();
};

} // namespace pello
