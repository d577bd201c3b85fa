// The service locator: owns the helpers that scenes, dialogs and actors share.
#pragma once

#include "core/GameAlgorithm.h"
#include "core/JNITools.h"
#include "core/JsonUtils.h"
#include "core/MyMathUtils.h"
#include "core/MyTouchDispatcher.h"
#include "core/Singleton.h"
#include "core/SoundUtils.h"
#include "core/TiledMapUtils.h"

class GameHelper : public Singleton<GameHelper> {
public:
    enum GAME_STATE : int { GAME_STATE_PAUSE, GAME_STATE_RESUME };

    static void purge() { destroyInstance(); }

    MyTouchDispatcher* getTouchDispachter() { return &m_touchDispatcher; }
    JNITools* getJniTools() { return &m_jniTools; }
    SoundUtils* getSoundUtils() { return &m_soundUtils; }
    GameAlgorithm* getGameAlgorithm() { return &m_gameAlgorithm; }
    TiledMapUtils* getTiledMapUtils() { return &m_tiledMapUtils; }
    JsonUtils* getJsonUtils() { return &m_jsonUtils; }
    MyMathUtils* getMathUtils() { return &m_mathUtils; }

    // Pauses or resumes a node that is on the stage, and everything under it.
    static void handleGameStatePauseOrResume(engine::Node* node, GAME_STATE state);

    // The rectangle of a tile-map object, and its centre. A missing member reads as 0.
    static engine::Rect getRectFromValue(const engine::ValueMap& object);
    static engine::Vec2 getMidPointFromValue(const engine::ValueMap& object);

private:
    MyTouchDispatcher m_touchDispatcher;
    JNITools m_jniTools;
    SoundUtils m_soundUtils;
    GameAlgorithm m_gameAlgorithm;
    TiledMapUtils m_tiledMapUtils;
    JsonUtils m_jsonUtils;
    MyMathUtils m_mathUtils;
};

// The locator's most travelled road.
void play_effect(const char* file);
