// Other processes, for the tests of the hosts: any program, the game's executable, an X server.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/Fakes.h"

using Words = std::vector<std::string>;
// Set over the test's own, less its display and sound card.
using Environment = std::map<std::string, std::string>;

// Is killed at the latest with this object, and shows its output if the test has failed by then.
class Process {
public:
    explicit Process(const Words& command, const Environment& environment = {});
    // Runs the function in a copy of this process.
    explicit Process(const std::function<void()>& body);
    ~Process();

    // Standard output and standard error so far.
    std::string output() const;
    // How often the text is in the output.
    int said(const std::string& text) const;
    // False when the process ends without saying it.
    [[nodiscard]] bool waitFor(const std::string& text);

    bool isRunning();
    // The exit code, or minus the signal that killed it.
    int finish();
    int finishWith(int signal);

private:
    TemporaryDirectory folder_;  // its working directory
    pid_t id_;
    std::optional<int> result_;
};

inline const std::string kExecutable = FANGTRAIL_PRODUCTS "/fangtrail";
inline const Environment kBlindDisplay{{"SDL_VIDEODRIVER", "dummy"}};

// The executable with its debug lines on, in a window of 960 x 540.
class Desktop : public Process {
public:
    explicit Desktop(const std::filesystem::path& saves,
                     const Environment& environment = kBlindDisplay)
        : Process({kExecutable, "--verbose", "--size", "960x540", "--data-dir", saves},
                  environment) {}

    [[nodiscard]] bool reachesMenu() { return waitFor("desktop: playing"); }
};

// A virtual X display of 960 x 540, with a mouse and a keyboard.
class Display {
public:
    Display();
    ~Display();

    const Environment& environment() const { return environment_; }
    // Takes xdotool's commands.
    void act(Words commands) const;

private:
    Process server_;
    Environment environment_;
};
