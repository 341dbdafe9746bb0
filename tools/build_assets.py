#!/usr/bin/env python3
"""Checks the assets, generates what follows from them and lists it all in OUT/assets.qrc."""

import argparse
import sys
from pathlib import Path

from assets.build import Options, build
from assets.problems import BuildError


def parse_options() -> Options:
    parser = argparse.ArgumentParser(description=__doc__)
    add = parser.add_argument
    add("--assets", type=Path, required=True, metavar="DIR", help="the folder of source assets")
    add("--out", type=Path, required=True, metavar="OUT", help="where generated files go")
    add("--cache", type=Path, metavar="DIR", help="where audio is kept (default: OUT/cache)")
    add("--scenes", type=Path, metavar="DIR", help="check the text keys of the QML files here")
    add("--settings", type=Path, metavar="FILE", help='overrides: {"Asset": {"field": value}}')
    add("--build-number", type=int, metavar="N", help="the number that BuildInfo reports")
    add("--lenient", action="store_true", help="only warn about unfinished texts and pictures")
    return Options(**vars(parser.parse_args()))


def main() -> int:
    try:
        tolerated = build(parse_options())
    except BuildError as error:
        for line in error.args:
            print(f"error: {line}", file=sys.stderr)
        return 1
    if tolerated:
        print(f"warning: {len(tolerated)} problem(s) in the assets, listed without --lenient; "
              f"the first is {tolerated[0]}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
