// From starting the real executable to the menu's first frame.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "bench/Benchmarks.h"
#include "bench/Report.h"
#include "engine/base/Log.h"
#include "support/Fakes.h"

namespace {

// Both the game and the bare window program are timed up to this text, so both have to write it to
// standard error.
constexpr char kFirstFrameLine[] = "the first frame is shown";

// A program whose standard error can be read. It is asked to end, and waited for, on destruction.
class Program {
public:
    // Taken by value, because posix_spawn needs a null pointer after the last argument and it is
    // added here.
    explicit Program(std::vector<const char*> command) {
        int ends[2];
        if (pipe(ends) != 0) return;
        errors_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        command.push_back(nullptr);
        posix_spawn(&id_, command[0], &actions, nullptr, const_cast<char**>(command.data()),
                    environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent's copy of the writing end has to go, or read() would wait for ever after the
        // program had ended instead of returning 0.
        close(ends[1]);
    }
    Program(const Program&) = delete;
    ~Program() {
        // The id stays 0 if there was no pipe, and kill() with 0 would signal this process's own
        // group.
        if (id_ > 0 && kill(id_, SIGTERM) == 0) waitpid(id_, nullptr, 0);
        close(errors_);
    }

    void waitFor(std::string_view text) {
        std::string said;
        // Searches all that was said so far, since one read may end in "the first fra" and the
        // next begin with "me is shown".
        while (said.find(text) == std::string::npos) {
            char part[4096];
            const ssize_t length = read(errors_, part, sizeof part);
            ASSERT_GT(length, 0) << "the program ended early:\n" << said;
            said.append(part, length);
        }
    }

private:
    pid_t id_ = 0;
    int errors_ = -1;
};

double secondsToFirstFrame(const std::vector<const char*>& command) {
    // Declared outside the timed work, so that ending the program and waiting for it are not
    // measured.
    std::optional<Program> program;
    return secondsFor([&] { program.emplace(command).waitFor(kFirstFrameLine); });
}

double secondsToMenu(const TemporaryDirectory& saves) {
    return secondsToFirstFrame({GAME_PROGRAM, "--verbose", "--data-dir", saves.path().c_str()});
}

}  // namespace

void launch(benchmark::State& state) {
    const bool isFirst = state.range(0) == 1;
    const TemporaryDirectory saves;
    // Not measured. It leaves the directory as an earlier launch would, for the runs that time a
    // later one.
    secondsToMenu(saves);

    Comparison launches;
    for (auto _ : state) {
        const double game = isFirst ? secondsToMenu(TemporaryDirectory()) : secondsToMenu(saves);
        launches.add(game, secondsToFirstFrame({BARE_WINDOW_PROGRAM}));
        state.SetIterationTime(game);
    }
    report({engine::format("%s launch to the menu, against a bare SDL window",
                           isFirst ? "the first" : "a later"),
            launches.ratio(), 3, "x",
            launches.describe() + "; each a new process, up to its first frame on the screen"});
}
