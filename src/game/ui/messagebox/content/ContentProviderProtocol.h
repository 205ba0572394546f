#pragma once
// What turns a text of a message-box description (a line and its content's tag) into the text to
// show: screens localise texts and fill numbers into them through it.
#include <string>

namespace pello {

class ContentProviderProtocol {
  public:
    virtual ~ContentProviderProtocol() = default;
    virtual std::string stringContentFormat(const std::string& text, int tag) = 0;
};

} // namespace pello
