"""Makes the game database of the first-generation scenes from the catalog and the texts.

Each table gives the kinds of its fields and lists its rows. Rows refer to each other by name, and
a localized value is the name of the row that holds its three versions.
"""

import re
from collections.abc import Callable, Iterator
from typing import Any

from .catalog import Record, Records
from .texts import ENGLISH, Table

# Each locale with its own name for itself, its speech-service code and its flag.
_LOCALES = {
    "ru": ("Русский", "ru-RU", "flag_ru"),
    "en": ("English", "en-US", "flag_en"),
    "de": ("Deutsch", "de-DE", "flag_de"),
}

_TEXT = "localized text:LocalizationText"
_STRING = "localized string:LocalizationString"
_SPRITE = "localized sprite:LocalizationSprite"
_AUDIO = "localized audio:LocalizationAudio"

_SCHEMA = {
    "Localization": ("settings", {"Locale": "nested:Locale", "current": "relation:Locale"}),
    "Locale": ("nested", {
        "Localization": "relation:Localization", "nativeLanguage": "text", "amazonLanguage": "text"}),
    "LocalizationText": ("localization", dict.fromkeys(_LOCALES, "text")),
    "LocalizationString": ("localization", dict.fromkeys(_LOCALES, "string")),
    "LocalizationSprite": ("localization", dict.fromkeys(_LOCALES, "sprite")),
    "LocalizationAudio": ("localization", dict.fromkeys(_LOCALES, "audio")),
    "UIText": ("plain", {"localizedText": _TEXT, "audio": _AUDIO}),
    "UIString": ("plain", {"localizedString": _STRING}),
    "UISprite": ("plain", {"sprite": _SPRITE}),
    "Player": ("plain", {"localizedName": _STRING}),
    "Pack": ("plain", {
        "localizedName": _TEXT, "image": "sprite", "locations": "relations:Location",
        "updated": "flag", "hidden": "flag"}),
    "Location": ("plain", {
        "localizedName": _TEXT, "image": "sprite", "thumbnail": "sprite", "audio": _AUDIO}),
    "Role": ("plain", {"localizedName": _TEXT, "location": "relation:Location"}),
    "Rules": ("plain", {"image": "sprite", "localizedTitle": _TEXT, "localizedSubtitle": _TEXT}),
}


class _Database:
    def __init__(self, texts: dict[str, Table]):
        self._texts = texts
        self.rows: dict[str, dict[str, Record]] = {table: {} for table in _SCHEMA}

    def add(self, table: str, name: str, **values: Any) -> str:
        self.rows[table][name] = {"name": name, **values}
        return name

    def versions(self, table: str, name: str, version: Callable[[str], str]) -> str:
        return self.add(table, name, **{locale: version(locale) for locale in _LOCALES})

    def text(self, key: str, table: str = "LocalizationText") -> str:
        # The scenes put their own spaces between texts.
        return self.versions(table, key, lambda locale: self._texts[self._offered(locale)][key].strip())

    def voice(self, clip: str) -> str:
        return self.versions(
            "LocalizationAudio", clip, lambda locale: f"localization/{self._offered(locale)}/sounds/{clip}")

    def keys(self, pattern: str) -> Iterator[re.Match[str]]:
        return filter(None, map(re.compile(pattern).fullmatch, self._texts[ENGLISH]))

    def _offered(self, locale: str) -> str:
        return locale if locale in self._texts else ENGLISH


def build(records: Records, texts: dict[str, Table], announcement: str) -> dict[str, Any]:
    database = _Database(texts)
    _add_locales(database)
    _add_interface(database, announcement)
    _add_content(database, records)
    return {
        table: {"kind": kind, "fields": {"name": "name", **fields}, "rows": [*database.rows[table].values()]}
        for table, (kind, fields) in _SCHEMA.items()}


def _add_locales(database: _Database) -> None:
    owner = database.add("Localization", "default", current=ENGLISH)
    for locale, (native, speech_code, _) in _LOCALES.items():
        database.add("Locale", locale, Localization=owner, nativeLanguage=native, amazonLanguage=speech_code)
    flags = database.versions("LocalizationSprite", "flag", lambda locale: f"Textures/Flags/{_LOCALES[locale][2]}")
    database.add("UISprite", "flag", sprite=flags)


def _add_interface(database: _Database, announcement: str) -> None:
    for key in database.keys(r"UIText\.(\w+)\.localizedText"):
        database.add("UIText", key[1], localizedText=database.text(key[0]))
    database.add("UIText", "code_available_locations",
                 localizedText=database.text(announcement), audio=database.voice(announcement))
    for key in database.keys(r"UIText\.code_(player)\.localizedText"):
        database.add("Player", key[1], localizedName=database.text(key[0], "LocalizationString"))
    for key in database.keys(r"news\.(\w+)"):
        database.add("UIString", f"news_{key[1]}", localizedString=database.text(key[0], "LocalizationString"))
    for key in database.keys(r"Rules\.(Rules(\d+))\.localizedTitle"):
        database.add("Rules", key[1], image=f"rules/page{key[2]}", localizedTitle=database.text(key[0]),
                     localizedSubtitle=database.text(f"Rules.{key[1]}.localizedSubtitle"))


def _add_content(database: _Database, records: Records) -> None:
    def add(table: str, record: Record, **values: Any) -> str:
        return database.add(
            table, record["local_id"], localizedName=database.text(record["localized_name"]), **values)

    locations = {
        item["id"]: add("Location", item, image=f"images/{item['image_filename']}",
                        thumbnail=f"images/{item['thumbnail_filename']}",
                        audio=database.voice(item["audio_filename"]))
        for item in records.item}
    for role in records.role:
        add("Role", role, location=locations[role["item"]])
    for pack in records.category:
        add("Pack", pack, image=f"images/{pack['image_filename']}", updated=pack["update_status"] != 0, hidden=False,
            locations=[item["local_id"] for item in records.item if item["category"] == pack["id"]])
