/*
 * Runs the game inside a test, one sixtieth of a second at a time. A launch builds an Engine on
 * the fakes, writes the stored values and then starts the app; after that, time passes through
 * step(), which wait(), waitUntil() and the short cuts all use. Queries walk the running scene's
 * node tree afresh on each call, so the pointers they return hold only while those nodes live. The
 * fakes are declared before the engine and therefore outlive it, and the log goes last of all.
 */
#include "support/Game.h"

#include <gtest/gtest.h>

#include <cmath>

#include "actors/Role.h"
#include "actors/RoleDataManager.h"
#include "core/CacheKeys.h"
#include "core/GameApp.h"
#include "core/HelperFunction.h"
#include "core/JNITools.h"
#include "core/LocalVaribles.h"
#include "core/Random.h"
#include "core/StoredKeys.h"
#include "engine/render/View.h"
#include "engine/storage/Settings.h"
#include "engine/text/GlyphLabel.h"
#include "engine/text/TextLabel.h"
#include "level/GameScene.h"

using namespace engine;

namespace {

constexpr int kStepsPerSecond = 60;
// Control fingers start here, clear of finger 0, which tap() uses. A control with the value 2 gets
// finger 12, so several can be down together.
constexpr int kFirstControlFinger = 10;

// Lists a parent before its children, and the children in their stored order. find() and topmost()
// rely on this when they take the last match as the topmost.
void addTree(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (const Handle<Node>& child : node.children()) addTree(*child, nodes);
}

// Real folders with links to the files, so that any one file can be swapped.
void linkFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The iterator gives a folder before its contents, so the parent of each link exists by the
    // time the link is made. The source has to be an absolute path, since a relative target would
    // be resolved from the link's own folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::filesystem::path link = to / entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            create_directory(link);
        } else {
            create_symlink(entry.path(), link);
        }
    }
}

void writeSave(const Save& save) {
    // The defaults go in only when the data directory has none yet; a relaunch keeps its progress,
    // and the save's values are written over either.
    if (!settings().getBool(StoredKey::kEnteredApp)) {
        RoleDataManager().initRoleGameData();
        for (const char* key : {StoredKey::kEnteredApp, StoredKey::kMusic, StoredKey::kEffect}) {
            settings().setInt(key, 1);
        }
        settings().setInt(StoredKey::kSceneEntries, 10);
    }
    for (const auto& [key, value] : save.values()) settings().setInt(key, value);
    settings().flush();
}

}  // namespace

Save& Save::set(const std::string& key, int value) {
    values_[key] = value;
    return *this;
}

Save& Save::gold(int gold) { return set(StoredKey::kGold, gold); }
Save& Save::level(int level) { return set(StoredKey::kLevel, level); }
Save& Save::lives(int lives) { return set(StoredKey::kLives, lives); }
Save& Save::blood(int blood) { return set(StoredKey::kBlood, blood); }

Save& Save::gun(WEAPON_TYPE gun, int bullets, int level) {
    const GunKeys keys = keys_of(gun);
    set(keys.owned, 1).set(keys.bullets, bullets).set(keys.level, level);
    // The last gun added is the one in hand; those added earlier stay owned.
    return set(StoredKey::kLastGun, gun);
}

Game::Game() : Game(NotLaunched{}) { launch(); }

Game::Game(const Save& save, Size screen) : Game(NotLaunched{}, screen) { launch(save); }

Game::Game(NotLaunched, Size screen) : screen_(screen) {}

void Game::launch(const std::optional<Save>& save) {
    launchOn(View::offscreen(screen_), speaker, save);
}

void Game::launchOn(std::unique_ptr<View> view, Speaker& output, const std::optional<Save>& save) {
    // The old engine has to be gone before the next one is built on the same fakes and data
    // directory.
    shutDown();
    // The folder is chosen here, so a first replaceAsset() on a running game has no effect until
    // the next launch.
    const std::filesystem::path assets = changedAssets_ ? changedAssets_->path() : FANGTRAIL_ASSETS;
    engine_ = std::make_unique<Engine>(Platform{clock, output, activity, assets, saves.path()});
    director().setView(std::move(view));
    SDKPlatform("1");
    // Between the engine and the app: the values have to be stored before the app starts up on
    // them.
    if (save) writeSave(*save);
    EXPECT_TRUE(engine_->launch(std::make_unique<GameApp>()));
}

void Game::replaceAsset(const std::string& name, std::optional<std::string> content) {
    if (!changedAssets_) linkFiles(FANGTRAIL_ASSETS, changedAssets_.emplace().path());
    if (content) {
        // write() removes the link and makes a real file in its place, which leaves the shipped
        // asset as it was.
        changedAssets_->write(name, *content);
    } else {
        remove(changedAssets_->path() / name);
    }
}

void Game::step(int steps) {
    for (int i = 0; i < steps; ++i) {
        // The clock moves before the director, so that the frame already sees the time as passed.
        clock.sleep(Clock::Duration(std::chrono::seconds(1)) / kStepsPerSecond);
        director().step();
    }
}

