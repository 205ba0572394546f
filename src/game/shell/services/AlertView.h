#pragma once
// The desktop's alert view, drawn by the engine: a dimmed backdrop over the whole window, a
// panel with the title, the message and one button. It is shown over every screen (on the
// director's notification node) until its button is pressed.
#include "orrery/nodes/CCLayer.h"

#include <string>

class CCMenuItem;

namespace pello {

class AlertView : public CCLayer {
  public:
    static Ref<AlertView> alertWithTitle(const std::string& title, const std::string& message,
                                         const std::string& buttonTitle);

    // Puts it over every screen; answers false (logged) when the director has no notification node.
    bool show();
    // Takes it away (its button does this).
    void dismiss();
    bool isShown() const { return parent() != nullptr; }

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::string& buttonTitle() const { return buttonTitle_; }
    CCMenuItem* button() const { return button_; }

    static constexpr const char* kFontName = "DejaVuSans.ttf";

  private:
    void build();

    std::string title_;
    std::string message_;
    std::string buttonTitle_;
    CCMenuItem* button_ = nullptr; // a child of the alert's menu
};

} // namespace pello
