#pragma once
// What a message box calls when it opens and closes: the operations its description names. A
// target answers whether it has the operation; one that does not simply does not get it.
#include <string>

namespace pello {

class MessageBoxTarget {
  public:
    virtual ~MessageBoxTarget() = default;
    virtual bool performMessageBoxOperation(const std::string& name) = 0;
};

} // namespace pello
