#pragma once
// A list row or button that refreshes its look from the game's state on request.
namespace pello {

class StateUpdatable {
  public:
    virtual ~StateUpdatable() = default;
    virtual void updateState() = 0;
};

} // namespace pello
