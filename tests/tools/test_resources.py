from fixture import AssetTest


class Resources(AssetTest):
    def test_records_lead_to_each_other_and_to_their_pictures_and_clips(self):
        self.put("assets/fonts/Title.ttf", "")
        self.build()

        [pack], [location], [product] = (
            self.document(f"content/{name}.json") for name in ("category", "item", "product"))
        roles = self.document("content/role.json")
        self.assertEqual((pack["product"], location["category"]), (product["id"], pack["id"]))
        self.assertEqual([(role["id"], role["item"]) for role in roles],
                         [(1011, 101), (1012, 101), (1013, 101), (1014, 101), (1015, 101)])

        resources = self.resources()
        self.assertLessEqual({
            f"images/{pack['image_filename']}.svg",
            f"images/{location['thumbnail_filename']}.svg",
            f"localization/es-MX/sounds/{location['audio_filename']}.opus",
            "localization/en/sounds/possible_locations.opus",
            "fonts/Title.ttf",
        }, resources.keys())
        self.assertNotIn("content/catalog.json", resources)
        self.assertTrue(all(file.is_absolute() and file.exists() for file in resources.values()))

    def test_a_variant_is_its_language_plus_what_differs(self):
        difference = {"seat": "Celular {0} de {1}"}
        self.put("assets/texts/es-MX/game.json", difference)
        self.build()

        spanish = self.document("content/localizations_es.json")
        self.assertEqual(spanish["seat"], "De {1}, móvil {0}")
        self.assertEqual(self.document("content/localizations_es-MX.json"), spanish | difference)

    def test_overrides_change_only_their_fields_and_only_for_that_build(self):
        self.put("overrides.json", {
            "NakamaSettings": {"host": "play.example"},
            "SupportedLocales": {"locales": ["en"]},
            "appconfig_android": {"contentUrl": "https://content.example/"}})
        self.build("--build-number", "57")

        server = self.document("NakamaSettings.json")
        [config] = self.document("content/appconfig_android.json")
        self.assertEqual((server["host"], server["port"]), ("play.example", 7350))
        self.assertEqual(config["data"]["contentUrl"], "https://content.example/")
        self.assertEqual(self.document("BuildInfo.json")["BuildNumberAndroid"], "57")
        self.assertIn("content/localizations_es.json", self.resources())

        self.put("overrides.json", {})
        self.build()
        self.assertEqual(self.document("NakamaSettings.json")["host"], "127.0.0.1")
