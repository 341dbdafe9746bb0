"""The whole asset build, in order: read, check, make the audio, write."""

from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path
from typing import Any

from . import catalog, database, files, resources, scenes, settings, texts, voices
from .problems import BuildError, Problem
from .sound import effects
from .sound.clips import CLIPS

# Spoken before the locations are read out. The clip and its text have the same name.
ANNOUNCEMENT = "possible_locations"


@dataclass(frozen=True)
class Options:
    assets: Path
    out: Path
    cache: Path | None = None
    scenes: Path | None = None
    settings: Path | None = None
    build_number: int | None = None
    lenient: bool = False


def build(options: Options) -> list[Problem]:
    """Writes assets.qrc and all it lists. Gives the problems that a lenient build tolerated."""
    assets = options.assets
    catalog_file = assets / "content/catalog.json"
    problems: list[Problem] = []

    documents = settings.load(assets, options.settings, options.build_number)
    records = catalog.load(catalog_file)
    ready_made = resources.ready_made(assets)
    # The game loads every table, even when an override has it offer only some of the locales.
    locales = files.read_object(assets / "settings/SupportedLocales.json")["locales"]
    tables = texts.load(assets / "texts", locales, problems)

    used_keys = [(catalog_file, key) for key in (ANNOUNCEMENT, *records.text_keys())]
    if options.scenes:
        used_keys += scenes.text_keys(options.scenes)
    _require_texts(used_keys, tables, problems)
    _require_pictures(catalog_file, records.pictures(), ready_made, problems)
    if options.scenes:
        _require_clips(scenes.clip_paths(options.scenes), ready_made, problems)
    _stop_unless_lenient(options, problems)

    cache = options.cache or options.out / "cache"
    spoken_keys = {ANNOUNCEMENT: ANNOUNCEMENT} | records.spoken_keys()
    sounds = effects.build(cache / "sounds")
    speech = voices.build(spoken_keys, tables, assets / "texts", cache / "voices", problems)
    _stop_unless_lenient(options, problems)

    documents |= {f"content/{name}.json": rows for name, rows in vars(records).items()}
    documents |= {f"content/localizations_{code}.json": table for code, table in tables.items()}
    documents["GameDatabase.json"] = database.build(records, tables, ANNOUNCEMENT)
    generated = _write_documents(documents, options.out)
    resources.write_qrc(options.out / "assets.qrc", ready_made, generated, sounds, speech)
    return problems


def _require_texts(
        used_keys: list[tuple[Path, str]], tables: dict[str, texts.Table],
        problems: list[Problem]) -> None:
    """A key that has no text stands in for it."""
    for file, key in used_keys:
        if key not in tables[texts.ENGLISH]:
            problems.append(Problem(file, key, "has no English text"))
            for table in tables.values():
                table.setdefault(key, key)


def _require_pictures(
        file: Path, pictures: list[str], ready_made: dict[str, Path],
        problems: list[Problem]) -> None:
    drawn = {path.rpartition(".")[0] for path in ready_made}
    problems += (Problem(file, picture, f"is not drawn: add pictures/{picture}.svg")
                 for picture in pictures if picture not in drawn)


def _require_clips(
        used: Iterator[tuple[Path, str]], ready_made: dict[str, Path],
        problems: list[Problem]) -> None:
    made = {f"sounds/{name}" for name in CLIPS} | {path.rpartition(".")[0] for path in ready_made}
    problems += (Problem(file, path, "names no clip: score it in tools/assets/sound/clips.py")
                 for file, path in used if path not in made)


def _stop_unless_lenient(options: Options, problems: list[Problem]) -> None:
    if problems and not options.lenient:
        raise BuildError(*map(str, problems))


def _write_documents(documents: dict[str, Any], out: Path) -> dict[str, Path]:
    for path, document in documents.items():
        files.write_json(out / path, document)
    return {path: out / path for path in documents}
