"""Zuli's little voice: hummed and sung vowels, a giggle, a sniff and a sigh, under the names that her clips ask for."""

import numpy as np
from scipy import signal

from art.bake import job
from art.kit.sound import RATE, bell, curve, mix, noise, phase, reverb, sequence, swell, write_effects

# The two lowest resonances of each vowel, in hertz, raised a little for a child.
VOWELS = {"a": (900, 1400), "o": (560, 980), "u": (400, 900), "e": (520, 2200), "i": (380, 2700), "m": (300, 1300)}
HARMONICS = 14
VIBRATO_HERTZ = 5.5
VIBRATO_DEPTH = 0.012


def _source(seconds, *pitches):
    """A bright, gently wavering buzz that glides through the pitches, as a singing throat makes."""
    frequencies = curve(seconds, *pitches)
    wobble = 1 + VIBRATO_DEPTH * np.sin(2 * np.pi * VIBRATO_HERTZ * np.arange(len(frequencies)) / RATE)
    angle = phase(frequencies * wobble)
    return sum(np.sin(angle * overtone) / overtone for overtone in range(1, HARMONICS + 1))


def _shaped(samples, vowel):
    first, second = VOWELS[vowel]
    shaped = 0
    for centre, level in ((first, 1.0), (second, 0.5)):
        band = signal.butter(2, (centre * 0.75, centre * 1.3), "bandpass", fs=RATE, output="sos")
        shaped = shaped + level * signal.sosfilt(band, samples)
    return shaped


def sing(vowel, seconds, *pitches, peak=0.4):
    """One sung syllable."""
    return _shaped(_source(seconds, *pitches), vowel) * swell(seconds, peak)


def _breath(seconds, low=900, high=6000):
    return noise(seconds, low, high) * swell(seconds, 0.3)


def happy_hum():
    """"Mm-hm!", pleased, rising at its end."""
    return reverb(mix((0, sing("m", 0.22, 330, 350)), (0.26, sing("m", 0.3, 360, 470, 440))), wet=0.2)


def la_la():
    """A little tune, "la-la-laa", to a twirl."""
    notes = [sing("a", 0.16, 440), sing("a", 0.16, 523), sing("a", 0.38, 587, 659, 640)]
    return reverb(sequence(0.18, notes), wet=0.25)


def wow():
    """"Ooh!" in wonder, with a sparkle."""
    return reverb(mix((0, sing("u", 0.55, 380, 560, 470, peak=0.35)), (0.2, 0.15 * bell("E7", 0.5))), wet=0.3)


def giggle():
    """Five quick breathy "hee"s, falling."""
    hees = [0.6 * sing("i", 0.09, pitch) + 0.15 * _breath(0.09, 2000, 7000) for pitch in (620, 590, 560, 530, 500)]
    return reverb(sequence(0.11, hees), wet=0.15)


def yay():
    """"Ya-ay!", a happy cheer."""
    return reverb(mix((0, sing("a", 0.14, 420, 470)), (0.16, sing("e", 0.45, 520, 700, 620))), wet=0.25)


def sniff():
    """Two short sniffs and a delighted "mmm" at a lovely smell."""
    sniffs = sequence(0.16, [_breath(0.1, 1500, 8000), _breath(0.12, 1500, 8000)])
    return mix((0, 0.8 * sniffs), (0.36, sing("m", 0.5, 390, 440, 400)))


def ouch():
    """A small "ow!" that is not much hurt."""
    return reverb(mix((0, sing("o", 0.12, 520, 640)), (0.1, sing("u", 0.22, 640, 470))), wet=0.15)


def sigh():
    """A contented "aah", falling, with breath."""
    return reverb(mix((0, 0.25 * _breath(0.65, 600, 4000)), (0.05, sing("a", 0.6, 470, 400, 340, peak=0.3))), wet=0.3)


SOUNDS = {
    "3.1": (happy_hum, 0.5),
    "3.2": (la_la, 0.5),
    "3.3": (wow, 0.5),
    "3.4": (giggle, 0.45),
    "3.5": (yay, 0.5),
    "3.6": (sniff, 0.45),
    "3.7": (ouch, 0.5),
    "3.8": (sigh, 0.45),
}


@job(area="dress")
def voice(out):
    write_effects(out, SOUNDS)
