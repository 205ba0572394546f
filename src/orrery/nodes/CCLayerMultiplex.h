#pragma once
// Shows one layer out of a list at a time.
#include "orrery/nodes/CCLayer.h"

#include <initializer_list>
#include <vector>

class CCLayerMultiplex : public CCLayer {
  public:
    // Layer 0 is shown first. Released when the current event ends unless held.
    static Ref<CCLayerMultiplex> layerWithLayers(std::initializer_list<CCLayer*> layers);
    explicit CCLayerMultiplex(std::initializer_list<CCLayer*> layers);

    // The shown layer leaves with cleanup: its actions and scheduled operations stop and are
    // not restored when it is shown again.
    void switchTo(unsigned index);
    // The same, and the list drops the shown layer (its slot stays, empty).
    void switchToAndReleaseMe(unsigned index);

    unsigned enabledLayer() const { return enabledLayer_; }
    std::size_t layerCount() const { return layers_.size(); }
    CCLayer* layerAt(std::size_t index) const { return layers_[index].get(); }

  private:
    unsigned enabledLayer_ = 0;
    std::vector<Ref<CCLayer>> layers_;
};
