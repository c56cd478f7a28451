// The driver stopped by SIGTERM, SIGINT or SIGHUP ends as a quit does: the script stops after
// the command under way, the save is flushed, and then the signal ends the process as it would
// have, so whoever sent it sees it.
#pragma once

namespace wrenholt::cli {

void catchStopSignals();
bool stopRequested();
// Ends the process by the signal caught, if one was; returns otherwise.
void endByCaughtSignal();

}  // namespace wrenholt::cli
