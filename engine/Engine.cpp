#include "engine/Engine.h"

#include <malloc.h>

#include <atomic>

#include "engine/actions/ActionRunner.h"
#include "engine/actions/Scheduler.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/input/EventDispatcher.h"
#include "engine/java/Activity.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/storage/Settings.h"
#include "engine/text/Fonts.h"

namespace engine {

// Freed from the bottom up: whatever holds textures goes before the director and its view.
struct Engine::Services {
    explicit Services(Platform given)
        : platform(std::move(given)),
          files(platform.assetRoot, platform.writableDirectory),
          settings(files.writablePath("settings.db3")) {}

    Platform platform;
    Files files;
    Settings settings;
    Scheduler scheduler;
    ActionRunner actions;
    EventDispatcher events;
    Director director;
    TextureCache textures;
    FrameCache frames;
    Fonts fonts;
    SkeletonCache skeletons;
};

namespace {
std::atomic<Engine::Services*> current = nullptr;

Engine::Services& services() { return *current.load(std::memory_order_acquire); }

// Left to itself, the C library learns from the first freed picture to put such blocks on its heap,
// where the gaps between them never go back to the system.
void keepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);  // or the heap would shrink and grow with every frame
#endif
}
}  // namespace

Clock& wallClock() { return services().platform.clock; }
Speaker& speaker() { return services().platform.speaker; }
Activity& activity() { return services().platform.activity; }
const Files& files() { return services().files; }
Settings& settings() { return services().settings; }
Scheduler& scheduler() { return services().scheduler; }
ActionRunner& actionRunner() { return services().actions; }
EventDispatcher& events() { return services().events; }
Director& director() { return services().director; }
TextureCache& textures() { return services().textures; }
FrameCache& frames() { return services().frames; }
Fonts& fonts() { return services().fonts; }
SkeletonCache& skeletons() { return services().skeletons; }

Engine::Engine(Platform platform) : services_(std::make_unique<Services>(std::move(platform))) {
    keepLargeBlocksOffTheHeap();
    Scheduler::dropPostedTasks();
    current = services_.get();
}

Engine::~Engine() {
    // An answer that has arrived, such as a payment's, still finds the dialog that asked.
    Scheduler::runPostedTasks();
    director().clearStage();
    application_.reset();
    settings().flush();
    current = nullptr;
}

bool Engine::exists() { return current != nullptr; }

bool Engine::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    return application_->onLaunch();
}

void Engine::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    director().cancelTouches();
    if (application_) application_->onBackground();
}

void Engine::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    if (application_) application_->onForeground();
}

}  // namespace engine
