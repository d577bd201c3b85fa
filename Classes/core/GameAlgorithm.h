// Collisions and directions between nodes of one parent.
#pragma once

#include "engine/scene/Node.h"

class GameAlgorithm {
public:
    bool isRectCollistion(const engine::Rect& a, const engine::Rect& b) const;
    bool isRectCollistion(const engine::Node* a, const engine::Node* b) const;
    bool isCicleCollistion(engine::Vec2 centreA, engine::Vec2 centreB, float radiusA,
                           float radiusB) const;

    // The direction from one node to the other, anticlockwise from the x axis: in radians, and in
    // degrees.
    float getRadius(const engine::Node* from, const engine::Node* to) const;
    float getDegree(const engine::Node* from, const engine::Node* to) const;
    // The point that lies `distance` from one node toward the other.
    engine::Vec2 movePoint(const engine::Node* from, const engine::Node* to, float distance) const;
};
