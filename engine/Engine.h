// The engine as a host sees it. One exists at a time; while it does, its services are reached
// through the free functions in their own headers: director(), settings(), speaker() and so on.
#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Activity;
class Clock;
class Speaker;

// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    // Gives the director a view if it has none, and its first scene. False: the game cannot run.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

// Everything outside the process that the game touches, but for the screen, which is the
// director's View. The host keeps these alive for longer than the engine.
struct Platform {
    Clock& clock;
    Speaker& speaker;
    Activity& activity;
    std::filesystem::path assetRoot;
    std::filesystem::path writableDirectory;
};

class Engine {
public:
    explicit Engine(Platform platform);
    // The running scene leaves the stage first, so that it saves; then the application ends.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Any thread may ask.
    static bool exists();

    // Starts the game; its first scene is on the stage when this returns true.
    bool launch(std::unique_ptr<Application> application);

    // A repeated call in the same state does nothing.
    void enterBackground();
    void enterForeground();

    struct Services;

private:
    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> application_;
    bool inBackground_ = false;
};

}  // namespace engine
