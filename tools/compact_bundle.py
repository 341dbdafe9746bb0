#!/usr/bin/env python3
"""Makes the files of a resource bundle that have the same bytes share one copy, in place."""

import sys
from pathlib import Path

from assets.bundle import share_identical_files
from assets.problems import BuildError


def main() -> int:
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} BUNDLE.rcc", file=sys.stderr)
        return 2
    try:
        share_identical_files(Path(sys.argv[1]))
    except BuildError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
