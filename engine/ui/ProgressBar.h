// A sprite that shows only the left part of its picture.
#pragma once

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressBar : public Sprite {
public:
    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    float percentage_ = 100;
};

}  // namespace engine
