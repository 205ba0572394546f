#pragma once
// A named layer of a run ("Back", "Logic", "Front", "Debug"); its z order is its layer index.
#include "orrery/nodes/CCNode.h"

#include <string>

namespace pello {

class ChildLayer : public CCNode {
  public:
    static Ref<ChildLayer> childLayerWithName(const std::string& name);
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int layerIndex() const { return zOrder(); }
    // Orders two layers by their index: -1, 0 or 1.
    int compareChildLayer(const ChildLayer* other) const;

  private:
    std::string name_;
};

} // namespace pello
