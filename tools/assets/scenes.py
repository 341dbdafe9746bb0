"""Finds the text keys and clips that QML files spell out: a typo fails the build, not a screen."""

import re
from collections.abc import Iterator
from pathlib import Path

# Only a whole binding counts: in `key: "rules." + page` the literal is not a key, nor is the key of a screen's
# entry in the registry of screens.
_LITERAL_KEY = re.compile(r'(?<!ViewControllerEntry { )\bkey:\s*"([^"\n]+)"(?!\s*[+.])')
_CLIP_PATH = re.compile(r'"(sounds/[^"/\n]+)"')


def text_keys(scenes: Path) -> Iterator[tuple[Path, str]]:
    for file in sorted(scenes.rglob("*.qml")):
        for key in _LITERAL_KEY.findall(file.read_text(encoding="utf-8")):
            yield file, key


def clip_paths(scenes: Path) -> Iterator[tuple[Path, str]]:
    """The resource paths, without an extension, of the sound effects that scenes list."""
    for file in sorted(scenes.rglob("*.qml")):
        for path in _CLIP_PATH.findall(file.read_text(encoding="utf-8")):
            yield file, path
