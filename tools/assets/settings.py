"""The settings assets and the built-in configuration, with one build's overrides laid over them."""

from pathlib import Path
from typing import Any

from .files import read_json, read_object
from .problems import BuildError


def load(assets: Path, overrides: Path | None, build_number: int | None) -> dict[str, Any]:
    """Gives each document under its resource path."""
    documents = {path.name: read_object(path) for path in sorted(assets.glob("settings/*.json"))}
    for path in sorted(assets.glob("content/*.json")):
        if path.name != "catalog.json":
            documents[f"content/{path.name}"] = read_json(path)

    if build_number is not None:
        documents["BuildInfo.json"].update(
            BuildNumberAndroid=str(build_number), BuildNumberIOS=str(build_number))
    if overrides:
        _override({Path(path).stem: document for path, document in documents.items()}, overrides)
    return documents


def _override(assets: dict[str, Any], file: Path) -> None:
    for name, changes in read_object(file).items():
        if name not in assets:
            raise BuildError(f'{file}: "{name}" is not one of the assets {", ".join(assets)}')
        if not isinstance(changes, dict):
            raise BuildError(f'{file}: "{name}" must be an object of fields')
        fields = _fields_of(assets[name])
        for field, value in changes.items():
            if field not in fields:
                raise BuildError(f'{file}: "{name}.{field}" is not one of {", ".join(fields)}')
            if type(value) is not type(fields[field]):
                expected = type(fields[field]).__name__
                raise BuildError(f'{file}: "{name}.{field}" must be of type {expected}')
            fields[field] = value


def _fields_of(document: Any) -> dict[str, Any]:
    # The app configuration is wrapped as the server sends it: [{"id": 1, "data": {fields}}].
    return document[0]["data"] if isinstance(document, list) else document
