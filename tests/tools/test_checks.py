from fixture import BANK, AssetTest, catalog

CATALOG = "assets/content/catalog.json"
SPANISH = "assets/texts/es/game.json"
MEXICAN = "assets/texts/es-MX/game.json"
SPORTS = {"id": 55, "product_id": "pack_sports"}
TWELVE = [{"id": 501 + number, "name": f"court{number}"} for number in range(12)]

# The mistake, the file that makes it, that file's content, and what the error must say.
MISTAKES = [
    ("missing translation", SPANISH, {}, 'es/game.json: "seat" is not translated'),
    ("blank translation", SPANISH, {"seat": " "}, 'es/game.json: "seat" is empty'),
    ("lost placeholder", SPANISH, {"seat": "{0}"}, 'es/game.json: "seat" has the placeholders'),
    ("stray brace", MEXICAN, {"seat": "{0} {1}}"}, 'es-MX/game.json: "seat" has the placeholders'),
    ("unknown key", MEXICAN, {"sofa": "Sofá"}, 'es-MX/game.json: "sofa" is unknown'),
    ("twice in a file", SPANISH, '{"a": "1", "a": "2"}', 'es/game.json: "a" is defined twice'),
    ("twice in a locale", SPANISH, {"question.1": "?"}, 'game.json: "question.1" is defined twice'),
    ("nested texts", SPANISH, {"seat": {}}, 'es/game.json: "seat" must be a text'),
    ("broken JSON", SPANISH, "{", "es/game.json: Expecting"),
    ("unlisted locale", "assets/texts/it/game.json", {}, '"it" is not listed'),
    ("record without text", CATALOG, catalog(BANK, name_key="x"), 'json: "x" has no English text'),
    ("scene without text", "src/a/B.qml", 'key: "a.b"', 'B.qml: "a.b" has no English text'),
    ("scene without clip", "src/a/B.qml", '["sounds/boing"]', 'B.qml: "sounds/boing" names no clip'),
    ("missing picture", "assets/pictures/images/locations/city/bank.svg", None,
     'catalog.json: "images/locations/city/bank" is not drawn'),
    ("silent clip", MEXICAN, {"location.bank.name": "…"}, 'MX: "location.bank.name" has nothing'),
    ("id used twice", CATALOG, catalog(BANK, BANK | {"name": "zoo"}), '"101" identifies more'),
    ("missing id", CATALOG, catalog({"name": "bank"}), 'catalog.json: an entry lacks "id"'),
    ("short sports pack", CATALOG, catalog(BANK, local_id="pack_sports", product=SPORTS),
     'catalog.json: the pack "pack_sports" must have exactly 12 locations, not 1'),
    ("sports pack sold as another", CATALOG, catalog(*TWELVE, local_id="pack_sports"),
     'the pack "pack_sports" needs the product id "pack_sports"'),
    ("unexpected places renumbered", CATALOG, catalog(BANK, local_id="pack_ai"),
     'catalog.json: the pack "pack_ai" needs "id": 17'),
    ("path used twice", "assets/sounds/back.wav", "", '"sounds/back.wav" is also the path'),
    ("unknown asset", "overrides.json", {"Server": {}}, 'overrides.json: "Server" is not one'),
    ("unknown field", "overrides.json", {"NakamaSettings": {"Host": ""}}, '.Host" is not one'),
    ("wrong type", "overrides.json", {"NakamaSettings": {"port": "1"}}, '.port" must be of type'),
]


class Checks(AssetTest):
    def test_a_mistake_fails_the_build_naming_file_and_key(self):
        for mistake, path, content, message in MISTAKES:
            with self.subTest(mistake):
                self.setUp()
                self.put(path, content)
                result = self.run_build()
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertNotIn("Traceback", result.stderr)
                self.assertFalse((self.folder / "out/assets.qrc").exists())

    def test_a_lenient_build_warns_in_one_line_and_fills_the_gaps(self):
        self.put(SPANISH, {"seat": "{7}", "sofa": "Sofá"})
        self.put(CATALOG, catalog(BANK, {"id": 102, "name": "zoo"}))

        result = self.run_build("--lenient")

        self.assertEqual(result.returncode, 0)
        self.assertRegex(result.stderr, r"\Awarning: .*\n\Z")
        table = self.document("content/localizations_es-MX.json")
        self.assertEqual(table["seat"], "Phone {0} of {1}")
        self.assertEqual(table["location.zoo.name"], "location.zoo.name")
        self.assertNotIn("sofa", table)
