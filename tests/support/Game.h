// The headless driver: the real game on the real assets, with a hand-stepped clock and a temporary
// data directory. Any error line that a test does not take from `log` fails it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/Weapons.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "level/ControlLayer.h"
#include "level/GamePattenUtils.h"
#include "support/Fakes.h"

class Dino;
class GameScene;
class Role;

// Stored values to launch with, over those of a first launch. The player is past the first levels'
// bullet offer, on distribution platform 1.
class Save {
public:
    Save& set(const std::string& key, int value);
    Save& gold(int gold);
    Save& level(int level);
    Save& lives(int lives);
    Save& blood(int blood);
    // Owns the gun and has it in hand.
    Save& gun(WEAPON_TYPE gun, int bullets, int level = 1);

    const std::map<std::string, int>& values() const { return values_; }

private:
    std::map<std::string, int> values_;
};

class Game {
public:
    using Control = ControlLayer::Control;
    using TouchPhase = engine::TouchPhase;
    struct NotLaunched {};

    // Both end on the menu's first frame. Without a save, it is a true first launch.
    Game();
    explicit Game(const Save& save, engine::Size screen = {960, 540});
    // For a test that prepares the clock, the files or the assets before launch().
    explicit Game(NotLaunched, engine::Size screen = {960, 540});

    // Shuts down first, if the game is running. The data directory stays.
    void launch(const std::optional<Save>& save = std::nullopt);
    // The same on a view and a speaker of the caller's, which may be the machine's real ones.
    void launchOn(std::unique_ptr<engine::View> view, engine::Speaker& output,
                  const std::optional<Save>& save);
    void shutDown() { engine_.reset(); }
    engine::Engine& instance() { return *engine_; }
    // From now on the game reads this in place of the shipped file; nothing means that it is gone.
    // Call it before the launch.
    void replaceAsset(const std::string& name, std::optional<std::string> content);

    // --- Time.

    void step(int steps = 1);
    void wait(float seconds);
    // Steps until the condition holds; false if the time runs out first.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 20);

    // --- Short cuts past the menu and the loading scene. Each returns when the controls are live.

    void enterLevel();
    // On the normal map of that number, 0 to kNormalMaps - 1.
    void enterLevelOnMap(int map);
    static constexpr int kNormalMaps = 4;
    // The stored level must be a multiple of 5.
    void enterSpecialLevel(SPECIAL_LEVEL_PATTEN kind);
    void enterShop();

    // --- What is on the screen. Pictures go by frame name or path; hidden nodes are passed over.

    // The topmost, or null.
    engine::Sprite* find(const std::string& picture) const;
    // In drawing order.
    std::vector<engine::Sprite*> findAll(const std::string& picture) const;
    bool shows(const std::string& picture) const { return find(picture) != nullptr; }
    // Of all system-font and digit labels, in drawing order.
    std::vector<std::string> texts() const;
    // Hidden ones included, in drawing order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> matches;
        for (engine::Node* node : nodes()) {
            if (auto* match = dynamic_cast<T*>(node)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* topmost() const {
        const std::vector<T*> matches = all<T>();
        return matches.empty() ? nullptr : matches.back();
    }
    // Null outside a level or the shop.
    GameScene* scene() const;
    Role* role() const;
    // The living ones.
    const std::vector<Dino*>& dinos() const;

    static engine::Vec2 centreOf(const engine::Node& node);
    void screenshot(const std::filesystem::path& file) const;

    // --- Input. Only tap() steps, once, after the finger has lifted.

    void touch(TouchPhase phase, engine::Vec2 point, int finger = 0);
    void tap(engine::Vec2 point);
    // Waits for the picture to appear and to come to rest, then taps the topmost.
    void tap(const std::string& picture);
    // Each control has a finger of its own.
    void hold(Control control);
    void release(Control control);
    void press(Control control);
    void pressBack();

    // Answers the money payment, as the Java side would, and steps once.
    void answerPayment(bool paid);

    // --- The store.

    int stored(const std::string& key) const;
    int gold() const;
    int bullets(WEAPON_TYPE gun) const { return stored(keys_of(gun).bullets); }

    LogWatch log;
    FakeClock clock;
    RecordingSpeaker speaker;
    RecordingActivity activity;
    TemporaryDirectory saves;

private:
    std::vector<engine::Node*> nodes() const;
    void enterScene(bool isLevel, bool isSpecial);
    void touchControl(TouchPhase phase, Control control);

    engine::Size screen_;
    std::optional<TemporaryDirectory> changedAssets_;
    std::unique_ptr<engine::Engine> engine_;
};
