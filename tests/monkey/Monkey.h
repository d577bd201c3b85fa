// Plays the whole game at random, as both the player and the phone around him, and fails the test
// at the first step that breaks a rule. The same seed always gives the same game.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "monkey/Hand.h"

class Monkey {
public:
    // `start` launches the game. Some restarts go back to it, the others go on from the save.
    using Start = std::function<void(Game&)>;

    Monkey(std::uint32_t seed, Start start, int platform);
    ~Monkey();

    // Plays for some seconds in one mood, and may then try the controls.
    void playABout();
    void startOver() { restart(true); }

    long frame() const { return frame_; }
    bool hasFailed() const { return hasFailed_; }
    // How often it has seen each of sightsOf(), and kProbed: the hunter walking and stopping.
    const std::map<std::string, int>& sights() const { return sights_; }
    static constexpr char kProbed[] = "working controls";

private:
    // --- The moods. Each makes the moves of one frame.
    void flail();
    void browse();
    void brawl();
    void advance();
    void idle() {}
    // Taps at whatever keeps it from playing; false if nothing does.
    bool tapsThrough();

    // --- The phone.
    void interrupt();
    void restart(bool fromTheStart);
    void answerPayments();

    // Steps once and checks the rules.
    void step();
    void fail(const std::string& reason);

    // --- With hands off, the game must come to rest and then obey.
    void probeMenu();
    void probeControls();
    bool isUndisturbed() const;
    // False if something opens or the scene ends first; running out of time is a failure.
    bool await(const char* expectation, const std::function<bool()>& condition);
    bool movesSteadily(float pixelsPerFrame);

    Game game_{Game::NotLaunched{}};
    const std::uint32_t seed_;
    const Start start_;
    const int platform_;
    Dice dice_{seed_};
    Hand hand_{game_, dice_};

    long frame_ = 0;
    std::multiset<long> answerFrames_;
    std::map<std::string, int> sights_;
    bool hasFailed_ = false;
};
