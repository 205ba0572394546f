#pragma once
// What a vector-animation node tells its delegate. A node does not hold its delegate: it keeps a
// weak link that this base class breaks when the delegate goes, so a node whose delegate is gone
// skips the call.
#include "foundation/objects/RecycledStorage.h"

#include <cstddef>
#include <memory>

namespace pello {

class VSZAnimationNode;

class VSZAnimationProtocol {
  public:
    VSZAnimationProtocol() = default;
    VSZAnimationProtocol(const VSZAnimationProtocol&) = delete;
    VSZAnimationProtocol& operator=(const VSZAnimationProtocol&) = delete;
    virtual ~VSZAnimationProtocol() = default;

    // The animation played to its end (once per pass: the node loops by itself).
    virtual void vszAnimationEnded(VSZAnimationNode* node) = 0;
    // Sent when the delegate is set on a node; optional.
    virtual void setToNode(VSZAnimationNode* node) {}

    std::weak_ptr<VSZAnimationProtocol*> weakLink() const { return alive_; }

    // Towers and hazards are delegates that come and go all through a run: their links' memory is
    // recycled, and a run makes `count` spare links while it loads.
    static void prepareLinks(std::size_t count);

  private:
    static std::shared_ptr<VSZAnimationProtocol*> makeLink(VSZAnimationProtocol* delegate) {
        return std::allocate_shared<VSZAnimationProtocol*>(
            RecycledStorage::Allocator<VSZAnimationProtocol*>(), delegate);
    }

    std::shared_ptr<VSZAnimationProtocol*> alive_ = makeLink(this);
};

} // namespace pello
