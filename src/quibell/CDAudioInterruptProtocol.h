#pragma once
// What every audio object answers so that interruptions, the player's switches and target groups
// can silence or disable it.
class CDAudioInterruptProtocol {
  public:
    virtual ~CDAudioInterruptProtocol() = default;
    virtual bool mute() const = 0;
    virtual void setMute(bool mute) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};
