"""Merges each locale's text files into one complete string table, checked against English.

A regional variant is a locale such as es-MX whose language, es, is a locale too. Its folder holds
only what differs, and need not exist.
"""

import re
from pathlib import Path
from typing import NamedTuple

from .files import read_object
from .problems import BuildError, Problem

ENGLISH = "en"

# A stray brace counts as a placeholder, because it would break formatting just as badly.
_PLACEHOLDER = re.compile(r"\{[^{}]*\}|[{}]")

Table = dict[str, str]


class _Entry(NamedTuple):
    text: str
    file: Path


def language_of(locale: str) -> str:
    return locale.partition("-")[0]


def load(texts: Path, locales: list[str], problems: list[Problem]) -> dict[str, Table]:
    """Gives a table for each locale. English stands in for each text that has a problem."""
    for folder in texts.glob("[!.]*"):
        if folder.is_dir() and folder.name not in locales:
            raise BuildError(f'{folder}: "{folder.name}" is not listed in SupportedLocales.json')

    entries = {locale: _read_folder(texts / locale) for locale in locales}
    english = entries[ENGLISH]
    usable = {locale: _usable_texts(entries[locale], english, problems) for locale in locales}

    tables = {}
    for locale in locales:
        base = min((each for each in locales if language_of(each) == language_of(locale)), key=len)
        if base == locale:
            problems += (Problem(texts / locale / entry.file.name, key, "is not translated")
                         for key, entry in english.items() if key not in entries[locale])
        tables[locale] = usable[ENGLISH] | usable[base] | usable[locale]
    return tables


def _read_folder(folder: Path) -> dict[str, _Entry]:
    entries: dict[str, _Entry] = {}
    for file in sorted(folder.glob("[!.]*.json")):
        for key, text in read_object(file).items():
            if not isinstance(text, str):
                raise BuildError(f'{file}: "{key}" must be a text')
            if key in entries:
                raise BuildError(f'{file}: "{key}" is defined twice, also in {entries[key].file}')
            entries[key] = _Entry(text, file)
    return entries


def _usable_texts(
        entries: dict[str, _Entry], english: dict[str, _Entry], problems: list[Problem]) -> Table:
    table = {}
    for key, (text, file) in entries.items():
        if complaint := _complaint_about(text, english.get(key)):
            problems.append(Problem(file, key, complaint))
        else:
            table[key] = text
    return table


def _complaint_about(text: str, original: _Entry | None) -> str | None:
    if original is None:
        return "is unknown: English has no such key"
    if not text.strip():
        return "is empty"
    found, expected = _placeholders(text), _placeholders(original.text)
    if found != expected:
        return f"has the placeholders [{found}] where English has [{expected}]"
    return None


def _placeholders(text: str) -> str:
    return " ".join(sorted(set(_PLACEHOLDER.findall(text))))
