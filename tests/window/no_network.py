"""A run as shipped opens no network connection: neither the real game in its window, from the title to a dress and
back, nor a lap of every scene played by touches. Every address that either gives to connect or send to must be
a local socket's.

    no_network.py PROGRAM PLAYTEST LAP_SCRIPT
"""

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import xwindow
from to_a_garment import to_a_garment

NETWORK_CALLS = "connect,sendto,sendmsg,sendmmsg"
ADDRESS = re.compile(r"sa_family=(AF_\w+)")
LOCAL = {"AF_UNIX", "AF_NETLINK"}


def traced(command, trace):
    return ["strace", "-f", "--seccomp-bpf", "-qq", "-e", "signal=none", "-e", f"trace={NETWORK_CALLS}", "-o",
            str(trace), "--", *command]


def addressed_calls(trace):
    return [line for line in trace.read_text().splitlines() if ADDRESS.search(line)]


def main(program, playtest, lap):
    # In a sanitizer build: the leak checker cannot run under a tracer, and the tests that run untraced look for leaks.
    os.environ["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    with tempfile.TemporaryDirectory(prefix="glimmora-network-") as folder:
        folder = Path(folder)
        window_trace, lap_trace = folder / "window.trace", folder / "lap.trace"
        said = folder / "lap.log"
        with open(said, "w") as output:
            lap_run = subprocess.Popen(traced([playtest, lap], lap_trace), cwd=folder, stdout=output, stderr=output)
            try:
                xwindow.play(traced([program], window_trace), to_a_garment)
                lap_run.wait()
            finally:
                if lap_run.poll() is None:
                    lap_run.kill()
                    lap_run.wait()
        if lap_run.returncode != 0:
            sys.exit(f"FAILED: the lap did not play\n{said.read_text()[-6000:]}")
        calls = addressed_calls(window_trace) + addressed_calls(lap_trace)
        # The window's own connection to the display shows that the trace saw the calls.
        if not any("AF_UNIX" in call for call in calls):
            sys.exit("FAILED: the trace holds no connection, not even the display's")
        remote = [call for call in calls if ADDRESS.search(call).group(1) not in LOCAL]
        if remote:
            sys.exit("FAILED: the game reached for the network:\n" + "\n".join(remote[:20]))


if __name__ == "__main__":
    main(*sys.argv[1:4])
