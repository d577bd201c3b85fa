// Fangtrail on a desktop: a window, a mouse and a keyboard in place of a phone.
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "core/GameApp.h"
#include "core/JNITools.h"
#include "engine/Engine.h"
#include "engine/audio/MixerSpeaker.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/DesktopLoop.h"
#include "hosts/desktop/Directories.h"
#include "hosts/desktop/Options.h"

using namespace engine;

namespace {

constexpr const char* kWindowTitle = "猎龙之路 Fangtrail";
constexpr const char* kPlatformId = "1";
constexpr int kExitBadUsage = 2;

// Written by the signal handler and read between frames, so it has to be atomic.
std::atomic<bool> askedToEnd = false;

// The handler does no more than set the flag. The loop in play() then ends by itself, and the
// destructors run as they do after a normal game.
void handleSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int) { askedToEnd = true; });
    }
    // A write that fails is no reason to die with the game unsaved.
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
}

// The order of the locals matters, as they are destroyed in reverse. The claim on the data
// directory comes before the engine and so outlasts it, as do the clock, the speaker and the
// activity.
bool play(const Options& options) {
    const std::optional<std::filesystem::path> assetRoot = findAssetRoot();
    if (!assetRoot) return false;
    const std::optional<DataDirectory> data = DataDirectory::claim(options.dataDirectory);
    if (!data) return false;
    std::unique_ptr<View> view = View::openWindow(kWindowTitle, options.windowSize);
    if (!view) return false;

    SystemClock clock;
    MixerSpeaker speaker;
    DesktopActivity activity;
    Engine instance({clock, speaker, activity, *assetRoot, data->path()});
    director().setView(std::move(view));
    SDKPlatform(kPlatformId);
    if (!instance.launch(std::make_unique<GameApp>())) return false;

    DesktopLoop loop(instance, activity);
    logDebug("desktop: playing, saves are in %s", data->path().c_str());
    // The first frame stands apart so that its debug line is logged once. A game that ends during
    // it has still succeeded.
    if (!loop.frame()) return true;
    logDebug("desktop: the first frame is shown");
    while (!askedToEnd && loop.frame()) continue;
    return true;
}

}  // namespace

int main(int count, char** arguments) {
    // Skips the program's name; without further arguments both ends meet and the span is empty.
    const std::optional<Options> options = Options::parse({arguments + 1, arguments + count});
    if (!options) return kExitBadUsage;
    // Answered before a window is opened or the data directory is claimed, so it works beside a
    // running game.
    if (options->help) {
        std::fputs(Options::kUsage, stdout);
        return EXIT_SUCCESS;
    }
    setVerbose(options->verbose);
    handleSignals();
    return play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
