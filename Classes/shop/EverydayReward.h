// The reward for coming back, in a cycle of seven days. Claiming is the only way to close it.
#pragma once

#include "shop/StarryDialog.h"

class EverydayReward : public StarryDialog {
public:
    static engine::Handle<EverydayReward> create() { return engine::make<EverydayReward>(); }
    EverydayReward();
    ~EverydayReward() override;

    // Days count from 1. What is not gold is pistol bullets.
    static int getRewardNum(int day);
    static bool isGoldReward(int day);

private:
    static engine::Handle<engine::Sprite> init_item(int day);
    void add_days(float top);
    void claim();
};
