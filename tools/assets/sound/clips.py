"""The score of every sound effect. All are in or around D minor, so they overlap in tune."""

from collections.abc import Callable
from typing import NamedTuple

from .instruments import brush, horn, marimba, pluck, sweep, vibes, woodblock
from .pcm import Samples

WARNING_SECONDS = 14


class Cue(NamedTuple):
    start: float
    samples: Samples
    level: float


Score = list[Cue]


def hit(samples: Samples, at: float = 0, level: float = 1) -> Score:
    return [Cue(at, samples, level)]


def play(
        instrument: Callable[[str, float], Samples], notes: str, *, ring: float, at: float = 0,
        step: float = 0, level: float = 1) -> Score:
    """Notes `step` seconds apart, so a chord by default, each ringing for `ring` seconds."""
    return [Cue(at + index * step, instrument(note, ring), level)
            for index, note in enumerate(notes.split())]


def _role_reveal() -> Score:
    """The same for spies and locals, and neither glad nor grim: the whole table hears it."""
    return (hit(sweep(0.3, 900, 4000), level=0.7)
            + play(pluck, "D3", at=0.16, ring=0.9)
            + play(vibes, "A4 D5 E5 G5", at=0.16, step=0.05, ring=1.1, level=0.5))


def _locals_win() -> Score:
    """A fanfare that breaks into the major."""
    return (play(horn, "A4 B4 D5", step=0.16, ring=0.14)
            + play(horn, "E5", at=0.56, ring=0.16)
            + play(horn, "A4 D5 F#5", at=0.8, ring=1.1, level=0.6)
            + play(pluck, "G2 A2 D3", step=0.4, ring=0.8, level=0.8)
            + play(marimba, "D5 F#5 A5 B5 D6", at=1.04, step=0.08, ring=0.6, level=0.4)
            + play(vibes, "F#4 B4 E5", at=0.8, ring=1.7, level=0.25)
            + hit(brush(), at=0.4, level=0.5)
            + hit(brush(1.0), at=0.8, level=0.6))


def _spy_wins() -> Score:
    """Tiptoes down the stairs, and winks from the door."""
    return (play(pluck, "D4 A3 Ab3 G3 F3", step=0.22, ring=0.3)
            + play(marimba, "F5 D5 B4 C#5", at=0.14, step=0.22, ring=0.2, level=0.45)
            + play(pluck, "D3", at=1.2, ring=1.2)
            + play(vibes, "F4 A4 B4 E5", at=1.2, step=0.03, ring=1.6, level=0.35)
            + play(marimba, "A5 D6", at=1.9, step=0.11, ring=0.35, level=0.5)
            + hit(sweep(0.5, 1500, 4000), at=0.85, level=0.4))


def _last_seconds() -> Score:
    """A tick each second over a climbing bass, quiet enough at first to talk over."""
    bass = "D3 F3 E3 A2 D3 F3 G3 Ab3 A3 Bb3 B3 C4 C#4".split()
    score = play(vibes, "A5 F5", step=0.14, ring=0.8, level=0.5)
    for second, note in enumerate(bass):
        level = 0.4 + 0.4 * second / len(bass)
        score += play(pluck, note, at=second, ring=0.8, level=level)
        score += play(woodblock, "A5" if second % 2 else "D6", at=second, ring=0.1, level=level)
        score += hit(brush(), at=second + 2 / 3, level=level / 2)
        if second >= len(bass) - 4:
            score += play(marimba, "A4 A4", at=second + 1 / 3, step=1 / 3, ring=0.2, level=level)
    last = WARNING_SECONDS - 1
    return (score
            + play(marimba, "A4 C#5 E5", at=last, step=1 / 6, ring=0.25, level=0.8)
            + play(horn, "F4 A4 D5", at=last + 0.5, ring=0.5, level=0.6)
            + play(pluck, "D3", at=last + 0.5, ring=0.5, level=0.8))


CLIPS: dict[str, Callable[[], Score]] = {
    "normal_button": lambda: play(marimba, "D5", ring=0.2),
    "plusminus_button": lambda: play(woodblock, "A5", ring=0.13),
    "back": lambda: play(marimba, "A4 D4", step=0.07, ring=0.22),
    "location_select": lambda: play(pluck, "A4 D5", step=0.05, ring=0.25),
    "go_inside_pack": lambda: (
        play(marimba, "D4 F4 A4 E5", step=0.055, ring=0.3)
        + hit(sweep(0.25, 800, 2500), level=0.5)),
    "popup": lambda: play(vibes, "F5 C6", step=0.07, ring=0.5),
    "whoosh": lambda: hit(sweep(0.34, 500, 2600)),
    "play_button": lambda: (
        play(pluck, "A3 C4 D4", step=0.09, ring=0.3)
        + play(horn, "F4 A4 D5", at=0.27, ring=0.32, level=0.5)
        + hit(brush(0.3), at=0.27, level=0.6)),
    "game_pause": lambda: play(vibes, "E5 C5 G4", step=0.11, ring=0.6),
    "role_reveal": _role_reveal,
    "timer_start_on_click": lambda: (
        play(woodblock, "D5 F5 A5 D6", step=0.06, ring=0.09) + hit(brush(), at=0.18, level=0.5)),
    "timer_start_on_1sec": lambda: (
        play(horn, "A4", ring=0.12)
        + play(horn, "A4 E5", at=0.15, ring=0.55, level=0.7)
        + play(pluck, "D3", at=0.15, ring=0.7)),
    "timer_every_1minute": lambda: play(vibes, "D6 A5", step=0.28, ring=1.3),
    "timer_14sec_before_end": _last_seconds,
    "win_local": _locals_win,
    "win_spy": _spy_wins,
}
