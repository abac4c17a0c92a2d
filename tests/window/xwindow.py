"""The real game in a window of its own X server, driven by the server's mouse and keys.

Each step acts, then waits for what the game logs or shows; an action that came too early is repeated.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab, ImageStat

WIDTH, HEIGHT = 1366, 768
# A fault is a mistake in the game's own code or content; the log marks it with the letter C. The rest are what the
# sanitizers and the C++ runtime print when a program breaks.
FAULT = re.compile(
    r"^\d\d:\d\d:\d\d\.\d{3} C |ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|terminate called",
    re.M,
)


class Failure(Exception):
    pass


class Window:
    """One run of a program under a new X server of `WIDTH` x `HEIGHT`, in a fresh home."""

    def __init__(self, command, cwd=None, shots=None):
        self.folder = Path(tempfile.mkdtemp(prefix="glimmora-window-"))
        self.shots = Path(shots) if shots else None
        self.log_path = self.folder / "game.log"
        self.display = self._start_server()
        home = self.folder / "home"
        home.mkdir()
        environment = {
            key: value for key, value in os.environ.items() if not key.startswith(("XDG_", "WAYLAND", "DISPLAY"))
        }
        environment.update(HOME=str(home), DISPLAY=self.display)
        self.log_file = open(self.log_path, "w")
        self.game = subprocess.Popen(
            command, cwd=cwd or self.folder, env=environment, stdin=subprocess.DEVNULL, stdout=self.log_file,
            stderr=subprocess.STDOUT
        )
        self.mark = 0

    def _start_server(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=open(self.folder / "xvfb.log", "w"),
        )
        os.close(write)
        with os.fdopen(read) as answer:
            number = answer.readline().strip()
        if not number:
            raise Failure("the X server did not start")
        return f":{number}"

    # What the game said.

    def log(self):
        return self.log_path.read_text(errors="replace")

    def logged_since_mark(self, text):
        return text in self.log()[self.mark:]

    def set_mark(self):
        """Later waits look only at lines logged from now on."""
        self.mark = len(self.log())

    def running(self):
        return self.game.poll() is None

    def wait_for(self, what, done, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if done():
                return
            if not self.running():
                raise Failure(f"the game ended with {self.game.returncode} while waiting for {what}")
            time.sleep(0.1)
        raise Failure(f"{what} did not come within {seconds} seconds")

    def wait_log(self, text, seconds=60):
        self.wait_for(f'a line with "{text}"', lambda: self.logged_since_mark(text), seconds)

    def wait_playing(self, scene, seconds=60):
        """Until the scene that was created last, which must be `scene`, has started to play. Only the places that
        count the player's time there, such as the boutique, log when they start: the beginning of that time."""
        created = "create new scene :"

        def playing():
            log = self.log()
            last = log.rfind(created)
            if last < 0 or not log[last + len(created):].startswith(scene + "\n"):
                return False
            return "ActivitiesTimeCount" in log[last:]

        self.wait_for(f"the scene {scene} playing", playing, seconds)

    # What it shows.

    def screen(self):
        return ImageGrab.grab(xdisplay=self.display)

    def wait_screen(self, what, test, seconds=60):
        self.wait_for(what, lambda: test(self.screen()), seconds)

    def shot(self, name):
        if self.shots:
            self.shots.mkdir(parents=True, exist_ok=True)
            self.screen().save(self.shots / name)

    # Acting: the X server's own pointer and keyboard.

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env={**os.environ, "DISPLAY": self.display}, check=True)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def key(self, name):
        self.xdotool("key", name)

    def until(self, act, what, done, tries=8, every=6):
        """Acts, and again while `done` does not hold after `every` seconds; a scene ignores touches and keys until
        it plays."""
        self.set_mark()
        for _ in range(tries):
            act()
            try:
                self.wait_for(what, done, every)
                return
            except Failure:
                if not self.running():
                    raise
        raise Failure(f"{what} did not come after {tries} tries")

    def until_screen(self, act, what, test, **options):
        self.until(act, what, lambda: test(self.screen()), **options)

    def until_logged(self, act, text, **options):
        self.until(act, f'a line with "{text}"', lambda: self.logged_since_mark(text), **options)

    # Ending.

    def wait_exit(self, seconds=60):
        try:
            return self.game.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game did not end within {seconds} seconds") from None

    def close(self):
        if self.running():
            self.game.kill()
            self.game.wait()
        self.log_file.close()
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def check_clean_end(self, code):
        if code != 0:
            raise Failure(f"the game ended with {code}")
        faults = FAULT.findall(self.log())
        if faults:
            raise Failure(f"the log has {len(faults)} faults, the first: {faults[0]}")


def not_blank(picture):
    """More than one colour fills the screen: neither the start's white nor a black window."""
    return max(ImageStat.Stat(picture.convert("L")).stddev) > 20


def play_title_to_quit(window, inside=None):
    """From the start to the title; `inside(window)` then plays from the title and comes back to it; the quit prompt,
    and its yes."""
    window.wait_log("create new scene :Main", seconds=120)
    window.wait_screen("the title", not_blank)
    window.shot("title.png")
    if inside:
        inside(window)
    window.until_logged(lambda: window.key("Escape"), "AlertViewShow")
    window.shot("quit_prompt.png")
    window.until(
        lambda: window.click(536, 455), "the game's end", lambda: not window.running(), tries=3, every=10
    )
    if "AlertViewButtonClicked: Yes" not in window.log():
        raise Failure("the game ended without the prompt's yes")
    return window.wait_exit()


def play(command, inside=None, cwd=None, shots=None):
    """Plays from the start to the title, `inside`, and the quit; exits 1, with the game's last words, unless the
    game ended cleanly. Answers the whole log."""
    window = Window(command, cwd=cwd, shots=shots)
    try:
        window.check_clean_end(play_title_to_quit(window, inside))
        return window.log()
    except Failure as failure:
        print(window.log()[-6000:], file=sys.stderr)
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
    finally:
        window.close()
