"""A PulseAudio server of the test's own, with one null sink whose monitor is
recorded while the program plays, and the recording cut into bursts of sound.

The server listens on a socket in a folder of its own and takes no cookie, so
it runs the same for root in a bare chroot and for a user on a desktop with a
sound server of its own; clients find it through PULSE_SERVER.
"""
import array
import bisect
import os
import subprocess
import threading
import time

from x_session import end, wait_for

RATE = 16000  # enough to hear a bell by its loudness
WINDOW = RATE // 200  # 5 ms
LOUD = 650  # 2 % of full scale; the null sink is otherwise exact silence
QUIET_WINDOWS = 20  # 100 ms of silence ends a burst
SETTLE = 0.5  # seconds without a new burst before counting what was heard


class SoundServer:
    def __init__(self, folder, modules=()):
        """modules: more modules for the server to load as it starts, such as a
        source for a program to record from; loaded later, a source made the
        default would take the recording of the sink's monitor with it."""
        self.processes = []
        self.lock = threading.Lock()
        self.onsets = []  # time.monotonic() at the start of each burst
        self.counted = 0
        self.recorded = 0.0  # time.monotonic() of the last sample read
        self.sounding = False  # within a burst
        # Every sample recorded, and for each read the count so far with its time, to find a span by the clock.
        self.samples = array.array("h")
        self.read_counts = []
        self.read_times = []
        socket = os.path.join(folder, "native")
        os.environ["PULSE_SERVER"] = f"unix:{socket}"
        try:
            self._spawn(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                         "--system=no", "-n", "--load=module-null-sink sink_name=lumble",
                         f"--load=module-native-protocol-unix auth-anonymous=1 socket={socket}",
                         *(f"--load={module}" for module in modules)],
                        env=dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder))
            wait_for("the sound server", lambda: subprocess.run(
                ["pactl", "info"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0)
            recorder = self._spawn(["parecord", "--device=lumble.monitor", "--raw", "--format=s16le",
                                    f"--rate={RATE}", "--channels=1", "--latency-msec=5"], stdout=subprocess.PIPE)
            self.reader = threading.Thread(target=self._listen, args=(recorder.stdout,), daemon=True)
            self.reader.start()
            wait_for("the recording", lambda: self.recorded)
        except BaseException:
            self.close()
            raise

    def _spawn(self, command, **kwargs):
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _listen(self, stream):
        """Cuts the recording into bursts as it arrives, each dated by the clock
        at which its first loud window was recorded."""
        pending = b""
        loud = False
        quiet = 0
        while True:
            data = os.read(stream.fileno(), 4096)
            now = time.monotonic()
            if not data:
                return
            pending += data
            whole = len(pending) - len(pending) % (2 * WINDOW)
            samples = memoryview(pending[:whole]).cast("h")
            windows = len(samples) // WINDOW
            for index in range(windows):
                window = samples[index * WINDOW:(index + 1) * WINDOW]
                if max(window) > LOUD or min(window) < -LOUD:
                    if not loud:
                        with self.lock:
                            self.onsets.append(now - (windows - index) * WINDOW / RATE)
                    loud, quiet = True, 0
                elif loud:
                    quiet += 1
                    loud = quiet < QUIET_WINDOWS
            with self.lock:
                self.samples.extend(samples)
                self.read_counts.append(len(self.samples))
                self.read_times.append(now)
            samples.release()
            pending = pending[whole:]
            with self.lock:
                self.recorded = now
                self.sounding = loud

    def _new_onsets(self):
        with self.lock:
            return self.onsets[self.counted:]

    def wait_for(self, count, what):
        """Waits for count new bursts to begin and the last to end; returns when each began."""

        def ended():
            with self.lock:
                return len(self.onsets) - self.counted >= count and not self.sounding

        wait_for(what, ended)
        onsets = self._new_onsets()[:count]
        self.counted += count
        return onsets

    def heard(self):
        """The bursts begun since the last count, once the recording has been quiet for a while."""
        asked = time.monotonic()

        def settled():
            with self.lock:
                latest = max([asked, *self.onsets[self.counted:]])
                return self.recorded - latest >= SETTLE

        wait_for("the recording to settle", settled)
        onsets = self._new_onsets()
        self.counted += len(onsets)
        return len(onsets)

    def span(self, start, end):
        """The samples recorded between two times of time.monotonic(), as far as
        they have been recorded."""
        with self.lock:
            if not self.read_times:
                return array.array("h")
            # Dated by the read that brought the sample in, at most a few milliseconds late.
            read = min(bisect.bisect_left(self.read_times, start), len(self.read_times) - 1)
            first = self.read_counts[read] - round((self.read_times[read] - start) * RATE)
            last = first + round((end - start) * RATE)
            return self.samples[max(first, 0):max(min(last, len(self.samples)), 0)]

    def close(self):
        end(self.processes)
        self.processes = []
        os.environ.pop("PULSE_SERVER", None)
