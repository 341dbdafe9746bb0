"""Mixes each score down to a WAV file."""

from functools import partial
from pathlib import Path

from .. import cache
from . import pcm
from .clips import CLIPS, Score
from .instruments import RATE


def build(cache_folder: Path) -> dict[str, Path]:
    """Gives the file of each effect under its resource path."""
    version = cache.source_fingerprint(*sorted(Path(__file__).parent.glob("*.py")))
    clips = {name: cache_folder / version / f"{name}.wav" for name in CLIPS}
    cache.make_missing({file: partial(_render, name) for name, file in clips.items()})
    return {f"sounds/{name}.wav": file for name, file in clips.items()}


def _render(name: str) -> bytes:
    return pcm.to_wav(pcm.levelled(_mix(CLIPS[name]()), RATE), RATE)


def _mix(score: Score) -> pcm.Samples:
    mix: pcm.Samples = []
    for start, samples, level in score:
        offset = round(start * RATE)
        mix += [0.0] * (offset + len(samples) - len(mix))
        for index, sample in enumerate(samples, start=offset):
            mix[index] += level * sample
    return mix
