#pragma once
// The parallax worlds as a run shows them, without a run (see ParallaxWorldScene.cpp).
#include "orrery/nodes/CCScene.h"

struct ParallaxWorldChoice {
    int seams = 0;     // seams passed before the view
    float seamX = -1;  // where the next seam stands on screen (-1: off screen)
    float zoom = 1;    // the camera's zoom
    float speed = 600; // units a second the camera moves
};

// The resources are declared and the sheets loaded on the first call.
Ref<CCScene> makeParallaxWorldScene(const ParallaxWorldChoice& choice, bool verbose);
