#!/usr/bin/env python3
"""What a running process costs over a stretch of wall time: CPU time against the time that passed,
and the context switches (its sleeps and the times it was made to wait) of each thread, from the
kernel's per-thread counters.
Usage: thread_use.py PID SECONDS LABEL"""
import os
import sys
import time


def sample(pid):
    threads = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        base = f"/proc/{pid}/task/{tid}"
        try:
            with open(f"{base}/comm") as f:
                name = f.read().strip()
            with open(f"{base}/schedstat") as f:
                cpu_ns = int(f.read().split()[0])
            with open(f"{base}/status") as f:
                switches = sum(int(line.split()[1]) for line in f if "ctxt_switches:" in line)
        except FileNotFoundError:  # the thread ended while it was read
            continue
        threads[tid] = (name, cpu_ns, switches)
    return time.monotonic_ns(), threads


def main():
    pid, seconds, label = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
    t0, before = sample(pid)
    time.sleep(seconds)
    t1, after = sample(pid)
    wall = (t1 - t0) / 1e9
    parts, total = [], 0
    for tid, (name, cpu, switches) in sorted(after.items(), key=lambda kv: int(kv[0])):
        _, cpu0, switches0 = before.get(tid, (name, 0, 0))
        used = cpu - cpu0
        total += used
        role = "main thread" if int(tid) == pid else name
        if used or switches - switches0:
            parts.append(f"{role} {used / 1e6 / wall:.2f} ms in {(switches - switches0) / wall:.1f} context switches")
    print(f"{label}, {wall:.0f} s: {total / 1e6 / wall:.2f} ms of CPU a second, {100 * total / 1e9 / wall:.3f} % "
          f"of the time that passed (mark: at most 2 ms, 0.2 %); a second: {'; '.join(parts)}")


if __name__ == "__main__":
    main()
