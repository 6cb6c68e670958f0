#pragma once
// Runs the built rpg-client as a process of its own, as scripts do.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace rpg::test {

struct ClientRun {
    int exitCode = -1;  // -1: killed or not started
    bool killed = false;
    std::string output;  // standard output and standard error together
};

// Runs the client with `args` to its end; `env` entries ("NAME=value") replace the inherited ones.
// A `killWhen` given is asked about every millisecond with the output so far, and the client is
// killed (SIGKILL) as soon as it answers true, unless the client ended before.
inline ClientRun runClient(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                           const std::function<bool(const std::string& output)>& killWhen = {}) {
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const auto& mine : env)
            replaced |= entry.compare(0, mine.find('=') + 1, mine, 0, mine.find('=') + 1) == 0;
        if (!replaced) envText.push_back(entry);
    }
    envText.insert(envText.end(), env.begin(), env.end());
    std::vector<char*> envp, argv{const_cast<char*>(RPG_CLIENT_PATH)};
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argText = args;
    for (auto& a : argText) argv.push_back(a.data());
    argv.push_back(nullptr);

    ClientRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, RPG_CLIENT_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return run;
    }
    char buffer[4096];
    pollfd pfd{fds[0], POLLIN, 0};
    for (;;) {
        const bool armed = killWhen && !run.killed;
        if (armed && killWhen(run.output)) {
            kill(pid, SIGKILL);
            run.killed = true;
        }
        if (poll(&pfd, 1, armed ? 1 : 5) > 0) {
            ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            run.output.append(buffer, static_cast<size_t>(n));
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
        run.killed = false;
    }
    return run;
}

inline bool says(const ClientRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

}  // namespace rpg::test
