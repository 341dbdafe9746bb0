"""The two ways in which assets can be wrong."""

from pathlib import Path
from typing import NamedTuple


class BuildError(Exception):
    """Stops the build. Each argument is one line for the person who has to mend it."""


class Problem(NamedTuple):
    """Unfinished content, which a lenient build works around and any other build refuses."""

    file: Path
    key: str
    complaint: str

    def __str__(self) -> str:
        return f'{self.file}: "{self.key}" {self.complaint}'
