/*
 * Steps and draws the running scene, swaps it for another and passes input to it. replaceScene()
 * only queues its scene in `next_`, and removed nodes gather in `removed_`; settle() deals with
 * both at the end of step(), touch() and releaseKey(), when the callbacks they ran have returned.
 * A fade is a clock that step() advances, draw() shows as black and settle() uses to time the
 * swap.
 */
#include "engine/scene/Director.h"

#include <cmath>

#include "engine/actions/ActionRunner.h"
#include "engine/render/Canvas.h"
#include "engine/render/View.h"

namespace engine {

Director::Director() = default;
Director::~Director() = default;

void Director::setView(std::unique_ptr<View> view) { view_ = std::move(view); }

void Director::runScene(Handle<Scene> scene) { swapScene(std::move(scene)); }

void Director::replaceScene(Handle<Scene> scene, float fadeSeconds) {
    if (!scene) return;
    next_ = std::move(scene);
    // A fade under way goes on from its present darkness: it neither flashes nor starts over.
    const double head = fade_ ? fade_->darkness() * fadeSeconds / 2 : 0;
    // From half dark, a new fade of 2 seconds starts at 0.5 * 2 / 2 = 0.5 seconds, where
    // darkness() is again 0.5.
    fade_ = fadeSeconds > 0 ? std::optional(Fade{fadeSeconds, head}) : std::nullopt;
}

double Director::Fade::darkness() const { return 1 - std::abs(2 * elapsed / seconds - 1); }

void Director::step() {
    if (!animating_) return;
    Scheduler::runPostedTasks();
    actionRunner().step(stepSeconds_);
    scheduler().step(stepSeconds_);
    if (fade_) fade_->elapsed += stepSeconds_;
    settle();
}

void Director::draw(Node* overlay) {
    Canvas& canvas = view_->beginFrame();
    if (running_) running_->drawTree(canvas, {});
    if (fade_) {
        canvas.fill(Rect::of(view_->designSize()), {},
                    colors::kBlack.withAlpha(static_cast<std::uint8_t>(255 * fade_->darkness())));
    }
    if (overlay) overlay->drawTree(canvas, {});
    canvas.flush();
}

void Director::touch(TouchPhase phase, const Touches& touches) {
    if (!takesInput()) return;
    input_.touch(*running_, phase, touches);
    settle();
}

void Director::cancelTouches() {
    if (running_) input_.cancelAll(*running_);
}

void Director::releaseKey(int keyCode) {
    if (!takesInput()) return;
    input_.releaseKey(*running_, keyCode);
    settle();
}

void Director::settle() {
    // The tolerance keeps rounding in the summed steps from delaying the swap.
    if (next_ && (!fade_ || fade_->elapsed >= fade_->seconds / 2 - kTimeTolerance)) {
        // `next_` is emptied first, so a scene queued by onExit() or onEnter() is not lost.
        swapScene(std::exchange(next_, nullptr));
    }
    if (fade_ && fade_->elapsed >= fade_->seconds - kTimeTolerance) fade_.reset();
    // One at a time, since a destructor may remove further nodes.
    while (!removed_.empty()) {
        // Out of the vector before it is let go, so a destructor may push to it.
        const Handle<Node> last = std::move(removed_.back());
        removed_.pop_back();
    }
}

void Director::swapScene(Handle<Scene> scene) {
    if (running_) {
        running_->onExit();
        // After the scene has left, so that it does not act on fingers that never lifted.
        cancelTouches();
        // A callback of this very scene may have called runScene(), so the scene must outlive it.
        releaseLater(running_);
    }
    running_ = std::move(scene);
    if (running_) running_->onEnter();
}

void Director::clearStage() {
    // onExit() may queue a scene, so `next_` and `fade_` are cleared after it.
    swapScene(nullptr);
    next_ = nullptr;
    fade_.reset();
    settle();
}

Size windowSize() {
    const View* view = director().view();
    return view ? view->designSize() : Size{};
}

}  // namespace engine
