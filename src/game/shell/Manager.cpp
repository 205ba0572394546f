#include "game/shell/Manager.h"

float deviceScale = 1.0f;
float physicsScale = 1.0f;
