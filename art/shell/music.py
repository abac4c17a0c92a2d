"""The seven tunes of the game, each a loop of its own at the same loudness.

A tune is a hand-written melody over a chord for each bar; its harmony, bass and drums are played from the chords in
the tune's own style, so that a new tune is one entry in the table.
"""

from dataclasses import dataclass

from art.bake import job
from art.kit.music import levelled, render_abc
from art.kit.sound import looped, semitone, write_ogg

BEATS_PER_BAR = 4
UNITS_PER_BAR = 8  # eighth notes
_SHARP_NAMES = ("=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B")
_FLAT_NAMES = ("=C", "_D", "=D", "_E", "=E", "=F", "_G", "=G", "_A", "=A", "_B", "=B")
_FLAT_KEYS = {"F", "Bb", "Eb", "Ab", "Dm", "Gm", "Cm"}

# The drum kit's notes on the drum channel.
KICK, SNARE, STICK, HAT, OPEN_HAT, RIDE, TAMBOURINE, SHAKER = "=C,,", "=D,,", "^C,,", "^F,,", "^A,,", "_E,", "^F,", "^A"

# Harmony: a bar of eighths from the chord `c` (all its notes at once) and its single notes r, t, f, o.
HARMONY = {
    "pad": "{c}8",
    "pulse": "z{c}z{c}z{c}z{c}",
    "arp": "{r}{t}{f}{o}{f}{t}{r}{t}",
    "swing": "z2{c}3z{c}2",
    "march": "{c}2{c}2{c}2{c}2",
    "stabs": "{c}2z{c}z2{c}2",
}
# Bass: the chord's root r, its octave o, third t, fifth f and sixth s, low down.
BASS = {
    "whole": "{r}8",
    "halves": "{r}4{f}4",
    "quarters": "{r}2{f}2{r}2{f}2",
    "octaves": "{r}{o}{r}{o}{r}{o}{r}{o}",
    "walk": "{r}2{t}2{f}2{s}2",
    "eighths": "{r}{r}{r}{r}{f}{f}{r}{r}",
}
DRUMS = {
    "disco": f"[{KICK}{HAT}]{OPEN_HAT}[{KICK}{SNARE}{HAT}]{OPEN_HAT}[{KICK}{HAT}]{OPEN_HAT}[{KICK}{SNARE}{HAT}]{OPEN_HAT}",
    "light": f"[{KICK}{SHAKER}]{SHAKER}[{STICK}{SHAKER}]{SHAKER}[{KICK}{SHAKER}]{SHAKER}[{STICK}{SHAKER}][{KICK}{SHAKER}]",
    "shaker": f"[{KICK}{SHAKER}]{SHAKER}{SHAKER}{SHAKER}{SHAKER}{SHAKER}{SHAKER}{SHAKER}",
    "pop": f"[{KICK}{HAT}]{HAT}[{SNARE}{HAT}]{HAT}[{KICK}{HAT}][{KICK}{HAT}][{SNARE}{HAT}]{HAT}",
    "lounge": f"[{KICK}{RIDE}]2[{STICK}{RIDE}]{RIDE}z[{KICK}{RIDE}][{STICK}{RIDE}]2",
    "march": f"[{KICK}{SNARE}]2{SNARE}{SNARE}[{SNARE}{TAMBOURINE}]2{SNARE}{SNARE}",
    "drive": f"[{KICK}{HAT}]{OPEN_HAT}[{SNARE}{HAT}]{HAT}[{KICK}{HAT}][{KICK}{OPEN_HAT}][{SNARE}{HAT}]{TAMBOURINE}",
}


@dataclass(frozen=True)
class Tune:
    title: str
    key: str
    tempo: int  # quarter notes a minute
    melody: tuple  # one bar of eighths each, in the key's signature
    chords: tuple  # one chord a bar, such as "F#m" or "Bb"
    melody_program: int  # General MIDI instruments
    harmony_program: int
    bass_program: int
    harmony: str
    bass: str
    drums: str
    melody_volume: int = 100
    harmony_volume: int = 70
    bass_volume: int = 85
    drums_volume: int = 60

    @property
    def seconds(self):
        return len(self.melody) * BEATS_PER_BAR * 60 / self.tempo


