// The library as Java sees it: its start hook, and the natives of org.fangtrail.GameActivity.
#include <jni.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/GameApp.h"
#include "core/JNITools.h"
#include "engine/Engine.h"
#include "engine/MainLoop.h"
#include "engine/audio/MixerSpeaker.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/java/JavaActivity.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// Everything that lives from launch to shutDown.
struct RunningGame {
    RunningGame(JNIEnv& env, jclass activityClass, jstring assetRoot, jstring dataDirectory)
        : activity(env, activityClass),
          instance(
              {clock, speaker, activity, fromJava(env, assetRoot), fromJava(env, dataDirectory)}) {}

    SystemClock clock;
    MixerSpeaker speaker;
    JavaActivity activity;
    Engine instance;
    std::optional<MainLoop> loop;
};

struct Library {
    std::unique_ptr<GameApp> app;  // until the engine takes it over

    // Held by the engine's thread to set `game`, and by every other thread while it uses the game.
    std::mutex mutex;
    std::unique_ptr<RunningGame> game;
    std::optional<std::string> earlyPlatformId;  // announced before there was a store for it
};

// Never freed: Java may exit on any thread, even in the middle of a frame.
Library& library = *new Library;

bool activityWantsVerbose(JNIEnv& env) {
    const jclass activityClass = env.FindClass("org/fangtrail/GameActivity");
    const jfieldID field =
        activityClass ? env.GetStaticFieldID(activityClass, "VERBOSE", "Z") : nullptr;
    env.ExceptionClear();
    return field && env.GetStaticBooleanField(activityClass, field);
}

void endGame() {
    std::unique_lock lock(library.mutex);
    const std::unique_ptr<RunningGame> ending = std::move(library.game);
    // A scene that leaves the stage may call Java, and Java may call back.
    lock.unlock();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    setVerbose(activityWantsVerbose(*static_cast<JNIEnv*>(env)));
    logDebug("main: library loaded");
    library.app = std::make_unique<GameApp>();
    return JNI_VERSION_1_6;
}

// --- From any thread.

JNIEXPORT void JNICALL Java_org_fangtrail_GameActivity_SDKPlatform(JNIEnv* env, jclass,
                                                                   jstring id) {
    const std::lock_guard lock(library.mutex);
    if (library.game) {
        SDKPlatform(fromJava(*env, id));
    } else {
        library.earlyPlatformId = fromJava(*env, id);
    }
}

JNIEXPORT void JNICALL Java_org_fangtrail_GameActivity_payCallBack(JNIEnv*, jclass, jint result) {
    const std::lock_guard lock(library.mutex);
    if (library.game) payCallBack(result);
}

// --- From the engine's thread, which is the one that launches.

JNIEXPORT jboolean JNICALL Java_org_fangtrail_GameActivity_launch(JNIEnv* env, jclass activityClass,
                                                                  jstring assetRoot,
                                                                  jstring dataDirectory) {
    if (!verify(library.app != nullptr, "the game is launched once per process")) return false;
    {
        const std::lock_guard lock(library.mutex);
        library.game = std::make_unique<RunningGame>(*env, activityClass, assetRoot, dataDirectory);
        if (library.earlyPlatformId) SDKPlatform(*library.earlyPlatformId);
    }
    if (!library.game->instance.launch(std::move(library.app)) || !director().view()) {
        endGame();
        return false;
    }
    library.game->loop.emplace(library.game->instance);
    return true;
}

JNIEXPORT jboolean JNICALL Java_org_fangtrail_GameActivity_frame(JNIEnv*, jclass) {
    return library.game && library.game->loop && library.game->loop->frame();
}

JNIEXPORT void JNICALL Java_org_fangtrail_GameActivity_touch(JNIEnv*, jclass, jint phase,
                                                             jint finger, jfloat x, jfloat y) {
    const bool isPhase = phase >= 0 && phase <= static_cast<int>(TouchPhase::Cancelled);
    if (!library.game || !verify(isPhase, "no such touch phase")) return;
    director().touch(static_cast<TouchPhase>(phase),
                     {{finger, director().view()->toDesign({x, y})}});
}

JNIEXPORT void JNICALL Java_org_fangtrail_GameActivity_releaseKey(JNIEnv*, jclass, jint keyCode) {
    if (library.game) director().releaseKey(keyCode);
}

JNIEXPORT void JNICALL Java_org_fangtrail_GameActivity_enterBackground(JNIEnv*, jclass) {
    if (library.game) library.game->instance.enterBackground();
}

JNIEXPORT void JNICALL Java_org_fangtrail_GameActivity_enterForeground(JNIEnv*, jclass) {
    if (library.game) library.game->instance.enterForeground();
}

JNIEXPORT void JNICALL Java_org_fangtrail_GameActivity_shutDown(JNIEnv*, jclass) { endGame(); }

}  // extern "C"
