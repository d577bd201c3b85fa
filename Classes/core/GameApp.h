// The application: starts the game, and hears when the app leaves the screen and comes back.
#pragma once

#include "engine/Engine.h"

namespace engine {
class View;
}

class GameApp final : public engine::Application {
public:
    // Takes the game's singletons with it.
    ~GameApp() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    // The largest size with the screen's proportions that fits in 960 x 640.
    void setDesignResoulution(engine::View& view);

private:
    void initlize_data();
    void load_task_data();
    void load_plist_callback();
};
