// The monkey's dice and fingers. Fingers land on whatever looks worth touching, alone or several in
// one event, and stay down until they are lifted.
#pragma once

#include <cstdint>
#include <random>

#include "support/Game.h"

// Gives the same throws with every standard library, which the distributions do not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    int below(std::size_t count) { return static_cast<int>(generator_() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    template <class List>
    auto pick(const List& list) {
        return list[below(std::size(list))];
    }

private:
    std::mt19937 generator_;
};

class Hand {
public:
    Hand(Game& game, Dice& dice) : game_(game), dice_(dice) {}

    void land();
    void slide();
    // Some lifts are cancellations.
    void lift();
    void liftAll();

    void tap(engine::Vec2 point);
    // One that the topmost layer offers, or anywhere if it has none.
    engine::Vec2 someButton();
    engine::Vec2 someTarget();
    // Presses the control and stays on it. A finger that is there already lifts first.
    void hold(Game::Control control);

private:
    engine::Vec2 anywhere();
    engine::Vec2 oneOf(const std::vector<engine::Node*>& nodes);
    engine::Vec2 buttonIn(engine::Node& root);
    engine::Vec2 pointOf(Game::Control control) const;
    engine::Touch add(engine::Vec2 point);

    Game& game_;
    Dice& dice_;
    engine::Touches fingers_;
};
