// A short message over the running scene. It takes no touches and removes itself.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

class Toast : public engine::Layer {
public:
    enum ShowType {
        SHOW_FRAME = 1,  // a sprite frame that fades at the centre
        SHOW_SLIDE = 2,  // a picture file that slides in from the left edge and out again
    };

    static constexpr char kPaySuccess[] = "pay_success.png";
    static constexpr char kPayFailed[] = "pay_faild.png";
    static constexpr char kBulletsFull[] = "bullet_num_max.png";
    static constexpr char kRewardClaimed[] = "rewarded_success.png";

    // Content that is no picture is shown as text, and fades.
    static engine::Handle<Toast> createToast(const std::string& content, ShowType type,
                                             bool isPicture);
    // Puts a picture toast on the running scene.
    static void show(const std::string& picture, ShowType type = SHOW_FRAME);

    Toast(const std::string& content, ShowType type, bool isPicture);
};
