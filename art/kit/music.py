"""Plays ABC notation with the General MIDI sound font, and evens out loudness."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

from art.kit.sound import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC_LOUDNESS = -20.0  # LUFS: low enough for effects and voices to stand out.
PEAK_CEILING = 0.85
_SYNTH_SETTINGS = ("synth.dynamic-sample-loading=1", "synth.reverb.room-size=0.6", "synth.reverb.level=0.7")
# The K-weighting of ITU-R BS.1770 at 44.1 kHz: a high shelf, then a high pass.
_K_WEIGHTING = (
    (1.53084123, -2.65097999, 1.16907908, 1, -1.66365511, 0.71259543),
    (1, -2, 1, 1, -1.98916967, 0.98919904),
)
_LIMITER_SAMPLES = RATE // 50


def render_abc(abc):
    """The tune as stereo samples, with the ring of its last notes. Faulty notation is an error."""
    with tempfile.TemporaryDirectory() as folder:
        source, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        source.write_text(abc)
        report = subprocess.run(["abc2midi", source, "-o", midi], capture_output=True, text=True, check=True).stdout
        if "Error" in report or "Warning" in report:
            raise ValueError(report)
        settings = [argument for setting in _SYNTH_SETTINGS for argument in ("-o", setting)]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, midi], capture_output=True, check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def loudness(samples):
    """The loudness of a stereo sound in LUFS. There is no gate, so it suits sounds without pauses."""
    weighted = signal.sosfilt(_K_WEIGHTING, samples, axis=0)
    return -0.691 + 10 * np.log10(np.mean(weighted**2, axis=0).sum())


def levelled(samples, target=MUSIC_LOUDNESS):
    """Brings a stereo sound to the target loudness, ducking any peak that would pass the ceiling."""
    samples = samples * 10 ** ((target - loudness(samples)) / 20)
    room = PEAK_CEILING / np.maximum(np.abs(samples).max(axis=1), PEAK_CEILING)
    held = ndimage.minimum_filter1d(room, 2 * _LIMITER_SAMPLES, mode="wrap")
    return samples * ndimage.uniform_filter1d(held, _LIMITER_SAMPLES, mode="wrap")[:, None]