def _note(midi, flats):
    names = _FLAT_NAMES if flats else _SHARP_NAMES
    octave = midi // 12 - 1
    name = names[midi % 12]
    letter = name[1] if octave <= 4 else name[1].lower()
    marks = "," * max(0, 4 - octave) + "'" * max(0, octave - 5)
    return name[0] + letter + marks


def _chord_notes(chord):
    """The chord's root above G3, and its third and fifth."""
    minor = chord.endswith("m")
    root = semitone(chord[:-1] if minor else chord)
    low = 48 + root + (12 if 48 + root < 55 else 0)
    return low, low + (3 if minor else 4), low + 7


def _fill(pattern, notes):
    return pattern.format(**notes)


def _harmony_bar(tune, chord, flats):
    root, third, fifth = _chord_notes(chord)
    name = lambda midi: _note(midi, flats)  # noqa: E731
    chord_text = f"[{name(root)}{name(third)}{name(fifth)}]"
    notes = dict(c=chord_text, r=name(root), t=name(third), f=name(fifth), o=name(root + 12))
    return _fill(HARMONY[tune.harmony], notes)


def _bass_bar(tune, chord, flats):
    root, third, fifth = (midi - 24 for midi in _chord_notes(chord))
    if root > 42:
        root, third, fifth = root - 12, third - 12, fifth - 12
    name = lambda midi: _note(midi, flats)  # noqa: E731
    notes = dict(r=name(root), o=name(root + 12), t=name(third), f=name(fifth), s=name(root + 9))
    return _fill(BASS[tune.bass], notes)


def _voice(number, program, volume, pan, bars):
    header = [f"V:{number}", f"%%MIDI program {program}", f"%%MIDI control 7 {volume}", f"%%MIDI control 10 {pan}"]
    return "\n".join(header + ["|".join(bars) + "|]"])


def abc(tune):
    """The tune in ABC notation, one lap of it."""
    flats = tune.key in _FLAT_KEYS
    harmony = [_harmony_bar(tune, chord, flats) for chord in tune.chords]
    bass = [_bass_bar(tune, chord, flats) for chord in tune.chords]
    drums = [DRUMS[tune.drums]] * len(tune.chords)
    head = f"X:1\nT:{tune.title}\nM:4/4\nL:1/8\nQ:1/4={tune.tempo}\nK:{tune.key}\n"
    voices = [
        _voice(1, tune.melody_program, tune.melody_volume, 70, tune.melody),
        _voice(2, tune.harmony_program, tune.harmony_volume, 44, harmony),
        _voice(3, tune.bass_program, tune.bass_volume, 64, bass),
        _voice(4, 0, tune.drums_volume, 58, drums).replace("%%MIDI program 0", "%%MIDI channel 10"),
    ]
    return head + "\n".join(voices) + "\n"


