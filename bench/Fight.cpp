// The slowest frame of a fight, in which everything happens for the first time.
#include <gtest/gtest.h>

#include <ctime>
#include <set>

#include "actors/Dino.h"
#include "actors/Door.h"
#include "actors/Role.h"
#include "actors/RoleDataManager.h"
#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "bench/WindowedGame.h"
#include "core/Toast.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

using Control = Game::Control;

// The level must hold at least one Door as well, since the constructor takes the first without a
// check.
constexpr int kLevel = 16;  // has all three kinds
// kMostBouts ends a fight in which some event never comes: a bout is at most 1 + 40 + 60 = 101
// frames, so 60 bouts are at most 6060.
constexpr int kBullets = 900, kMostBouts = 60;

// Leaves out waiting: for the software OpenGL's threads, for the display and for a busy machine.
double threadSeconds() {
    timespec used;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// Plays a scripted fight and measures it. Input goes through runFrames, which times each frame and
// then lets noteEvents strike off awaited_ whatever has now happened; play() goes on until that
// list is empty or the bouts run out. The lambdas in awaited_ capture this, so a Fight must not be
// copied or moved.
class Fight {
public:
    Fight() : game_(Save().level(kLevel).gun(WEAPON_JIGUANQIANG, kBullets, 10)) {
        game_.enterLevel();
        // Neither this frame nor the entering of the level is in frames_, as they don't pass
        // through runFrames.
        game_.frame();
        house_ = game_.all<Door>().front();
    }

    // A house is raided, and then he fights until nothing is left to see.
    void play() {
        raidHouse();
        // The list is looked at between bouts only, so a bout that has begun is played to its end.
        for (int bout = 0; bout < kMostBouts && !awaited_.empty(); ++bout) fightBout();
        for (const Event& event : awaited_) ADD_FAILURE() << "the fight had no " << event.name;
    }

    const std::vector<double>& frames() const { return frames_; }
    // The most processor time that the game's own thread spent on a frame.
    double mostWork() const { return mostWork_; }
    // What the frame of each event took.
    const std::string& firsts() const { return firsts_; }

private:
    struct Event {
        const char* name;
        std::function<bool()> hasHappened;
    };

    void raidHouse() {
        const Vec2 doorway = house_->getDoorClickBox().centre();
        const float distance = doorway.x - game_.role()->x();
        // The fraction is dropped: a distance of 403 gives 80 frames. A doorway to his left gives
        // a negative count, for which runFrames plays nothing.
        holdFor(Control::Right, static_cast<int>(distance / 5));
        for (const int frames : {180, 40}) {
            // The point is converted inside the lambda, so that toWorld() is read when the tap is
            // made, after the frames before it.
            runFrames(frames, [&] { game_.tap(house_->parent()->toWorld().apply(doorway)); });
        }
    }

    void fightBout() {
        const auto distance = [this](const Dino* dino) { return dino->getAttackDistance(); };
        // ranges::min needs a non-empty range. With no dinosaur about, he still strikes and shoots
        // where he stands.
        if (!game_.dinos().empty()) {
            const bool isRight =
                std::ranges::min(game_.dinos(), {}, distance)->x() > game_.role()->x();
            holdFor(isRight ? Control::Right : Control::Left, 1);
        }
        holdFor(Control::ColdSteel, 40);
        holdFor(Control::Gun, 60);
    }

    void holdFor(Control control, int frames) {
        // hold() is called once, with the first frame, and the control stays down until the
        // release after the last.
        runFrames(frames, [&] { game_.hold(control); });
        game_.release(control);
    }

    // The input is timed with the first of the frames: a shot is fired inside its touch.
    void runFrames(int count, const std::function<void()>& input) {
        for (int i = 0; i < count; ++i) {
            // Refilled before each frame so that he lasts the whole fight. The "bite" event looks
            // for less than full blood, so noteEvents has to run before the next refill.
            game_.role()->add_blood_num(kFullBlood);
            const double start = threadSeconds();
            frames_.push_back(secondsFor([&] {
                if (i == 0) input();
                game_.frame();
            }));
            mostWork_ = std::max(mostWork_, threadSeconds() - start);
            noteEvents();
        }
    }

    void noteEvents() {
        // Each kind comes with blood of its own.
        for (const Dino* dino : game_.dinos()) {
            // Blood is read only when a dinosaur was not there a frame ago, so a later change in
            // it cannot pass for another kind.
            if (std::ranges::count(met_, dino) == 0) kinds_.insert(dino->getDinoBloodNum());
        }
        met_ = game_.dinos();
        // The predicate also writes the record. An event is erased as soon as it holds, so it is
        // noted once, with the time of that frame: a shot in a frame of 0.0213 s adds ", shot
        // 21.3".
        std::erase_if(awaited_, [this](const Event& event) {
            if (!event.hasHappened()) return false;
            firsts_ += format(", %s %.1f", event.name, 1000 * frames_.back());
            return true;
        });
    }

    WindowedGame game_;
    const Door* house_ = nullptr;
    std::vector<double> frames_;
    double mostWork_ = 0;
    std::string firsts_;
    // The dinosaurs of the frame before. These pointers are compared and never followed, so they
    // may outlast what they point to.
    std::vector<Dino*> met_;
    std::set<int> kinds_;
    // A "kill" shows as a Dino that all<Dino>() still finds but dinos() no longer lists.
    std::vector<Event> awaited_{
        {"dark house", [this] { return !house_->getIsCanGetReward(); }},
        {"first kind", [this] { return kinds_.size() >= 1; }},
        {"second kind", [this] { return kinds_.size() >= 2; }},
        {"third kind", [this] { return kinds_.size() >= 3; }},
        {"shot", [this] { return game_.shows("other_shell.png"); }},
        {"bite", [this] { return game_.role()->getRoleCurrentBlood() < kFullBlood; }},
        {"blood", [this] { return game_.shows("blood.png"); }},
        {"kill", [this] { return game_.all<Dino>().size() > game_.dinos().size(); }},
        {"task toast", [this] { return game_.topmost<Toast>() != nullptr; }},
    };
};

}  // namespace

void fight(benchmark::State& state) {
    for (auto _ : state) {
        Fight fight;
        fight.play();
        const std::vector<double>& frames = fight.frames();
        // ranges::max needs at least one frame; the raid's 180 + 40 see to that.
        const double slowest = std::ranges::max(frames);
        state.SetIterationTime(slowest);
        // The limit is 1000 / 60 = 16.67 ms, so a slowest frame of 21.3 ms is printed as missed.
        report({"the slowest frame of a fight", 1000 * slowest, 1000 * kFrameSeconds, "ms",
                format("%td of %zu frames over; the game's own thread worked %.1f ms at most\n"
                       "    in ms: median %.1f%s",
                       std::ranges::count_if(frames, [](double s) { return s > kFrameSeconds; }),
                       frames.size(), 1000 * fight.mostWork(), 1000 * median(frames),
                       fight.firsts().c_str())});
    }
}
