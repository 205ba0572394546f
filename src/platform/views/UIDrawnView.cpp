#include "platform/views/UIDrawnView.h"

#include <cstring>

void UIDrawnView::setHidden(bool hidden) {
    hidden_ = hidden;
}

void UIDrawnView::setBackgroundColor(float red, float green, float blue, float alpha) {
    background_ = {red, green, blue, alpha};
}

namespace {
void mix(uint64_t& h, uint64_t v) {
    // FNV-1a over 64-bit words: enough to tell one state of a small tree from the next.
    h ^= v;
    h *= 1099511628211ull;
}
uint64_t bitsOf(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
void signatureOf(UIView* view, uint64_t& h, bool root) {
    mix(h, reinterpret_cast<uintptr_t>(view));
    const CGRect f = view->frame();
    // The root's place is left out: the host moves a sliding tree without drawing it again.
    if (!root) {
        mix(h, bitsOf(f.origin.x));
        mix(h, bitsOf(f.origin.y));
    }
    mix(h, bitsOf(f.size.width));
    mix(h, bitsOf(f.size.height));
    if (auto* drawn = dynamic_cast<UIDrawnView*>(view)) {
        mix(h, drawn->isHidden());
        for (float c : drawn->backgroundColor())
            mix(h, bitsOf(c));
        mix(h, static_cast<uint64_t>(drawn->pictureRevision()));
    }
    mix(h, view->subviews().size());
    for (const Ref<UIView>& child : view->subviews())
        signatureOf(child.get(), h, false);
}
} // namespace

uint64_t UIDrawnView::treeSignature(UIView* root) {
    uint64_t h = 14695981039346656037ull;
    if (root) signatureOf(root, h, true);
    return h;
}
