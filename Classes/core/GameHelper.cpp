/*
 * Pauses or resumes whole node trees, reads rectangles out of value maps, and gives sound effects
 * a short call.
 */
#include "core/GameHelper.h"

using namespace engine;

void GameHelper::handleGameStatePauseOrResume(Node* node, GAME_STATE state) {
    // Ends the recursion for this branch: a node off the stage keeps its state, and so do its
    // children.
    if (!node || !node->isOnStage()) return;
    if (state == GAME_STATE_PAUSE || state == GAME_STATE_RESUME) {
        node->setPaused(state == GAME_STATE_PAUSE);
    }
    // The children are visited for other states too, though nothing changes then.
    for (const Handle<Node>& child : node->children()) {
        handleGameStatePauseOrResume(child.get(), state);
    }
}

Rect GameHelper::getRectFromValue(const ValueMap& object) {
    return {member(object, "x").asFloat(), member(object, "y").asFloat(),
            member(object, "width").asFloat(), member(object, "height").asFloat()};
}

Vec2 GameHelper::getMidPointFromValue(const ValueMap& object) {
    return getRectFromValue(object).centre();
}

void play_effect(const char* file) { GameHelper::getInstance()->getSoundUtils()->playEffect(file); }
