/*
 * Pure geometry on positions and bounds, with no state kept between calls; the angle in degrees
 * and the unit vector come from MyMathUtils.
 */
#include "core/GameAlgorithm.h"

#include <cmath>

#include "core/MyMathUtils.h"

using namespace engine;

bool GameAlgorithm::isRectCollistion(const Rect& a, const Rect& b) const { return a.intersects(b); }

bool GameAlgorithm::isRectCollistion(const Node* a, const Node* b) const {
    return isRectCollistion(a->bounds(), b->bounds());
}

bool GameAlgorithm::isCicleCollistion(Vec2 centreA, Vec2 centreB, float radiusA,
                                      float radiusB) const {
    // Circles that just touch collide: centres 5 apart with radii 2 and 3 give true.
    return std::hypot(centreA.x - centreB.x, centreA.y - centreB.y) <= radiusA + radiusB;
}

float GameAlgorithm::getRadius(const Node* from, const Node* to) const {
    // atan2 copes with nodes straight above each other and gives -pi to pi.
    return std::atan2(to->y() - from->y(), to->x() - from->x());
}

float GameAlgorithm::getDegree(const Node* from, const Node* to) const {
    return MyMathUtils().getRotateDegree(from->position(), to->position());
}

Vec2 GameAlgorithm::movePoint(const Node* from, const Node* to, float distance) const {
    return from->position() +
           MyMathUtils().getNormalizedPoint(to->position(), from->position()) * distance;
}
