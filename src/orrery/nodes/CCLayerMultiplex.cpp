/*
 * Keeps a list of layers of which at most one, the slot at enabledLayer_, is a child of this node;
 * switching removes that child and adds another.
 */
#include "orrery/nodes/CCLayerMultiplex.h"

#include "foundation/Assert.h"

Ref<CCLayerMultiplex> CCLayerMultiplex::layerWithLayers(std::initializer_list<CCLayer*> layers) {
    return makeAutoreleased<CCLayerMultiplex>(layers);
}

CCLayerMultiplex::CCLayerMultiplex(std::initializer_list<CCLayer*> layers) {
    layers_.reserve(layers.size() < 5 ? 5 : layers.size());
    for (CCLayer* layer : layers)
        layers_.emplace_back(layer);
    enabledLayer_ = 0;
    // An empty list or a null first entry is accepted and leaves nothing shown.
    if (!layers_.empty() && layers_[0]) addChild(layers_[0]);
}

void CCLayerMultiplex::switchTo(unsigned index) {
    PELLO_ASSERT(index < layers_.size(), kCCLayerSource, "Invalid index in MultiplexLayer switchTo message");
    // Switching to the layer already shown removes and adds it again, so it still loses its
    // actions.
    if (CCLayer* shown = layers_[enabledLayer_].get()) removeChild(shown, true);
    enabledLayer_ = index;
    if (CCLayer* next = layers_[index].get()) addChild(next);
}

void CCLayerMultiplex::switchToAndReleaseMe(unsigned index) {
    PELLO_ASSERT(index < layers_.size(), kCCLayerSource, "Invalid index in MultiplexLayer switchTo message");
    if (CCLayer* shown = layers_[enabledLayer_].get()) removeChild(shown, true);
    // The slot becomes null instead of being erased, so the other layers keep their indices.
    layers_[enabledLayer_] = nullptr;
    enabledLayer_ = index;
    if (CCLayer* next = layers_[index].get()) addChild(next);
}