void Game::wait(float seconds) { step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }

bool Game::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last. With 0.05 s there
    // are 3 steps and up to 4 tests, and a condition that already holds costs no time.
    for (long left = std::lround(seconds * kStepsPerSecond); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

void Game::enterLevel() { enterScene(true, false); }

void Game::enterLevelOnMap(int map) {
    // The map is drawn from the current second.
    while (Random::draw(kNormalMaps) != map) clock.sleep(std::chrono::seconds(1));
    enterLevel();
}

void Game::enterSpecialLevel(SPECIAL_LEVEL_PATTEN kind) {
    // The kind is drawn from the current second.
    while (Random::draw(3) != kind) clock.sleep(std::chrono::seconds(1));
    enterScene(true, true);
}

void Game::enterShop() { enterScene(false, false); }

void Game::enterScene(bool isLevel, bool isSpecial) {
    // The flags and the sprite sheets have to be in place before createScene() builds the level or
    // the shop.
    LocalVaribles::getInstance()->setBool(CacheKey::kNextIsLevel, isLevel);
    settings().setBool(StoredKey::kSpecialLevelNext, isSpecial);
    HELPER_FUNCITON_4_GAME::loadingPlist(isLevel ? LOADING_GAME_FROM_SHOP : LOADING_SHOP, {});
    director().runScene(GameScene::createScene());
    EXPECT_TRUE(waitUntil([this] { return scene()->isCanHandleRoleControl(); }));
}

std::vector<Node*> Game::nodes() const {
    std::vector<Node*> nodes;
    addTree(*director().runningScene(), nodes);
    return nodes;
}

Sprite* Game::find(const std::string& picture) const {
    const std::vector<Sprite*> matches = findAll(picture);
    return matches.empty() ? nullptr : matches.back();
}

std::vector<Sprite*> Game::findAll(const std::string& picture) const {
    std::vector<Sprite*> sprites = all<Sprite>();
    std::erase_if(sprites, [&](const Sprite* sprite) {
        return sprite->pictureName() != picture || !sprite->isShown() || sprite->opacity() == 0;
    });
    return sprites;
}

std::vector<std::string> Game::texts() const {
    std::vector<std::string> texts;
    for (Node* node : nodes()) {
        if (!node->isShown() || node->opacity() == 0) continue;
        if (auto* label = dynamic_cast<TextLabel*>(node)) texts.push_back(label->text());
        if (auto* label = dynamic_cast<GlyphLabel*>(node)) texts.push_back(label->text());
    }
    return texts;
}

GameScene* Game::scene() const { return director().runningScene()->childOfType<GameScene>(); }

Role* Game::role() const { return topmost<Role>(); }

const std::vector<Dino*>& Game::dinos() const { return *role()->getDinoVS(); }

Vec2 Game::centreOf(const Node& node) { return node.toWorld().apply(node.size().centre()); }

void Game::screenshot(const std::filesystem::path& file) const {
    // Draws the scene as it stands, without a step, so a picture costs no game time.
    director().draw();
    EXPECT_TRUE(director().view()->savePng(file));
}

void Game::touch(TouchPhase phase, Vec2 point, int finger) {
    director().touch(phase, {{finger, point}});
}

void Game::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
    step();
}

void Game::tap(const std::string& picture) {
    Rect box;
    const bool isAtRest = waitUntil([&] {
        const Sprite* sprite = find(picture);
        const Rect now = sprite ? sprite->toWorld().apply(Rect::of(sprite->size())) : Rect{};
        // At rest means the same box on two tests in a row, one step apart. The exchange stands
        // first so that the box is renewed on each test. A picture that is not there gives an
        // empty box twice, which the width rules out.
        return std::exchange(box, now) == now && now.width > 0 && !director().isChangingScene();
    });
    // A failed assertion leaves only this function. A caller that taps in a loop has to check for
    // the failure itself, or it goes on for ever.
    ASSERT_TRUE(isAtRest) << picture << " is not there to be tapped";
    ASSERT_TRUE(Rect::of(windowSize()).contains(box.centre())) << picture << " is off the screen";
    tap(box.centre());
}

void Game::touchControl(TouchPhase phase, Control control) {
    const auto* controls = topmost<ControlLayer>();
    // Without a control layer the touch goes to the origin, but its finger number still matches
    // the one that was put down.
    const Vec2 point = controls ? controls->getControlBox(control).centre() : Vec2{};
    touch(phase, point, kFirstControlFinger + static_cast<int>(control));
}

void Game::hold(Control control) { touchControl(TouchPhase::Began, control); }

void Game::release(Control control) { touchControl(TouchPhase::Ended, control); }

void Game::press(Control control) {
    hold(control);
    release(control);
}

void Game::pressBack() { director().releaseKey(kBackKey); }

void Game::answerPayment(bool paid) {
    payCallBack(paid ? 1 : 0);
    step();
}

int Game::stored(const std::string& key) const { return settings().getInt(key); }

int Game::gold() const { return stored(StoredKey::kGold); }
