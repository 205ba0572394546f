#pragma once
// The two ways of receiving touches from the touch dispatcher.
//
// Targeted delegates see one touch at a time and claim it by accepting its beginning; standard
// delegates get the whole set of touches of a phase that the targeted handlers left over. The
// optional operations have empty defaults; since C++ cannot tell whether a class overrides one,
// each interface says which phases it answers (all of them unless a class narrows it).
#include "platform/window/TouchSet.h"
#include "platform/window/UIEvent.h"

#include <vector>

// Touch phases: the number indexes the dispatcher's phase table, the bit marks the phase in a
// handler's set of answered operations.
enum CCTouchPhase : int { kCCTouchBegan = 0, kCCTouchMoved = 1, kCCTouchEnded = 2, kCCTouchCancelled = 3 };
inline constexpr int kCCTouchSelectorBeganBit = 1 << 0;
inline constexpr int kCCTouchSelectorMovedBit = 1 << 1;
inline constexpr int kCCTouchSelectorEndedBit = 1 << 2;
inline constexpr int kCCTouchSelectorCancelledBit = 1 << 3;
inline constexpr int kCCTouchSelectorAllBits = 0xF;

class CCTargetedTouchDelegate {
  public:
    virtual ~CCTargetedTouchDelegate() = default;
    // Answering true claims the touch: its later phases then come to this delegate.
    virtual bool ccTouchBegan(UITouch* touch, UIEvent* event) = 0;
    virtual void ccTouchMoved(UITouch* touch, UIEvent* event) {}
    virtual void ccTouchEnded(UITouch* touch, UIEvent* event) {}
    virtual void ccTouchCancelled(UITouch* touch, UIEvent* event) {}
    // The phase bits whose operation this delegate implements (began is always asked).
    virtual int targetedTouchPhases() const { return kCCTouchSelectorAllBits; }
};

class CCStandardTouchDelegate {
  public:
    virtual ~CCStandardTouchDelegate() = default;
    virtual void ccTouchesBegan(const TouchSet& touches, UIEvent* event) {}
    virtual void ccTouchesMoved(const TouchSet& touches, UIEvent* event) {}
    virtual void ccTouchesEnded(const TouchSet& touches, UIEvent* event) {}
    virtual void ccTouchesCancelled(const TouchSet& touches, UIEvent* event) {}
    // The phase bits whose operation this delegate implements.
    virtual int standardTouchPhases() const { return kCCTouchSelectorAllBits; }
};
