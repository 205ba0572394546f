#pragma once
// What the application tells its delegate: launch, the moves between active, inactive and
// background, a significant time change and termination. Every operation is optional.
class Application;

class ApplicationDelegate {
  public:
    virtual ~ApplicationDelegate() = default;
    virtual bool didFinishLaunching(Application* application) { return true; }
    virtual void applicationWillResignActive(Application* application) {}
    virtual void applicationDidBecomeActive(Application* application) {}
    virtual void applicationDidEnterBackground(Application* application) {}
    virtual void applicationWillEnterForeground(Application* application) {}
    virtual void applicationWillTerminate(Application* application) {}
    virtual void applicationSignificantTimeChange(Application* application) {}
};
