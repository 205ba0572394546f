#pragma once
// Holds "MessageBoxes.plist" and builds boxes from it by name. Every box of the file is checked as
// the file is read: a box that cannot be built (no "Buttons", a piece of an unknown kind, no
// background) is logged and refused, and asking for it, or for a name the file does not have,
// answers no box, which callers treat as the user declining.
#include "foundation/objects/Dictionary.h"
#include "game/ui/messagebox/content/ContentProviderProtocol.h"
#include "game/ui/messagebox/content/NullContentProvider.h"

#include <string>

namespace pello {

class MessageBox;

class MessageBoxDescriptionCache : public Object {
  public:
    static constexpr const char* kFileName = "MessageBoxes.plist";

    // Made on first use (no lock: main thread only), reading the bundle's file.
    static MessageBoxDescriptionCache* sharedMessageBoxDescriptionCache();
    // Releases the instance; the next use reads the file anew.
    static void clearCache();

    // The sound boxes of a file's root value, each refused box logged.
    static Ref<Dictionary> readBoxes(const Value& root, const std::string& source);

    MessageBoxDescriptionCache();
    void read();
    Dictionary* messageBoxFile() const { return messageBoxFile_.get(); }

    // A new box (released when the current event ends unless held) for the target, which the box
    // does not hold; none (logged) when the box is refused.
    static Ref<MessageBox> messageBoxWithDescriptionName(const std::string& name, Object* target,
                                                         ContentProviderProtocol* provider);
    static Ref<MessageBox> messageBoxWithDescriptionName(const std::string& name, Object* target);
    Ref<MessageBox> buildMessageBox(const std::string& name, Object* target,
                                    ContentProviderProtocol* provider);

    // The provider of the box being built, else the default one.
    ContentProviderProtocol* contentProvider() const;
    Object* defaultContentProvider() const { return defaultContentProvider_.get(); }
    // A provider object (it must adopt ContentProviderProtocol).
    void setDefaultContentProvider(Object* provider);

  private:
    Ref<Dictionary> messageBoxFile_;
    Ref<Object> defaultContentProvider_;
    ContentProviderProtocol* customContentProvider_ = nullptr; // not held: set for one build
};

} // namespace pello
