#pragma once
// The game's own RGBA colour value (it merely shares its name with a platform class of another
// system). Components are kept as given, without clamping.
#include "foundation/objects/Dictionary.h"

namespace pello {

class NSColor : public Object {
  public:
    // Released when the current event ends unless held.
    static Ref<NSColor> colorWithCalibratedRed(float red, float green, float blue, float alpha);
    NSColor(float red = 0, float green = 0, float blue = 0, float alpha = 0)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

    float redComponent() const { return red_; }
    float greenComponent() const { return green_; }
    float blueComponent() const { return blue_; }
    float alphaComponent() const { return alpha_; }
    void setRed(float value) { red_ = value; }
    void setGreen(float value) { green_ = value; }
    void setBlue(float value) { blue_ = value; }
    void setAlpha(float value) { alpha_ = value; }

    // {"r", "g", "b", "a"} as numbers, and back (a missing component reads as 0).
    static Ref<Dictionary> dictionaryRepresentation(const NSColor* color);
    static Ref<NSColor> colorFromDictionaryRepresentation(const Dictionary* dictionary);

  private:
    float red_, green_, blue_, alpha_;
};

} // namespace pello
