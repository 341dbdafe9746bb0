"""Expands the catalog, which names each pack and location once, into the records the game reads."""

import json
from collections import Counter
from collections.abc import Iterator
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any

from .files import read_object
from .problems import BuildError

ROLES_PER_LOCATION = 5

# The game lays these packs of its own over content that it downloads, and only in this form.
_SPORTS_LOCATIONS = 12
_UNEXPECTED_PLACES = {
    "id": 17, "name_key": "category.17.name",
    "product": {"id": 64, "product_id": "pack_ai", "localized_description": "16910"}}

Record = dict[str, Any]


@dataclass
class Records:
    """One list for each content file, under that file's name."""

    category: list[Record] = field(default_factory=list)
    item: list[Record] = field(default_factory=list)
    role: list[Record] = field(default_factory=list)
    question: list[Record] = field(default_factory=list)
    product: list[Record] = field(default_factory=list)

    def text_keys(self) -> Iterator[str]:
        for record in self.category + self.item + self.role + self.question:
            yield from (key for member, key in record.items() if member.startswith("localized_"))

    def pictures(self) -> list[str]:
        """Resource paths, without an extension."""
        return [f"images/{record['image_filename']}" for record in self.category + self.item]

    def spoken_keys(self) -> dict[str, str]:
        """The key of the text that each voice clip speaks, by clip name."""
        return {item["audio_filename"]: item["localized_name"] for item in self.item}


def load(file: Path) -> Records:
    catalog = read_object(file)
    records = Records()
    try:
        for order, pack in enumerate(catalog["packs"], start=1):
            _add_pack(records, pack, order)
        for number in range(1, catalog["questions"] + 1):
            records.question.append(_record(number, f"question_{number}", f"question.{number}"))
    except KeyError as error:
        raise BuildError(f'{file}: an entry lacks "{error.args[0]}"') from error

    _require_unique(file, "pack", records.category, "id", "local_id")
    _require_unique(file, "location", records.item, "id", "local_id")
    _require_unique(file, "product", records.product, "id", "product_id")
    for pack in catalog["packs"]:
        _require_layable(file, pack)
    return records


def _add_pack(records: Records, pack: Record, order: int) -> None:
    name = pack["name"]
    records.product.append(pack["product"])
    records.category.append(_record(
        pack["id"], pack["local_id"], pack.get("name_key", f"pack.{name}.name"),
        product=pack["product"]["id"],
        order=order,
        image_filename=f"packs/{name}",
        localized_description1=f"pack.{name}.description",
        update_status=pack.get("update_status", 0)))
    for position, location in enumerate(pack["locations"], start=1):
        _add_location(records, pack, location, position)


def _add_location(records: Records, pack: Record, location: Record, order: int) -> None:
    name = location["name"]
    picture = f"locations/{pack['name']}/{name}"
    records.item.append(_record(
        location["id"], name, f"location.{name}.name",
        category=pack["id"],
        order=order,
        image_filename=picture,
        thumbnail_filename=picture,
        audio_filename=name))
    for number in range(1, ROLES_PER_LOCATION + 1):
        records.role.append(_record(
            location["id"] * 10 + number, f"{name}_role{number}", f"location.{name}.role{number}",
            item=location["id"]))


def _require_layable(file: Path, pack: Record) -> None:
    """Fails for a sports or unexpected-places pack that the game would not lay over downloads."""
    if pack["local_id"] == "pack_sports":
        if pack["product"].get("product_id") != "pack_sports":
            raise BuildError(f'{file}: the pack "pack_sports" needs the product id "pack_sports"')
        if len(pack["locations"]) != _SPORTS_LOCATIONS:
            raise BuildError(f'{file}: the pack "pack_sports" must have exactly '
                             f'{_SPORTS_LOCATIONS} locations, not {len(pack["locations"])}')
    elif pack["local_id"] == "pack_ai":
        for member, value in _UNEXPECTED_PLACES.items():
            if pack.get(member) != value:
                raise BuildError(f'{file}: the pack "pack_ai" needs "{member}": {json.dumps(value)}')


def _record(number: int, local_id: str, name_key: str, **members: Any) -> Record:
    return {"id": number, "local_id": local_id, "localized_name": name_key, **members}


def _require_unique(file: Path, kind: str, records: list[Record], *members: str) -> None:
    for member in members:
        for value, count in Counter(record.get(member) for record in records).items():
            if count > 1:
                raise BuildError(f'{file}: "{value}" identifies more than one {kind}')