# fmt: off
TUNES = {
    "main_and_mini_game_music_the-frisky-disco": Tune(
        "The Frisky Disco", "C", 120,
        ("e2g2e2c2", "e2dcA4", "f2a2f2c2", "d2edB4", "e2g2c'2g2", "a2g2e4", "f2e2d2c2", "B2c2d4",
         "c2f2a2f2", "d2g2b2g2", "e2g2b2g2", "a3ge4", "f2a2d'2a2", "g2f2e2d2", "c2e2g2c'2", "b2g2d2B2"),
        ("C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "Dm", "G", "C", "G"),
        62, 4, 38, "pulse", "octaves", "disco"),
    "map_and_home_music_weekend-foray": Tune(
        "Weekend Foray", "G", 112,
        ("B2d2g2d2", "A2d2f2d2", "e2g2B2e2", "c2e2g4", "B2d2g2b2", "a2f2d4", "e2c2G2c2", "d4A4",
         "B2e2g2e2", "c2e2g2e2", "d2B2G2B2", "A2d2f2a2", "g2e2c2e2", "f2d2A2d2", "g2d2B2G2", "A2B2c2A2"),
        ("G", "D", "Em", "C", "G", "D", "C", "D", "Em", "C", "G", "D", "C", "D", "G", "D"),
        12, 25, 33, "arp", "quarters", "light"),
    "spa_music_the-bright-side": Tune(
        "The Bright Side", "F", 84,
        ("A4c4", "G4E4", "F2A2d4", "d2c2B4", "A4c2f2", "e4g4", "f2d2B2d2", "c6z2",
         "d2f2a4", "g2f2d4", "c2A2F4", "G4E4"),
        ("F", "C", "Dm", "Bb", "F", "C", "Bb", "C", "Dm", "Bb", "F", "C"),
        73, 46, 32, "arp", "halves", "shaker", harmony_volume=80, drums_volume=40),
    "dressup_makeup_and_store_music_fresh-air": Tune(
        "Fresh Air", "D", 118,
        ("f2a2f2d2", "e2a2c2e2", "d2f2b2f2", "g2d2B4", "a2f2d'2a2", "c'2a2e4", "d2B2G2B2", "A2c2e4",
         "f2d2B2d2", "g2b2d'2b2", "a2f2d2f2", "e3fe2c2", "B2d2g2b2", "a2c'2e'2c'2", "d'2a2f2d2", "e2c2A2c2"),
        ("D", "A", "Bm", "G", "D", "A", "G", "A", "Bm", "G", "D", "A", "G", "A", "D", "A"),
        0, 48, 33, "stabs", "eighths", "pop", harmony_volume=60),
    "cinema_and_photo_studio_music_the-sultry-lounge": Tune(
        "The Sultry Lounge", "Bb", 92,
        ("d3cB2F2", "G3AB2d2", "c3de2g2", "f4z2c2", "d3fb2a2", "g3fd2B2", "e3dc2G2", "A4F4",
         "G3Ac2e2", "f3ec2A2", "B3cd2f2", "c4A2F2"),
        ("Bb", "Gm", "Cm", "F", "Bb", "Gm", "Eb", "F", "Cm", "F", "Bb", "F"),
        11, 4, 32, "swing", "walk", "lounge"),
    "Award_Bg_1": Tune(
        "The Grand Parade", "C", 116,
        ("G2c2e2g2", "a4f4", "g2f2e2d2", "e4c4", "c2e2a2c'2", "a2f2c2f2", "g3ag2f2", "d4G4",
         "A2c2f2a2", "g2b2d'2b2", "g2e2B2e2", "c'4a4", "a2g2f2a2", "g2f2d2B2", "c2e2g2c'2", "d'2b2g2d2"),
        ("C", "F", "G", "C", "Am", "F", "G", "G", "F", "G", "Em", "Am", "F", "G", "C", "G"),
        56, 48, 58, "march", "quarters", "march", melody_volume=90),
    "Award_Bg_2": Tune(
        "Quick Feet", "A", 140,
        ("c2e2a2e2", "B2e2g2e2", "c2f2a2f2", "d2f2a2d'2", "c'2a2e2a2", "b2g2e2g2", "f2d2A2d2", "e2g2b4",
         "a2f2c2f2", "d2f2a2f2", "e2a2c'2a2", "b3ag2e2", "f2a2d'2a2", "g2b2e'2b2", "a2e2c2e2", "g2e2B2e2",
         "a2c'2e'2c'2", "b2g2e2B2"),
        ("A", "E", "F#m", "D", "A", "E", "D", "E", "F#m", "D", "A", "E", "D", "E", "A", "E", "A", "E"),
        80, 88, 38, "pulse", "octaves", "drive", melody_volume=80),
}
# fmt: on


def render(tune):
    """One lap, with the ring of its last notes laid over its start, at the game's loudness."""
    return levelled(looped(render_abc(abc(tune)), tune.seconds))


@job(area="shell", each=list(TUNES))
def tune(out, name):
    write_ogg(out / f"{name}.ogg", render(TUNES[name]))
