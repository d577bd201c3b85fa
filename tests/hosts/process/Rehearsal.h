// The way from the menu into a level, buying the weekly pack on the way. It is played headless
// first, so that the tests of the hosts know where to tap, and what must come of it.
#pragma once

#include "engine/storage/Settings.h"
#include "hosts/process/Process.h"
#include "support/Game.h"

class Rehearsal {
public:
    explicit Rehearsal(engine::Size screen) : screen_(screen) {
        Game game(Save(), screen);
        game.shutDown();
        copy(game.saves.path(), saves.path());
        game.launch();
        claim = tap(game, "buy_button.png");
        buy = tap(game, "red_button_bg.png");
        game.answerPayment(true);
        start = tap(game, "start_game.png");
        gold = game.gold();
        bullets = game.bullets(WEAPON_SHOUQIANG);
    }

    int stored(const char* key) const {
        return engine::Settings(saves.path() / "settings.db3").getInt(key);
    }

    TemporaryDirectory saves;  // as they were before it
    Words claim, buy, start;   // x and y, in pixels from the top left
    int gold, bullets;

private:
    Words tap(Game& game, const std::string& picture) const {
        game.wait(3);
        const engine::Sprite* button = game.find(picture);
        const engine::Vec2 point = button ? Game::centreOf(*button) : engine::Vec2{};
        game.tap(picture);
        const float scale = screen_.width / engine::windowSize().width;
        return {std::to_string(std::lround(point.x * scale)),
                std::to_string(std::lround(screen_.height - point.y * scale))};
    }

    engine::Size screen_;
};
