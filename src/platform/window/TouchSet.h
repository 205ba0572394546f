#pragma once
// A set of touches that keeps the order in which they were added (the platform's touch set).
// Copies share the touches, not the set.
#include "foundation/objects/Ref.h"
#include "platform/window/UITouch.h"

#include <algorithm>
#include <vector>

class TouchSet {
  public:
    TouchSet() = default;
    TouchSet(std::initializer_list<UITouch*> touches) {
        for (UITouch* t : touches)
            add(t);
    }

    void add(UITouch* touch) {
        if (touch && !contains(touch)) touches_.emplace_back(touch);
    }
    void remove(const UITouch* touch) {
        auto it =
            std::find_if(touches_.begin(), touches_.end(), [&](const Ref<UITouch>& t) { return t == touch; });
        if (it != touches_.end()) touches_.erase(it);
    }
    bool contains(const UITouch* touch) const {
        return std::any_of(touches_.begin(), touches_.end(),
                           [&](const Ref<UITouch>& t) { return t == touch; });
    }
    void clear() { touches_.clear(); }
    std::size_t count() const { return touches_.size(); }
    bool empty() const { return touches_.empty(); }
    UITouch* anyObject() const { return touches_.empty() ? nullptr : touches_.front().get(); }

    auto begin() const { return touches_.begin(); }
    auto end() const { return touches_.end(); }

  private:
    std::vector<Ref<UITouch>> touches_;
};
