"""Reading and writing files so that no mistake passes silently and no reader sees half a file."""

import json
import os
from collections import Counter
from pathlib import Path
from typing import Any

from .problems import BuildError


def files_under(folder: Path) -> list[Path]:
    """Every file at any depth, in a fixed order, without the hidden ones that editors leave."""
    return sorted(path for path in folder.rglob("[!.]*") if path.is_file())


def read_json(path: Path) -> Any:
    try:
        return json.loads(path.read_bytes(), object_pairs_hook=_without_repeats)
    except OSError as error:
        raise BuildError(f"{path}: {error.strerror}") from error
    except ValueError as error:
        raise BuildError(f"{path}: {error}") from error


def read_object(path: Path) -> dict[str, Any]:
    document = read_json(path)
    if not isinstance(document, dict):
        raise BuildError(f"{path}: must hold a JSON object")
    return document


def write_json(path: Path, document: Any) -> None:
    write(path, json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode())


def write(path: Path, content: bytes) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}")
    draft.write_bytes(content)
    draft.replace(path)


def _without_repeats(pairs: list[tuple[str, Any]]) -> dict[str, Any]:
    members = dict(pairs)
    if len(members) < len(pairs):
        [(key, _)] = Counter(key for key, _ in pairs).most_common(1)
        raise ValueError(f'"{key}" is defined twice')
    return members
