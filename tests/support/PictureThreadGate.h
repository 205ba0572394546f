#pragma once
// Holds the picture thread with a job of its own until released (or destroyed, on every way out
// of a test): the pictures queued behind it wait, so a test sees what happens without that thread.
#include "platform/media/ImageDecoder.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class PictureThreadGate {
  public:
    PictureThreadGate() : state_(std::make_shared<State>()) {
        ImageDecoder::runOnPictureThread([state = state_](const ImageDecoder::StopRequest&) {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->onThePictureThread = ImageDecoder::isPictureThread();
            state->held = true;
            state->changed.notify_all();
            // The limit only keeps a broken build from hanging.
            state->changed.wait_for(lock, std::chrono::seconds(120), [&state] { return state->open; });
        });
    }
    ~PictureThreadGate() { release(); }
    PictureThreadGate(const PictureThreadGate&) = delete;
    PictureThreadGate& operator=(const PictureThreadGate&) = delete;

    // Waits until the gate's job runs (an earlier test's pictures may still hold the thread), and
    // answers whether it runs on the picture thread.
    [[nodiscard]] bool waitUntilHeld() {
        std::unique_lock<std::mutex> lock(state_->mutex);
        return state_->changed.wait_for(lock, std::chrono::seconds(60), [this] { return state_->held; }) &&
               state_->onThePictureThread;
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(state_->mutex);
            state_->open = true;
        }
        state_->changed.notify_all();
    }

  private:
    // Shared with the job, which may outlive the gate.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false, held = false, onThePictureThread = false;
    };
    std::shared_ptr<State> state_;
};
