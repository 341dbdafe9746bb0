"""A small late-night band. Each instrument gives the samples of one note, named like "F#4"."""

import math
import random
from functools import cache

from .pcm import Samples, faded

RATE = 44100

_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def frequency(note: str) -> float:
    semitones = _SEMITONES_FROM_A[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + semitones / 12)


@cache
def marimba(note: str, seconds: float = 0.4) -> Samples:
    return _struck(note, seconds, [(1, 1, 1), (3.98, 0.3, 3), (9.2, 0.05, 7)])


@cache
def woodblock(note: str, seconds: float = 0.12) -> Samples:
    return _struck(note, seconds, [(1, 1, 1), (1.58, 0.35, 1.6), (2.7, 0.15, 2.5)])


@cache
def vibes(note: str, seconds: float = 1.2) -> Samples:
    bar = _struck(note, seconds, [(1, 1, 0.7), (4, 0.18, 2), (10, 0.03, 6)])
    return [sample * (0.8 + 0.2 * math.cos(math.tau * 5.5 * time))
            for sample, time in zip(bar, _times(seconds))]


@cache
def pluck(note: str, seconds: float = 0.45) -> Samples:
    """A guitar or, low down, a double bass whose overtones carry it on a phone's speaker."""
    overtones = [(n, math.sin(0.22 * math.pi * n) / n, 0.7 + 0.3 * n) for n in range(1, 11)]
    return _struck(note, seconds, overtones)


@cache
def horn(note: str, seconds: float = 0.2) -> Samples:
    """A muted trumpet: scoops up to the pitch, opens as it swells and ends with vibrato."""
    pitch = frequency(note)
    samples = []
    phase = 0.0
    for time in _times(seconds):
        scoop = 0.02 * math.exp(-time / 0.025)
        vibrato = 0.006 * min(time / 0.5, 1) * math.sin(math.tau * 5.5 * time)
        phase += math.tau * pitch * (1 - scoop + vibrato) / RATE
        swell = (1 - math.exp(-time / 0.02)) * math.exp(-time / seconds)
        samples.append(0.6 * swell * math.sin(phase + 2.4 * swell * math.sin(phase)))
    return faded(samples, RATE, 0.01, seconds / 3)


@cache
def brush(seconds: float = 0.18) -> Samples:
    """A wire brush tapped on a snare drum."""
    hiss = _filtered_noise(seconds, 4200, 3000)
    return faded([sample * math.exp(-5 * time / seconds)
                  for sample, time in zip(hiss, _times(seconds))], RATE, 0.006, seconds / 3)


def sweep(seconds: float, from_hertz: float, to_hertz: float) -> Samples:
    """A brush drawn across the drum: swells and dies away while its colour moves."""
    return faded(_filtered_noise(seconds, from_hertz, to_hertz), RATE, seconds / 2, seconds / 2)


def _times(seconds: float) -> list[float]:
    return [index / RATE for index in range(round(seconds * RATE))]


def _struck(note: str, seconds: float, partials: list[tuple[float, float, float]]) -> Samples:
    """Sines that die away, each given as (multiple of the pitch, level, speed of decay)."""
    times = _times(seconds)
    samples = [0.0] * len(times)
    for multiple, level, decay in partials:
        turn = math.tau * frequency(note) * multiple
        damping = -5 * decay / seconds
        samples = [sample + level * math.exp(damping * time) * math.sin(turn * time)
                   for sample, time in zip(samples, times)]
    return faded(samples, RATE, 0.003, seconds / 4)


def _filtered_noise(seconds: float, from_hertz: float, to_hertz: float) -> Samples:
    """Noise through a band-pass filter whose centre glides, with the harsh top rolled off."""
    noise = random.Random(0)
    samples = []
    low = band = soft = 0.0
    for time in _times(seconds):
        centre = from_hertz * (to_hertz / from_hertz) ** (time / seconds)
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.7 * band)
        soft += tuning * (band - soft)
        samples.append(soft)
    return samples
