"""A tiny game of one location in three locales, built through the real command line."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]

# Shared by all tests, so that the sound effects are synthesised only once.
_CACHE = tempfile.TemporaryDirectory()

BANK = {"id": 101, "name": "bank"}


def catalog(*locations, **pack_members):
    return {"questions": 1, "packs": [{
        "id": 1, "local_id": "pack_city", "name": "city", "locations": locations,
        "product": {"id": 51, "product_id": "pack_city"}, **pack_members}]}


def _content_texts(bank):
    keys = ["pack.city.name", "pack.city.description", "question.1", "possible_locations"]
    keys += [f"location.bank.role{number}" for number in range(1, 6)]
    return dict.fromkeys(keys, "Text") | {"location.bank.name": bank}


_FILES = {
    "assets/settings/SupportedLocales.json": {"locales": ["en", "es", "es-MX"]},
    "assets/content/catalog.json": catalog(BANK),
    "assets/pictures/images/packs/city.svg": "<svg/>",
    "assets/pictures/images/locations/city/bank.svg": "<svg/>",
    "assets/texts/en/content.json": _content_texts("Bank"),
    "assets/texts/es/content.json": _content_texts("Banco"),
    "assets/texts/en/game.json": {"seat": "Phone {0} of {1}"},
    "assets/texts/es/game.json": {"seat": "De {1}, móvil {0}"},
    "src/Seat.qml": 'Label { key: "seat" }\nLabel { key: "rules." + page }',
    "overrides.json": {},
}


class AssetTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="R&D ")))
        shutil.copytree(ROOT / "assets/settings", self.folder / "assets/settings")
        shutil.copytree(ROOT / "assets/content", self.folder / "assets/content")
        for path, content in _FILES.items():
            self.put(path, content)

    def put(self, path, content):
        """Writes a text as it is and anything else as JSON; None removes the file."""
        file = self.folder / path
        if content is None:
            file.unlink()
        else:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(content if isinstance(content, str) else json.dumps(content), "utf-8")

    def run_build(self, *options):
        return subprocess.run(
            [sys.executable, ROOT / "tools/build_assets.py", "--assets", "assets", "--out", "out",
             "--scenes", "src", "--settings", "overrides.json", "--cache", _CACHE.name, *options],
            cwd=self.folder, capture_output=True, text=True, check=False)

    def build(self, *options):
        result = self.run_build(*options)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def resources(self):
        listing = ElementTree.parse(self.folder / "out/assets.qrc").find("*[@prefix='/assets']")
        return {file.get("alias"): Path(file.text) for file in listing}

    def document(self, path):
        return json.loads(self.resources()[path].read_bytes())
