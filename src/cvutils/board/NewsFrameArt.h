#pragma once
// The news board's frame drawn by code, one design per screen layout: a black panel in a white
// border over a flat shadow, a line round the message area and the word "NEWS" in orange with a
// brown edge and a white halo, from the layout's design canvas stretched to the size asked.
#include "cvutils/board/ArtCanvas.h"
#include "foundation/Geometry.h"

namespace pello {

enum class NewsFrameLayout { PhoneLandscape, PhonePortrait, TabletLandscape, TabletPortrait };

namespace NewsFrameArt {
// The design canvas, whatever size is offered (sizeThatFits:).
CGSize sizeThatFits(NewsFrameLayout layout, CGSize offered = CGSizeZero);
RgbaImage draw(NewsFrameLayout layout, float width, float height, float pixelScale = 1);
// The inner line's thickness in points at the mean scale b (never below one point).
float innerLineThickness(NewsFrameLayout layout, float meanScale);
} // namespace NewsFrameArt

} // namespace pello
