#pragma once
// One file to load into one sound id, for the asynchronous loader.
#include "foundation/objects/Ref.h"

#include <string>

class CDBufferLoadRequest : public Object {
  public:
    CDBufferLoadRequest(int soundId, std::string filePath)
        : soundId_(soundId), filePath_(std::move(filePath)) {}
    static Ref<CDBufferLoadRequest> create(int soundId, const std::string& filePath) {
        return makeRef<CDBufferLoadRequest>(soundId, filePath);
    }
    int soundId() const { return soundId_; }
    const std::string& filePath() const { return filePath_; }

  private:
    const int soundId_;
    const std::string filePath_;
};
