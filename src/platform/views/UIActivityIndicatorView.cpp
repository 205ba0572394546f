/*
 * Draws a spinner once as a still picture and works out how far it is turned from the animation
 * clock. Starting notes the clock's time, and rotationDegrees derives the angle from the time
 * passed, so no per-frame state is kept. Stopping resets the angle to 0 and hides the view if it
 * is set to hide.
 */
#include "platform/views/UIActivityIndicatorView.h"

#include "platform/views/UIViewAnimation.h"

#include <algorithm>
#include <cmath>

namespace {
CGRect spinnerFrameFor(UIActivityIndicatorViewStyle style) {
    const float side = style == UIActivityIndicatorViewStyle::WhiteLarge ? 37 : 20;
    return CGRectMake(0, 0, side, side);
}

// Distance from (px, py) to the segment (ax, ay)-(bx, by).
float spinnerSegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float length2 = dx * dx + dy * dy;
    // Projects the point onto the segment: for (5, 3) and (0, 0)-(10, 0), t is 50 / 100 = 0.5, the
    // nearest point (5, 0) and the distance 3. A segment of no length uses its start and avoids
    // dividing by zero.
    float t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float cx = ax + t * dx - px, cy = ay + t * dy - py;
    return std::sqrt(cx * cx + cy * cy);
}
} // namespace

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style)
    : UIActivityIndicatorView(style, spinnerFrameFor(style)) {}

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style, CGRect frame)
    : UIDrawnView(frame), style_(style) {
    setHidden(true);
}

void UIActivityIndicatorView::startAnimating() {
    // A second start must not reset startedAt_, or the spinner would jump back to the top.
    if (animating_) return;
    animating_ = true;
    startedAt_ = UIViewAnimation::clock();
    setHidden(false);
}

void UIActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) setHidden(true);
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // Also brings a stopped spinner back into view when hides is false.
    setHidden(hides && !animating_);
}

float UIActivityIndicatorView::rotationDegrees() const {
    if (!animating_) return 0;
    const double turned = (UIViewAnimation::clock() - startedAt_) * kSpokesPerSecond;
    // The small addition keeps a rounding error from losing a step: 2.9999999 counts as 3. With
    // twelve spokes, 14 steps leave 2, which is 60 degrees.
    const long spoke = long(std::floor(turned + 1e-6)) % kSpokes;
    return float(spoke) * (360.0f / kSpokes);
}

// The spokes with the bright one straight up and the others fading anticlockwise behind it, so
// that turning the picture clockwise moves the bright spoke on.
UIActivityIndicatorView::Picture UIActivityIndicatorView::drawPicture(float pixelScale, bool) {
    Picture picture;
    const CGSize size = frame().size;
    // At least one pixel each way, even for an empty frame.
    picture.width = std::max(1, int(std::lround(size.width * pixelScale)));
    picture.height = std::max(1, int(std::lround(size.height * pixelScale)));
    picture.rgba.assign(std::size_t(picture.width) * std::size_t(picture.height) * 4, 0);
    const float shade = style_ == UIActivityIndicatorViewStyle::Gray ? 110 : 255;
    const float cx = float(picture.width) / 2, cy = float(picture.height) / 2;
    const float radius = std::min(cx, cy);
    const float inner = radius * 0.45f, outer = radius * 0.92f;
    const float halfWidth = std::max(radius * 0.09f, 0.75f);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Measured from the pixel's centre.
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float alpha = 0;
            for (int i = 0; i < kSpokes; ++i) {
                // Spoke i sits i twelfths anticlockwise of the top; rows run downwards.
                const float angle = -float(i) * 2 * float(M_PI) / kSpokes;
                // The minus makes spoke 0 point to (0, -1), which is up when rows run downwards.
                const float sx = std::sin(angle), sy = -std::cos(angle);
                const float d = spinnerSegmentDistance(px, py, cx + sx * inner, cy + sy * inner,
                                                       cx + sx * outer, cy + sy * outer);
                // Softens the edge over one pixel: full cover up to half a pixel inside it, 0.5 on
                // it, none from half a pixel outside.
                const float cover = std::clamp(halfWidth + 0.5f - d, 0.0f, 1.0f);
                // Falls evenly from 1 for spoke 0 to 0.25 for the last.
                const float spokeAlpha = 1.0f - 0.75f * float(i) / float(kSpokes - 1);
                // The strongest spoke wins where spokes meet near the centre; a sum could exceed 1
                // and overflow the byte.
                alpha = std::max(alpha, cover * spokeAlpha);
            }
            uint8_t* p = &picture.rgba[(std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 4];
            // The shade is written in full even where alpha is 0; the colour is not multiplied by
            // alpha.
            p[0] = p[1] = p[2] = uint8_t(shade);
            p[3] = uint8_t(std::lround(alpha * 255));
        }
    }
    return picture;
}
