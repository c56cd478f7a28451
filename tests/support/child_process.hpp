// Runs a step in a process of its own, for what one process cannot show of itself: a crash that
// skips every destructor, file permissions that root would pass by, a second game.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace wrenholt::test {

struct ChildResult {
    std::string out;  // what the step returned
    int status = -1;  // as waitpid gives it
};

// Forks, runs `step` (as the unprivileged user "nobody" when `unprivileged` and the tests run
// as root), and ends the child with _exit: no destructor, no flush, as a crash would.
inline ChildResult inChild(const std::function<std::string()>& step, bool unprivileged = false) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (unprivileged && ::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        std::string out = step();
        for (size_t done = 0; done < out.size();) {
            ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildResult r;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        r.out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    ::waitpid(pid, &r.status, 0);
    return r;
}

}  // namespace wrenholt::test
