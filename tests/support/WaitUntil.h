#pragma once
// Polls a condition until it holds, taking a step between polls: the run loop's turn, the
// transfers and the main queue, a frame, or only a short sleep while another thread or process
// works. The limit only stops a broken run, so that it fails instead of hanging; a test's
// verdict is the condition's, never the time it took.
#include <chrono>
#include <functional>
#include <thread>

// Answers whether `condition` held before `limit` ran out. The condition is polled first, so a
// condition that already holds takes no step.
[[nodiscard]] inline bool WaitUntil(
    const std::function<bool()>& condition, std::chrono::milliseconds limit,
    const std::function<void()>& step = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
    }
    return true;
}
