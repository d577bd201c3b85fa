// Angles, directions and dice.
#pragma once

#include "engine/base/Geometry.h"

class MyMathUtils {
public:
    // Degrees, anticlockwise from the x axis.
    float getRotateDegree(engine::Vec2 direction) const;
    float getRotateDegree(engine::Vec2 from, engine::Vec2 to) const;
    // The unit vector toward the first point; zero when the two are the same.
    engine::Vec2 getNormalizedPoint(engine::Vec2 to, engine::Vec2 from) const;
    // The scale that makes a beam of one length reach a distance.
    float getLaserScale(float length, float distance) const { return distance / length; }
    // From 0 to count - 1.
    int getRandomNum(int count) const;
};
