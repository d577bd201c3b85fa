// Somebody who plays the game through touches alone, with a person's limits: he sees the dinosaurs
// a moment late, his thumbs manage only so many taps a second between them, and now and then one
// lands beside what it aimed at. He never pays money unless told to, and never waits for a
// dinosaur: with none to fight, he walks on.
//
// Player.cpp holds his way through the menu, the pop-ups and the shop; PlayerInLevel.cpp his play.
#pragma once

#include <deque>
#include <random>

#include "actors/ActorTypes.h"
#include "support/Game.h"

class Door;
class GameStatusUILayer;

class Player {
public:
    enum class Tactics {
        Fight,     // with his best gun, and with the hook against a crowd or without bullets
        HookOnly,  // never fires a shot
        Run,       // holds the right arrow, and does nothing else
    };

    // In steps of 1/60 s.
    struct Skill {
        int reaction, shortestTapGap, longestTapGap;
        bool countsHits;       // knows the killing blow without waiting to see it
        int missesInAHundred;  // of his taps on the controls and the doors
    };
    static constexpr Skill kPractised{15, 12, 15, true, 0}, kCasual{18, 13, 19, false, 8};

    struct Outcome {
        bool isCleared = false;
        float seconds = 0;  // from the title's going, less the pauses
        int blood = 0, goldEarned = 0, housesSearched = 0, deaths = 0;
    };

    // The seed decides which of his taps miss, and the gaps between them.
    explicit Player(Game& game, Tactics tactics = Tactics::Fight, Skill skill = kPractised,
                    unsigned seed = 1)
        : game_(game), tactics_(tactics), skill_(skill), rhythm_(seed) {}

    // From now on a death that leaves him no life is not the end: he buys the rebirth.
    void payToGoOn() { isPayingToGoOn_ = true; }

    // From the menu: takes the daily reward if it is offered, and resumes the game or starts one.
    void leaveMenu();
    // Waits for the level to begin, and plays until it is finished or he is dead.
    Outcome playLevel();
    // Waits for the shop, claims his tasks, spends his gold and walks out.
    void visitShop();
    // From his last death to the menu.
    void declineResurrection();

private:
    using Control = Game::Control;
    // Where on the map the dinosaurs on the screen stand.
    using Sight = std::vector<std::pair<const Dino*, float>>;

    // --- Hands.
    void step();
    // False when the tap is going to miss.
    bool waitForThumb();
    void tap(const std::string& picture);
    void tap(const engine::Node& node);
    void touch(engine::Vec2 point);
    void press(Control control);
    // False when his thumb missed the arrow.
    bool walk(Control arrow);
    void stand();
    void waitForScene();
    void closePopUps();
    bool isPlaying() const;
    // Counts the death; true if he is alive again.
    bool outlive();

    // --- Guns.
    bool owns(WEAPON_TYPE gun) const;
    WEAPON_TYPE gunInHand() const;
    int bullets(WEAPON_TYPE gun) const;
    int bulletsInHand() const;
    void takeBestGun();

    // --- In the shop.
    void claimTasks();
    void spendGold();
    bool buy(const std::string& productName);
    void buySubmachineBullets();

    // --- In a level.
    void act();
    void look();
    int countWithin(float range, FACE_DIRECTION side) const;
    bool isSwinging() const;
    bool canShoot() const;
    std::optional<FACE_DIRECTION> chooseSide() const;
    void attack(FACE_DIRECTION side);
    void holdTrigger();
    void ceaseFire();
    void pressOn();
    void search(Door& house);

    Game& game_;
    Tactics tactics_;
    Skill skill_;
    std::minstd_rand rhythm_;
    int stepsToNextTap_ = 0;
    std::optional<Control> heldArrow_;
    bool isTriggerHeld_ = false;
    bool isPayingToGoOn_ = false;

    // Of the scene that he is in.
    GameScene* scene_ = nullptr;
    Role* hunter_ = nullptr;
    GameStatusUILayer* status_ = nullptr;
    WEAPON_TYPE gun_ = WEAPON_SHOUQIANG;  // as he last chose it
    int blowsSinceTurn_ = 0;
    bool isInArena_ = false;
    std::deque<Door*> housesAhead_;
    std::deque<Sight> sights_;  // the oldest is the one he acts on
    Outcome outcome_;
};
