#pragma once
// An array with a name.
#include "foundation/objects/Array.h"

#include <string>

namespace pello {

class NamedMutableArray : public Object {
  public:
    NamedMutableArray() : array_(Array::create()) {}

    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Array* array() const { return array_.get(); }
    // "<class> - '<name>' - <object>"
    std::string description() const override;

  private:
    std::string name_;
    Ref<Array> array_;
};

} // namespace pello
