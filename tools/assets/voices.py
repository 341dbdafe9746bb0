"""Speaks texts with espeak-ng and packs them with Opus, once for each voice and text."""

import subprocess
from functools import partial
from pathlib import Path

from . import cache
from .problems import BuildError, Problem
from .sound import pcm
from .texts import Table, language_of

# A voice has its language's code, unless the locale or the language is listed here.
_VOICES = {"pt": "pt-br", "pt-PT": "pt"}

_WORDS_PER_MINUTE = 160
_KILOBITS_PER_SECOND = 18


def build(
        spoken_keys: dict[str, str], tables: dict[str, Table], texts: Path, cache_folder: Path,
        problems: list[Problem]) -> dict[str, Path]:
    """Gives the file of each clip in each locale, under its resource path."""
    version = cache.source_fingerprint(Path(__file__), Path(pcm.__file__))
    recipes = {}
    clips = {}
    for locale, table in tables.items():
        language = language_of(locale)
        voice = _VOICES.get(locale) or _VOICES.get(language, language)
        for clip, key in spoken_keys.items():
            file = cache_folder / f"{cache.fingerprint(version, voice, table[key])}.opus"
            recipes[file] = partial(_speak, voice, table[key])
            clips[locale, clip] = file
    cache.make_missing(recipes)

    resources = {}
    for (locale, clip), file in clips.items():
        if file.exists():
            resources[f"localization/{locale}/sounds/{clip}.opus"] = file
        else:
            complaint = f'has nothing to pronounce, so the clip "{clip}" does not exist'
            problems.append(Problem(texts / locale, spoken_keys[clip], complaint))
    return resources


def _speak(voice: str, text: str) -> bytes:
    """An Opus file, or nothing when the voice stays silent."""
    # The text goes through standard input, where it cannot be taken for an option.
    speech = _run(
        ["espeak-ng", "-v", voice, "-s", str(_WORDS_PER_MINUTE), "-b", "1", "--stdin", "--stdout"],
        text.encode())
    samples, rate = pcm.from_wav(speech)
    samples = pcm.trimmed(samples, rate)
    if not samples:
        return b""
    return _run(
        ["opusenc", "--quiet", "--bitrate", str(_KILOBITS_PER_SECOND), "--framesize", "60",
         "--padding", "0", "--serial", "1", "-", "-"],
        pcm.to_wav(pcm.levelled(samples, rate), rate))


def _run(command: list[str], standard_input: bytes) -> bytes:
    try:
        result = subprocess.run(command, input=standard_input, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise BuildError(f"{command[0]} is missing: install espeak-ng and opus-tools") from error
    if result.returncode != 0:
        raise BuildError(f"{' '.join(command)}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
