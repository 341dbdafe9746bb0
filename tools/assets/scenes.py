"""Finds the text keys that QML files spell out, so that a typo fails the build and not a screen."""

import re
from collections.abc import Iterator
from pathlib import Path

# Only a whole binding counts: in `key: "rules." + page` the literal is not a key.
_LITERAL_KEY = re.compile(r'\bkey:\s*"([^"\n]+)"(?!\s*[+.])')


def text_keys(scenes: Path) -> Iterator[tuple[Path, str]]:
    for file in sorted(scenes.rglob("*.qml")):
        for key in _LITERAL_KEY.findall(file.read_text(encoding="utf-8")):
            yield file, key
