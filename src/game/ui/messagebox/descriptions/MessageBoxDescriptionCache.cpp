/*
 * Keeps the checked message box file in one shared instance and builds centred boxes from it on
 * request. read loads the file and readBoxes drops the entries that
 * MessageBoxDescription::problemWith rejects, so a later lookup simply does not find them. The
 * static messageBoxWithDescriptionName calls go through the shared instance to buildMessageBox,
 * which reads a fresh description for each box. While a box is being built, contentProvider
 * answers with the provider given for that box, and otherwise with the default one.
 */
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"

#include "foundation/Log.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/utils/WindowUtils.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescription.h"
#include "orrery/support/CCFileUtils.h"

namespace pello {

namespace {
// Returned by reference so that the callers can fill or reset the one static Ref; it starts out
// null.
Ref<MessageBoxDescriptionCache>& instance() {
    static Ref<MessageBoxDescriptionCache> shared;
    return shared;
}
} // namespace

MessageBoxDescriptionCache* MessageBoxDescriptionCache::sharedMessageBoxDescriptionCache() {
    if (!instance()) {
        instance() = makeRef<MessageBoxDescriptionCache>();
        instance()->read();
    }
    return instance().get();
}

void MessageBoxDescriptionCache::clearCache() {
    instance() = nullptr;
}

MessageBoxDescriptionCache::MessageBoxDescriptionCache() {
    // The temporary Ref lives until the end of this statement, so the member has its own hold on
    // the provider before the temporary lets go.
    defaultContentProvider_ = makeRef<NullContentProvider>().get();
}

// Never returns null: a root that is not a dictionary gives an empty result, and one refused box
// does not keep the others out.
Ref<Dictionary> MessageBoxDescriptionCache::readBoxes(const Value& root, const std::string& source) {
    Ref<Dictionary> boxes = Dictionary::create();
    Dictionary* all = root.dictionary();
    if (!all) {
        logLine("%s: the root is not a dictionary; no message box can be shown", source.c_str());
        return boxes;
    }
    for (const auto& [name, box] : *all) {
        std::string problem = MessageBoxDescription::problemWith(box);
        if (!problem.empty()) {
            logLine("%s: message box '%s' refused: %s", source.c_str(), name.c_str(), problem.c_str());
            continue;
        }
        boxes->set(name, box);
    }
    return boxes;
}

void MessageBoxDescriptionCache::read() {
    std::string path = CCFileUtils::fullPathFromRelativePath(kFileName);
    std::optional<Value> root = PropertyList::readFile(path);
    if (!root) {
        logLine("%s cannot be read; no message box can be shown", kFileName);
        // Drops boxes from an earlier read as well; buildMessageBox takes a null file as having no
        // boxes.
        messageBoxFile_ = nullptr;
        return;
    }
    messageBoxFile_ = readBoxes(*root, kFileName);
}

ContentProviderProtocol* MessageBoxDescriptionCache::contentProvider() const {
    if (customContentProvider_) return customContentProvider_;
    return dynamic_cast<ContentProviderProtocol*>(defaultContentProvider_.get());
}

// A null provider fails the cast too and is refused, so contentProvider can rely on the stored
// object adopting the protocol.
void MessageBoxDescriptionCache::setDefaultContentProvider(Object* provider) {
    if (!dynamic_cast<ContentProviderProtocol*>(provider)) {
        logLine(
            "MessageBoxDescriptionCache: a default provider must provide contents; kept the previous one");
        return;
    }
    defaultContentProvider_ = provider;
}

Ref<MessageBox> MessageBoxDescriptionCache::messageBoxWithDescriptionName(const std::string& name,
                                                                          Object* target,
                                                                          ContentProviderProtocol* provider) {
    return sharedMessageBoxDescriptionCache()->buildMessageBox(name, target, provider);
}

Ref<MessageBox> MessageBoxDescriptionCache::messageBoxWithDescriptionName(const std::string& name,
                                                                          Object* target) {
    MessageBoxDescriptionCache* cache = sharedMessageBoxDescriptionCache();
    return cache->buildMessageBox(name, target, cache->contentProvider());
}

Ref<MessageBox> MessageBoxDescriptionCache::buildMessageBox(const std::string& name, Object* target,
                                                            ContentProviderProtocol* provider) {
    Dictionary* box = messageBoxFile_ ? messageBoxFile_->dictionaryForKey(name) : nullptr;
    if (!box) {
        logLine("%s has no usable message box '%s'; it is not shown", kFileName, name.c_str());
        return nullptr;
    }
    // Set before the description is read, so that contentProvider answers with it throughout the
    // build. A null provider makes contentProvider fall back to the default.
    customContentProvider_ = provider;
    auto description = makeRef<MessageBoxDescription>();
    description->initFromData(box, name);
    Ref<MessageBox> messageBox = MessageBox::messageBoxWithDescription(description, target);
    // The pointer is not held, so it must be cleared before the provider can go away, and before
    // the early return below.
    customContentProvider_ = nullptr;
    if (!messageBox) return nullptr;
    // With the anchor at the box's middle, half the window size centres it: a 480 by 320 window
    // puts it at (240, 160).
    messageBox->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    CGSize window = Utils::winSize();
    messageBox->setPosition(CGPointMake(window.width / 2, window.height / 2));
    return messageBox;
}

} // namespace pello
