#pragma once
// A panel of numbers on the consumables screen (the run's figures, the clone and level) whose
// numbers fade in again whenever the panel enters or refreshes.
#include "orrery/nodes/CCNode.h"
#include "orrery/text/CCLabelTTF.h"

#include <vector>

namespace pello {

class FadingCounter : public CCNode {
  public:
    static constexpr float kFadeSeconds = 0.2f;

    void onEnter() override;
    // Animated: the numbers fade out, take their new values and fade in.
    void refreshContentWithAnimation(bool animated);
    void enterAnimation();
    void exitAnimation();
    // Puts the current values into the numbers.
    virtual void refreshStats() = 0;

  protected:
    // The numbers that fade; a label that could not be made is null.
    virtual std::vector<CCLabelTTF*> fadingValues() const = 0;
};

} // namespace pello
