// What a frame and a step cost with many dinosaurs about.
#include <SDL.h>
#include <gtest/gtest.h>

#include "actors/Dino.h"
#include "actors/Role.h"
#include "bench/Benchmarks.h"
#include "bench/HeapCount.h"
#include "bench/Report.h"
#include "bench/WindowedGame.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/View.h"
#include "engine/skeleton/Skeleton.h"
#include "level/GameScene.h"

using namespace engine;

namespace {

using Batches = std::vector<Canvas::Batch>;

// A level without its waves, where a chosen number of dinosaurs chase a hunter who cannot be hurt.
class Crowd : public WindowedGame {
public:
    Crowd() : WindowedGame(Save()) {
        enterLevel();
        // The waves run as actions of the scene; left running, they would change the number of
        // dinosaurs under measurement.
        scene()->stopActions();
        role()->setInvincible(true);
    }

    // Brings them to this number, and lines them up evenly over a part of the map.
    void lineUp(int count, const Rect& area) {
        // A reference to the hunter's own list, so the game sees each change at once. It holds
        // plain pointers: a dinosaur leaves its parent before its entry is dropped.
        std::vector<Dino*>& herd = *role()->getDinoVS();
        for (; std::ssize(herd) > count; herd.pop_back()) herd.back()->removeFromParent();
        while (std::ssize(herd) < count) {
            // The kinds take turns by the size of the herd, so 20 dinosaurs are 7, 7 and 6 of
            // them, and the mix is the same in every run.
            const DinoInfo info{.bloodNum = 1,
                                .dinoType = static_cast<DINO_TYPE>(herd.size() % 3),
                                .pRole = role(),
                                .startY = role()->y()};
            herd.push_back(role()->parent()->add(Dino::createdDino(info), role()->zOrder() + 1));
        }
        // Each stands in the middle of its own equal slot: four over a width of 800 stand at 100,
        // 300, 500 and 700 from the left edge. With a count of 0 the loop, and so the division, is
        // never reached.
        for (int i = 0; i < count; ++i) herd[i]->setX(area.x + area.width * (i + 0.5f) / count);
    }

    Rect wholeMap() const { return Rect::of(role()->parent()->size()); }

    // Stops them where they stand, and lets each play "die" through, to lie still as the dead do
    // before they fade.
    void layDead() {
        for (Dino* dino : *role()->getDinoVS()) {
            // Timers and actions go first, or the living dinosaur's behaviour could move it or
            // start another animation over "die".
            dino->cancelTimers();
            dino->stopActions();
            for (const Handle<Node>& part : dino->children()) {
                if (auto* skeleton = dynamic_cast<Skeleton*>(part.get())) {
                    skeleton->clearTracks();
                    skeleton->play(0, "die");
                }
            }
        }
        // Must be long enough for "die" to reach its end, since the measurement wants figures that
        // no longer move.
        for (int i = 0; i < 60; ++i) frame();
    }

    // As a dead dinosaur's body and shadow fade; 255 stands them up again.
    void fade(std::uint8_t opacity) {
        for (const Dino* dino : *role()->getDinoVS()) {
            for (const Handle<Node>& part : dino->children()) part->setOpacity(opacity);
        }
    }
};

// Draws the present state without a step and keeps what the canvas sent. The recording has to end
// before the return, because the canvas holds a pointer to the local list.
Batches recordFrame() {
    Batches batches;
    Canvas& canvas = director().view()->beginFrame();
    canvas.record(&batches);
    director().draw();
    canvas.record(nullptr);
    director().view()->present();
    return batches;
}

void drawWithSdlAlone(SDL_Renderer* renderer, const Batches& batches) {
    SDL_RenderClear(renderer);
    for (const auto& [texture, blended, vertices, indices] : batches) {
        // The mode goes to the texture if there is one, and otherwise to the renderer, whose draw
        // mode SDL uses for geometry without a texture.
        const SDL_BlendMode mode = blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        texture ? SDL_SetTextureBlendMode(texture, mode)
                : SDL_SetRenderDrawBlendMode(renderer, mode);
        // The cast needs the canvas's vertices to have exactly the layout of SDL_Vertex.
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    SDL_RenderPresent(renderer);
}

// Lining up is not timed, and the median keeps a few interrupted steps out of the 120 from
// spoiling the result.
double typicalStepSeconds(Crowd& crowd, int count) {
    crowd.lineUp(count, crowd.wholeMap());
    std::vector<double> steps(120);
    for (double& seconds : steps) seconds = secondsFor([] { director().step(); });
    return median(steps);
}

}  // namespace

void wholeFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Crowd crowd;
    Comparison frames;
    Batches batches;
    for (auto _ : state) {
        // Repeated in each pass, since the dinosaurs chase the hunter and would otherwise bunch up
        // from pass to pass.
        crowd.lineUp(count, crowd.role()->getVisibleMapArea());
        const double game = secondsFor([&] { crowd.frame(); });
        // Recorded in a frame of its own, so that the cost of recording does not burden the game's
        // time. The replay follows in the same pass, so both sides meet much the same load on the
        // machine.
        batches = recordFrame();
        crowd.finishDrawing();
        frames.add(game, secondsFor([&] {
                       drawWithSdlAlone(director().view()->renderer(), batches);
                       crowd.finishDrawing();
                   }));
        state.SetIterationTime(game);
    }
    report({format("a frame with %d dinosaurs on screen, against SDL alone", count), frames.ratio(),
            1.10, "x", format("%s; %zu draw calls", frames.describe().c_str(), batches.size())});
}

