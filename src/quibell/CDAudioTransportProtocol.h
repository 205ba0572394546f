#pragma once
// The transport operations of a playable sound.
class CDAudioTransportProtocol {
  public:
    virtual ~CDAudioTransportProtocol() = default;
    virtual bool play() = 0;
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    virtual bool rewind() = 0;
};
