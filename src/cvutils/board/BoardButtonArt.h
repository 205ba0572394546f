#pragma once
// The news board's four buttons drawn by code: a round red close button, green Back and Next
// buttons with a triangle, and a green "GET IT NOW" button; each from its design canvas stretched
// to the size asked, pressed or not. The lettering's font is the bundle's "ArialRoundedMTBold.ttf".
#include "cvutils/board/ArtCanvas.h"
#include "foundation/Geometry.h"

namespace pello {

enum class BoardButtonKind { Close, Back, Next, GetIt };

namespace BoardButtonArt {
// The design canvas, whatever size is offered (sizeThatFits:).
CGSize sizeThatFits(BoardButtonKind kind, CGSize offered = CGSizeZero);
RgbaImage draw(BoardButtonKind kind, float width, float height, bool pressed, float pixelScale = 1);

// Centred lines of text word-wrapped to the width, in the rounded font, on a transparent ground or
// (button) on a white rounded rectangle; for the web pages' labels and Close button.
RgbaImage drawText(const std::string& text, float width, float height, float size, bool button,
                   float pixelScale = 1);

// The rounded font's file; by default the bundle's (tests point it elsewhere). An empty path
// restores the default.
void setFontPath(const std::string& path);
} // namespace BoardButtonArt

} // namespace pello
