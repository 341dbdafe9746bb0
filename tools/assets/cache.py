"""Keeps files that are slow to make, each under a hash of everything that went into it.

A name stands for one content and files appear whole, so builds can share a cache without locks.
"""

import hashlib
from collections.abc import Callable
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import files

Recipe = Callable[[], bytes]


def fingerprint(*ingredients: str) -> str:
    return hashlib.sha256("\0".join(ingredients).encode()).hexdigest()[:24]


def source_fingerprint(*sources: Path) -> str:
    """Changes whenever the code that makes a file does."""
    return fingerprint(*(source.read_text(encoding="utf-8") for source in sources))


def make_missing(recipes: dict[Path, Recipe]) -> None:
    """Makes, on all cores, those of the files that do not exist yet."""
    missing = {path: recipe for path, recipe in recipes.items() if not path.exists()}
    if missing:
        with ProcessPoolExecutor() as pool:
            list(pool.map(_make, missing.keys(), missing.values()))


def _make(path: Path, recipe: Recipe) -> None:
    # Another build may have got here first. An empty result is not kept, so it is tried again.
    if not path.exists() and (content := recipe()):
        files.write(path, content)
