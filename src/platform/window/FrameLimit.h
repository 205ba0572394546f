#pragma once
// Ends a program's run after a number of presented frames, first saving the last frame as a PNG
// when asked: what --frames and --screenshot do for the game and the engine's demo alike.
#include <functional>
#include <string>

class Application;
class GLSurface;

class FrameLimit {
  public:
    // `surface` answers the program's surface, or nothing before it exists; it is looked at on
    // every turn of the main run loop. `frames` 0 sets no limit. `beforeEnd`, when
    // given, runs once the limit is reached, before the screenshot. Messages start with `program`.
    FrameLimit(Application& application, std::function<GLSurface*()> surface, unsigned frames,
               std::string screenshot, std::string program, std::function<void()> beforeEnd = {});
    ~FrameLimit();
    FrameLimit(const FrameLimit&) = delete;
    FrameLimit& operator=(const FrameLimit&) = delete;

    // False once the screenshot could not be saved (the reason is printed).
    bool succeeded() const { return succeeded_; }

  private:
    void check();

    Application& application_;
    std::function<GLSurface*()> surface_;
    unsigned frames_;
    std::string screenshot_;
    std::string program_;
    std::function<void()> beforeEnd_;
    int poll_ = 0;
    bool succeeded_ = true;
};
