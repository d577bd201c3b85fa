/*
 * Starts a child by forking, sends both its output streams to one file in a temporary folder, and
 * lets the parent follow it by reading that file and polling for its end. A command is just a
 * function that replaces the child with another program. The exit is collected once and kept in
 * result_, on which the waiting and the signalling rest. Display builds on this to run an X server
 * and to send it input.
 */
#include "hosts/process/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "support/Waiting.h"

namespace {

constexpr int kCouldNotRun = 127;

// Clears the variables first, so that a display or video driver is present only if the caller
// asked for it. Returns only if the program could not be run, and the constructor then ends the
// child with 127.
void become(Words command, const Environment& environment) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        unsetenv(name);
    }
    setenv("SDL_AUDIODRIVER", "dummy", true);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), true);

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
}

}  // namespace

Process::Process(const Words& command, const Environment& environment)
    : Process([&] { become(command, environment); }) {}

Process::Process(const std::function<void()>& body) : id_(fork()) {
    if (id_ < 0) std::abort();
    if (id_ > 0) return;
    // Has the kernel kill the child if the test dies without reaching the destructor. The setting
    // outlasts the exec of an ordinary program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    current_path(folder_.path());
    const int file = open("output", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    body();
    // Skips destructors and exit handlers, which belong to the parent: the child's copy of folder_
    // must not remove the directory.
    _exit(kCouldNotRun);
}

Process::~Process() {
    finishWith(SIGKILL);
    if (testing::Test::HasFailure()) std::cout << output();
}

std::string Process::output() const {
    std::ostringstream text;
    text << std::ifstream(folder_.path() / "output").rdbuf();
    return text.str();
}

int Process::said(const std::string& text) const {
    const std::string all = output();
    int times = 0;
    // Moves on by one character, so overlapping matches count too: "aa" occurs twice in "aaa".
    for (auto at = all.find(text); at != all.npos; at = all.find(text, at + 1)) ++times;
    return times;
}

bool Process::waitFor(const std::string& text) {
    // Asks once more at the end, because a process may say the text and finish between two looks.
    return eventually([&] { return !isRunning() || said(text); }) && said(text);
}

bool Process::isRunning() {
    // The end can be collected only once, after which the id may be given to another process. That
    // is why the result is kept and checked first. Exit code 2 gives 2, and SIGKILL gives -9.
    if (int status = 0; !result_ && waitpid(id_, &status, WNOHANG) == id_) {
        result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !result_;
}

int Process::finish() {
    while (!eventually([this] { return !isRunning(); })) {
        ADD_FAILURE() << "the process did not end";
        kill(id_, SIGKILL);
    }
    return *result_;
}

int Process::finishWith(int signal) {
    if (isRunning()) kill(id_, signal);
    return finish();
}

// The server picks a free display, and writes its number on a line when it is ready.
Display::Display()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "960x540x24"}) {
    EXPECT_TRUE(eventually([this] {
        const std::string output = server_.output();
        std::smatch line;
        // Requires the line break after the digits, so that a number still being written is not
        // taken for a shorter one.
        if (std::regex_search(output, line, std::regex("(^|\n)([0-9]+)\n"))) {
            environment_["DISPLAY"] = ":" + line.str(2);
        }
        return !environment_.empty() || !server_.isRunning();
    }));
}

// Not killed, so that it removes its socket.
Display::~Display() { server_.finishWith(SIGTERM); }

void Display::act(Words commands) const {
    commands.insert(commands.begin(), "xdotool");
    EXPECT_EQ(Process(commands, environment_).finish(), 0);
}
