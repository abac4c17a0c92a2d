"""The sound of a happy crowd."""

import numpy as np
from scipy import signal

from art.kit.sound import RATE, curve, mix, noise, normalized, phase, pluck, reverb, swell

CLAPS_PER_SECOND = 70
VOICES = 14
VOWEL_BANDS = ((650, 1000), (1700, 2500))


def _clapping(seconds):
    claps = [noise(0.05, low, 3 * low) * pluck(0.05, attack=0.001) for low in np.linspace(700, 1900, 10)]
    starts = np.random.uniform(0, seconds, round(seconds * CLAPS_PER_SECOND))
    return mix(*((start, claps[index % len(claps)] * np.random.uniform(0.3, 1)) for index, start in enumerate(starts)))


def _hooray():
    seconds, pitch = np.random.uniform(0.8, 1.5), np.random.uniform(300, 520)
    glide = curve(seconds, *pitch * np.array([0.8, 1.15, 1.25, 1.2, 1.1, 0.85]))
    buzz = signal.sawtooth(phase(glide * (1 + 0.03 * noise(seconds, 20, 40)))) + noise(seconds)
    vowel = sum(signal.sosfilt(signal.butter(2, band, "bandpass", fs=RATE, output="sos"), buzz) for band in VOWEL_BANDS)
    return vowel * swell(seconds, 0.25)


def applause(seconds):
    voices = mix(*((np.random.uniform(0, seconds / 2), _hooray()) for _ in range(VOICES)))
    crowd = reverb(mix((0, normalized(_clapping(seconds))), (0, normalized(voices, 0.3))), wet=0.5)
    return crowd * np.interp(np.linspace(0, 1, len(crowd)), (0, 0.06, 0.55, 1), (0, 1, 1, 0))