void fadingFrame(benchmark::State& state) {
    constexpr int kCount = 5;
    Crowd crowd;
    // A frame in the midst of each: the dead keep their picture from the second frame on, and lay
    // it again from the third.
    const auto fadingAgainstOpaque = [&] {
        const auto frameAt = [&](std::uint8_t opacity, int framesBefore) {
            crowd.fade(opacity);
            for (int i = 0; i < framesBefore; ++i) crowd.frame();
            return secondsFor([&] { crowd.frame(); });
        };
        const double fading = frameAt(128, 2);
        // Ending on 255 makes the next fading start from opaque figures again, with no picture
        // left from the last round.
        return std::pair{fading, frameAt(255, 1)};
    };
    // Not in the game, where only the dead fade, but figures that fade as they move.
    Comparison walking;
    // Has to come before layDead: lineUp keeps the dinosaurs it finds when the number is right, so
    // once dead they would not walk again. This ratio only appears in the description and is held
    // to no limit.
    for (int i = 0; i < 100; ++i) {
        crowd.lineUp(kCount, crowd.role()->getVisibleMapArea());
        const auto [fading, opaque] = fadingAgainstOpaque();
        walking.add(fading, opaque);
    }

    crowd.lineUp(kCount, crowd.role()->getVisibleMapArea());
    crowd.layDead();
    Comparison frames;
    // No lining up in here, since the dead stay where they lie.
    for (auto _ : state) {
        const auto [fading, opaque] = fadingAgainstOpaque();
        frames.add(fading, opaque);
        state.SetIterationTime(fading);
    }
    report({format("a frame with %d dead dinosaurs fading, against them opaque", kCount),
            frames.ratio(), 1.25, "x",
            format("%s; as they walk, %.2fx", frames.describe().c_str(), walking.ratio())});
}

void crowdedStep(benchmark::State& state) {
    Crowd crowd;
    Comparison steps;
    for (auto _ : state) {
        // Going back to 200 removes 1,800 dinosaurs, and the next call adds them again, both
        // outside the timed steps.
        const double few = typicalStepSeconds(crowd, 200), many = typicalStepSeconds(crowd, 2000);
        steps.add(many, few);
        state.SetIterationTime(many);
    }
    // Ten times the dinosaurs should cost about ten times as much, and 11 leaves a little room.
    // Work on every pair of them would come nearer to 100.
    report({"a step with 2,000 live dinosaurs, against one with 200", steps.ratio(), 11, "x",
            steps.describe()});
    report({"a step with 2,000 live dinosaurs", steps.milliseconds(), 1000 * kFrameSeconds / 4,
            "ms", "spread over the whole map; the limit is a quarter of a frame"});
}

void frameAllocations(benchmark::State& state) {
    Crowd crowd;
    // SDL's queues grow to fit the busiest frame so far, and stay.
    crowd.lineUp(20, crowd.role()->getVisibleMapArea());
    // All 20 are on the screen for this frame, so the queues have grown before the counting
    // starts. The wider line-up after it leaves dinosaurs that have to come running.
    crowd.frame();
    crowd.lineUp(20, crowd.wholeMap());
    crowd.hold(Game::Control::Right);
    const float start = crowd.role()->x();

    long most = 0, presenting = 0;
    for (auto _ : state) {
        state.SetIterationTime(secondsFor([&] {
            // The maximum, not the mean: against a limit of 0, one allocation in one frame must
            // show. Presenting is counted apart and averaged over the frames.
            most = std::max(most, allocationsIn([] {
                                director().step();
                                director().draw();
                            }));
            presenting += allocationsIn([] { director().view()->present(); });
        }));
    }
    // A hunter who stands still, say at the edge of the map, would give a low count that says
    // nothing about walking.
    EXPECT_GT(crowd.role()->x(), start + windowSize().width) << "the hunter did not walk";
    report({"heap allocations in a frame of walking and chasing", static_cast<double>(most), 0, "",
            format("the most in any step and its drawing, malloc and new alike; not counted: %ld a "
                   "frame while OpenGL presents",
                   presenting / state.iterations())});
}
