#pragma once
// The platform's activity spinner: twelve spokes, one bright and the others fading behind it,
// turning one spoke a twelfth of a second while animating. The overlay host draws the spokes once
// and turns the picture every frame by `rotationDegrees`, which follows the view-animation clock
// (the game's clock, UIViewAnimation). Hidden while stopped unless told otherwise.
#include "platform/views/UIDrawnView.h"

enum class UIActivityIndicatorViewStyle { WhiteLarge, White, Gray };

class UIActivityIndicatorView : public UIDrawnView {
  public:
    static constexpr int kSpokes = 12;
    static constexpr double kSpokesPerSecond = 12;

    // The style's own size: 37 x 37 points for the large one, 20 x 20 for the others, at (0, 0).
    explicit UIActivityIndicatorView(UIActivityIndicatorViewStyle style);
    UIActivityIndicatorView(UIActivityIndicatorViewStyle style, CGRect frame);

    UIActivityIndicatorViewStyle style() const { return style_; }
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    // Clockwise, a whole number of spokes; 0 while stopped.
    float rotationDegrees() const;

    Picture drawPicture(float pixelScale, bool pressed) override;

  private:
    UIActivityIndicatorViewStyle style_;
    bool animating_ = false;
    bool hidesWhenStopped_ = true;
    double startedAt_ = 0;
};
