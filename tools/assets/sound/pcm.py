"""Mono audio as a list of samples between -1 and 1: its loudness and its WAV form."""

import io
import math
import wave
from array import array
from itertools import accumulate
from operator import sub

Samples = list[float]

# Effects and voices all reach this loudness, unless that would push a peak past the ceiling.
LOUDNESS = 10 ** (-17 / 20)
CEILING = 10 ** (-2 / 20)

_LOUDNESS_SECONDS = 0.1
_SILENCE = 10 ** (-60 / 20)
_FULL_SCALE = 32767


def loudness(samples: Samples, rate: int) -> float:
    """The RMS of the loudest moment, which lets a tap be compared with a tune."""
    window = min(round(_LOUDNESS_SECONDS * rate), len(samples))
    energy = list(accumulate((sample * sample for sample in samples), initial=0.0))
    return math.sqrt(max(map(sub, energy[window:], energy)) / window)


def levelled(samples: Samples, rate: int) -> Samples:
    gain = min(LOUDNESS / loudness(samples, rate), CEILING / max(map(abs, samples)))
    return [sample * gain for sample in samples]


def faded(samples: Samples, rate: int, fade_in: float, fade_out: float) -> Samples:
    """Starts and ends on zero, so that neither edge clicks. The fades are in seconds."""
    result = list(samples)
    for seconds, edge, step in ((fade_in, 0, 1), (fade_out, -1, -1)):
        length = min(round(seconds * rate), len(result))
        for index in range(length):
            result[edge + step * index] *= math.sin(math.pi / 2 * index / length) ** 2
    return result


def trimmed(samples: Samples, rate: int) -> Samples:
    """Without the silence at its end; empty when it is all silence."""
    end = len(samples)
    while end and abs(samples[end - 1]) < _SILENCE:
        end -= 1
    return faded(samples[:end], rate, 0.002, 0.005)


def to_wav(samples: Samples, rate: int) -> bytes:
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(rate)
        wav.writeframes(array("h", [round(sample * _FULL_SCALE) for sample in samples]).tobytes())
    return buffer.getvalue()


def from_wav(content: bytes) -> tuple[Samples, int]:
    """The samples and the rate of a 16-bit mono file."""
    with wave.open(io.BytesIO(content)) as wav:
        frames = array("h", wav.readframes(wav.getnframes()))
        return [frame / _FULL_SCALE for frame in frames], wav.getframerate()
