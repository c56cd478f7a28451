#include "cli/stop_signals.hpp"

#include <csignal>
#include <initializer_list>

namespace wrenholt::cli {

namespace {

volatile std::sig_atomic_t caught = 0;

void onStop(int signal) {
    caught = signal;
}

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read of the script that waits is broken off, and the script ends.
    action.sa_flags = 0;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        sigaction(s, &action, nullptr);
}

bool stopRequested() {
    return caught != 0;
}

void endByCaughtSignal() {
    if (!caught) return;
    std::signal(caught, SIG_DFL);
    std::raise(caught);
}

}  // namespace wrenholt::cli
