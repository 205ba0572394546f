/*
 * Creates button descriptions by class name and reads their operation and name on top of what the
 * section base class reads. The "content" entry picks the class, the registry makes it, and
 * initFromData fills it in. The box name travels along only so that a log line can say which box
 * named an unknown operation.
 */
#include "game/ui/messagebox/descriptions/MessageBoxButtonDescription.h"

#include "foundation/Log.h"
#include "foundation/objects/ClassRegistry.h"
#include "game/ui/messagebox/MessageBoxOperations.h"

namespace pello {

bool MessageBoxButtonDescription::isButtonClass(const std::string& className) {
    if (!ClassRegistry::shared().hasClass(className)) return false;
    // The registry is asked by name only, so an object is made to learn whether its type is a
    // button; it is dropped on return.
    Ref<Object> probe = ClassRegistry::shared().create(className);
    return dynamic_cast<MessageBoxButtonDescription*>(probe.get()) != nullptr;
}

Ref<MessageBoxButtonDescription>
MessageBoxButtonDescription::factoryAllocWithData(const Dictionary* data, const std::string& boxName) {
    const std::string* kind = data ? data->valueForKey("content").string() : nullptr;
    if (!kind) {
        logLine(
            "MessageBoxButtonDescription +factoryAllocWithData : object '%s' does not exist in dictionary",
            "content");
        return nullptr;
    }
    // A "content" of "Button" asks for the class "MessageBoxButtonDescription".
    return factoryAllocFullName("MessageBox" + *kind + "Description", data, boxName);
}

Ref<MessageBoxButtonDescription>
MessageBoxButtonDescription::factoryAllocFullName(const std::string& className, const Dictionary* data,
                                                  const std::string& boxName) {
    Ref<MessageBoxButtonDescription> button;
    if (ClassRegistry::shared().hasClass(className))
        button = ClassRegistry::shared().create(className).cast<MessageBoxButtonDescription>();
    if (!button) {
        logLine("MessageBoxButtonDescription +factoryAllocFullName : class '%s' does not exist",
                className.c_str());
        return nullptr;
    }
    // Has to come before initFromData, which passes the box name on to the operation check.
    button->setBoxName(boxName);
    if (!button->initFromData(data)) return nullptr;
    return button;
}

bool MessageBoxButtonDescription::initFromData(const Dictionary* data) {
    MessageBoxSectionDescription::initFromData(data);
    // An unknown operation does not fail the button: the selector becomes empty and the button is
    // still made, without an operation.
    selector_ = MessageBoxOperations::checked(data->stringForKey("selector"), boxName_);
    name_ = data->stringForKey("name");
    return true;
}

} // namespace pello
