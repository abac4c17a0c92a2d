"""Synthesises and encodes sound. A sound is an array of samples from -1 to 1: one column, or two for stereo."""

import subprocess
from pathlib import Path

import numpy as np
from scipy import signal

RATE = 44100
OGG_QUALITY = 4
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
# A bell's partials: (multiple of the pitch, level).
_BELL = ((1, 1.0), (2, 0.28), (3.01, 0.12), (4.2, 0.06))


def semitone(name):
    """How far a note such as "F#" lies above C."""
    return _SEMITONES[name[0]] + _ACCIDENTALS[name[1:]]


def pitch(note):
    """The frequency of a note such as "F#5"."""
    return 440 * 2 ** ((semitone(note[:-1]) - 9) / 12 + int(note[-1]) - 4)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """One value a sample, passing through the given ones at even steps."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def phase(frequencies):
    """The angle of an oscillator that follows a curve of frequencies."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def tone(seconds, *frequencies):
    """A sine that glides through the frequencies."""
    return np.sin(phase(curve(seconds, *frequencies)))


def pluck(seconds, attack=0.003):
    """An envelope that rises at once and has died away by its end."""
    time = times(seconds)
    return np.minimum(time / attack, 1) * np.exp(-5 * time / seconds) * (1 - time / seconds)


def swell(seconds, peak=0.5):
    """A smooth envelope that is loudest at the share `peak` of its length."""
    return np.sin(np.interp(times(seconds) / seconds, (0, peak, 1), (0, np.pi / 2, np.pi))) ** 2


def bell(note, seconds=0.8):
    time, frequency = times(seconds), pitch(note)
    partials = (
        level * np.sin(2 * np.pi * frequency * ratio * time) * np.exp(-3 * ratio * time)
        for ratio, level in _BELL
        if ratio * frequency < RATE / 2
    )
    return sum(partials) * pluck(seconds)


def noise(seconds, low=20, high=16000):
    """Noise between two frequencies."""
    band = signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos")
    return normalized(signal.sosfilt(band, np.random.standard_normal(len(times(seconds)))), 1)


def mix(*entries):
    """Adds up mono sounds, each given as (start in seconds, sound)."""
    placed = [(round(start * RATE), samples) for start, samples in entries]
    total = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        total[start : start + len(samples)] += samples
    return total


def sequence(step, sounds):
    """The sounds, one starting every `step` seconds."""
    return mix(*((index * step, samples) for index, samples in enumerate(sounds)))


def reverb(samples, seconds=0.7, wet=0.25):
    room = noise(seconds, 300, 7000) * pluck(seconds, attack=0.02)
    return mix((0, samples), (0, wet * signal.fftconvolve(samples, room / np.linalg.norm(room))))


def looped(samples, seconds):
    """Cuts a sound to length and lets what rings on past the end sound over the start."""
    length = round(seconds * RATE)
    loop = np.zeros((length, *samples.shape[1:]))
    for start in range(0, len(samples), length):
        lap = samples[start : start + length]
        loop[: len(lap)] += lap
    return loop


def normalized(samples, peak=0.6):
    return samples * peak / np.abs(samples).max()


def write_ogg(file: Path, samples):
    if np.abs(samples).max() > 1:
        raise ValueError(f"{file.name} would clip")
    file.parent.mkdir(parents=True, exist_ok=True)
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    raw = ["--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}"]
    command = ["oggenc", "--quiet", "--serial=1", f"--quality={OGG_QUALITY}", *raw, "-o", str(file), "-"]
    subprocess.run(command, input=np.round(samples * 32767).astype("<i2").tobytes(), check=True)


def write_effects(out: Path, effects):
    """Writes a table of {resource name: (function that makes the sound, peak level)}."""
    for name, (make, peak) in effects.items():
        write_ogg(out / f"{name}.ogg", normalized(make(), peak))
