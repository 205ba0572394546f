#pragma once

class CCNode;

namespace pello {
// What the shell asks of a message box of the UI toolkit: the background node under which its
// content nodes hang by tag.
class MessageBoxInterface {
  public:
    virtual ~MessageBoxInterface() = default;
    virtual CCNode* bg() const = 0;
};

} // namespace pello
