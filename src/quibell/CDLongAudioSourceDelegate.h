#pragma once
// What a long-audio channel tells its delegate. Both operations are optional.
class CDLongAudioSource;

class CDLongAudioSourceDelegate {
  public:
    virtual ~CDLongAudioSourceDelegate() = default;
    virtual void cdAudioSourceDidFinishPlaying(CDLongAudioSource* audioSource) {}
    virtual void cdAudioSourceFileDidChange(CDLongAudioSource* audioSource) {}
};
