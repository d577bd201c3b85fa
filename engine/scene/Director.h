// Runs the stage: holds the view and the running scene, steps and draws them, changes scenes and
// passes the player's input on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/InputRouter.h"
#include "engine/scene/Layer.h"

namespace engine {

class View;

class Director {
public:
    Director();
    ~Director();

    // --- For the game.

    View* view() const { return view_.get(); }
    void setView(std::unique_ptr<View> view);

    double stepSeconds() const { return stepSeconds_; }
    void setStepSeconds(double seconds) { stepSeconds_ = seconds; }

    // Null only before the first scene.
    Scene* runningScene() const { return running_.get(); }
    // Puts the first scene on the stage at once.
    void runScene(Handle<Scene> scene);
    // Takes effect when the step or input event is over. With a fade, the old scene runs on until
    // the dark midpoint. No input is delivered until the change is complete.
    void replaceScene(Handle<Scene> scene, float fadeSeconds = 0);
    bool isChangingScene() const { return next_ || fade_; }

    // While not animating, step() does nothing and no input is delivered.
    bool isAnimating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }

    // Asks the host to end the game.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // See InputRouter::capture.
    void captureTouch(int touchId, const Node& keeper) { input_.capture(touchId, keeper); }

    // --- For the host.

    // One fixed step: posted tasks, then actions, then timers.
    void step();
    // Draws the scene, and `overlay` over it, into the view; View::present shows the result.
    void draw(Node* overlay = nullptr);

    void touch(TouchPhase phase, const Touches& touches);
    void cancelTouches();
    void releaseKey(int keyCode);

private:
    friend class Engine;
    friend class Node;

    struct Fade {
        double seconds, elapsed = 0;

        double darkness() const;
    };

    void releaseLater(Handle<Node> node) { removed_.push_back(std::move(node)); }
    void clearStage();

    bool takesInput() const { return running_ && animating_ && !isChangingScene(); }
    void swapScene(Handle<Scene> scene);
    // What has to wait until no callback is running: the change of scene, and freeing nodes.
    void settle();

    std::unique_ptr<View> view_;
    Handle<Scene> running_, next_;
    std::optional<Fade> fade_;
    std::vector<Handle<Node>> removed_;
    InputRouter input_;
    double stepSeconds_ = 1.0 / 60;
    bool animating_ = true, ended_ = false;
};

Director& director();

// The size of the window in design coordinates.
Size windowSize();

}  // namespace engine
