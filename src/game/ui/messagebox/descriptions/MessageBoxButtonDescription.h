#pragma once
// A button of a box: the operation it performs on the box's target when it closes the box, and a
// name kept with it. Kinds are made by name ("MessageBox" + "content" + "Description").
#include "game/ui/messagebox/descriptions/MessageBoxSectionDescription.h"

#include <string>

namespace pello {

class MessageBoxButtonDescription : public MessageBoxSectionDescription {
  public:
    static Ref<MessageBoxButtonDescription> factoryAllocWithData(const Dictionary* data,
                                                                 const std::string& boxName = "");
    static Ref<MessageBoxButtonDescription> factoryAllocFullName(const std::string& className,
                                                                 const Dictionary* data,
                                                                 const std::string& boxName = "");
    static bool isButtonClass(const std::string& className);

    bool initFromData(const Dictionary* data) override;
    // Empty: no operation.
    const std::string& selector() const { return selector_; }
    const std::string& name() const { return name_; }
    void setBoxName(const std::string& boxName) { boxName_ = boxName; }

  protected:
    std::string selector_;
    std::string name_;
    std::string boxName_;
};

} // namespace pello
