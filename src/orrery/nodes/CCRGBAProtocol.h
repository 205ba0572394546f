#pragma once
// The colour-and-opacity interface of sprites, labels, colour layers and menus; the fade and
// tint actions drive their targets through it.
#include "orrery/support/ccTypes.h"

class CCRGBAProtocol {
  public:
    virtual ~CCRGBAProtocol() = default;
    virtual ccColor3B color() const = 0;
    virtual void setColor(ccColor3B color) = 0;
    virtual GLubyte opacity() const = 0;
    virtual void setOpacity(GLubyte opacity) = 0;
    // Whether the opacity is multiplied into the colour (premultiplied-alpha textures).
    virtual void setOpacityModifyRGB(bool modify) {}
    virtual bool doesOpacityModifyRGB() const { return false; }
};
