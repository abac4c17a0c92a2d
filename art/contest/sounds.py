"""The contest's sound effects, under the names that the scene asks for."""

import numpy as np

from art.bake import job
from art.kit.sound import bell, curve, mix, phase, pitch, pluck, reverb, sequence, tone, write_effects
from art.stage.applause import applause

COUNT_UP_SECONDS = 1.03


def _chime(step, notes, seconds=0.7):
    return sequence(step, [bell(note, seconds) for note in notes.split()])


def _horn(note, seconds):
    angle = phase(curve(seconds, pitch(note), pitch(note)))
    brass = sum(np.sin(angle * overtone) / overtone**1.4 for overtone in range(1, 7))
    return brass * pluck(seconds, attack=0.02) ** 0.4


def _chord(notes, seconds):
    return sum(_horn(note, seconds) for note in notes.split()) / 2


def ready_go():
    """Three counts while "Ready" shows, and a bright chord as "Go" does."""
    counts = sequence(0.667, [_horn("G4", 0.3)] * 3)
    return reverb(mix((0, counts), (2, _chord("C5 E5 G5", 0.9)), (2, _chime(0.05, "C6 E6 G6 C7"))))


def tap_succeed():
    return _chime(0.07, "E6 B6", 0.4)


def rank_appear():
    return mix((0, tone(0.12, 420, 980) * pluck(0.12)), (0.05, 0.5 * bell("C6", 0.25)))


def star_appear():
    return reverb(_chime(0.045, "G5 C6 E6 G6 C7"))


def failed():
    """A sigh that ends on a hopeful note."""
    return reverb(mix((0, _chime(0.3, "G5 E5 D5")), (1, _chime(0.06, "C5 E5 A5", 1.2))))


def win():
    call = sequence(0.14, [_horn(note, 0.17) for note in ("G4", "C5", "E5")])
    answer = [(0.42, _chord("C5 G5", 0.3)), (0.7, _horn("E5", 0.16)), (0.84, _chord("C4 E5 G5 C6", 1.3))]
    return reverb(mix((0, call), *answer, (0.84, 0.6 * _chime(0.07, "C6 E6 G6 C7 E7"))))


def win_cheer():
    return applause(3.6)


def score_adding():
    pitches = np.geomspace(800, 1800, 18)
    return sequence(COUNT_UP_SECONDS / len(pitches), [tone(0.06, hertz, hertz) * pluck(0.06) for hertz in pitches])


def score_end():
    return reverb(_chime(0.02, "C6 G6 C7"))


def countdown():
    """One tick for each of the last four seconds."""
    return sequence(1, [bell(note, 0.3) for note in ("A5", "A5", "A5", "E6")])


def tap_reduce():
    return sequence(0.13, [_horn("Eb4", 0.14), _horn("Bb3", 0.26)])


# Each sound and its peak level.
SOUNDS = {
    "1.5": (ready_go, 0.55),
    "1.6": (tap_succeed, 0.45),
    "1.7": (rank_appear, 0.45),
    "1.8": (star_appear, 0.5),
    "1.9": (failed, 0.45),
    "1.10": (win, 0.6),
    "1.11": (win_cheer, 0.6),
    "1.12": (score_adding, 0.3),
    "1.13": (score_end, 0.5),
    "1.14": (countdown, 0.5),
    "1.15": (tap_reduce, 0.35),
}


@job(area="show")
def effects(out):
    write_effects(out, SOUNDS)
