import os
import shutil
import struct
import subprocess
import sys

from fixture import ROOT, AssetTest

# The resource compiler of the build, which the test runner names.
RCC = os.environ.get("RCC") or shutil.which("rcc") or "/usr/lib/qt6/libexec/rcc"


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


class Bundle(AssetTest):
    """The bundle as the resource compiler writes it and the build then compacts it."""

    def bundle(self):
        self.build()
        bundle = self.folder / "assets.rcc"
        subprocess.run([RCC, "--binary", "--no-compress", self.folder / "out/assets.qrc", "-o", bundle],
                       check=True)
        return bundle

    def test_files_with_the_same_bytes_share_one_copy_and_each_path_reads_as_before(self):
        bundle = self.bundle()
        size = bundle.stat().st_size
        subprocess.run([sys.executable, "-B", ROOT / "tools/compact_bundle.py", bundle], check=True)

        files = read_bundle(bundle.read_bytes())
        sources = self.resources()
        self.assertEqual(files.keys(), sources.keys())
        for path, (_, content) in files.items():
            self.assertTrue(content == sources[path].read_bytes(), path)
        spanish, mexican, english = (files[f"localization/{locale}/sounds/bank.opus"]
                                     for locale in ("es", "es-MX", "en"))
        self.assertEqual(mexican, spanish)
        self.assertNotEqual(english[0], spanish[0])
        contents = [file.read_bytes() for file in sources.values()]
        self.assertEqual(size - bundle.stat().st_size,
                         sum(4 + len(content) for content in contents)
                         - sum(4 + len(content) for content in set(contents)))

    def test_a_compressed_bundle_is_refused_and_left_alone(self):
        bundle = self.bundle()
        subprocess.run([RCC, "--binary", "--threshold", "0", self.folder / "out/assets.qrc", "-o", bundle],
                       check=True)
        content = bundle.read_bytes()

        result = subprocess.run([sys.executable, "-B", ROOT / "tools/compact_bundle.py", bundle],
                                capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn("compressed", result.stderr)
        self.assertEqual(bundle.read_bytes(), content)


def read_bundle(content):
    """Each file's path, with where its bytes start in the data and the bytes themselves."""
    _, _, tree, data, names = struct.unpack_from(">4sIIII", content)

    def name(offset):
        [length] = struct.unpack_from(">H", content, names + offset)
        return content[names + offset + 6:names + offset + 6 + 2 * length].decode("utf-16-be")

    def walk(index, folder):
        name_offset, flags, count, first, _ = struct.unpack_from(">IHIIQ", content, tree + 22 * index)
        path = f"{folder}/{name(name_offset)}" if index else ""
        if flags & 2:
            for child in range(first, first + count):
                yield from walk(child, path)
        else:
            [length] = struct.unpack_from(">I", content, data + first)
            start = data + first + 4
            yield path.removeprefix("/assets/"), (first, content[start:start + length])

    return dict(walk(0, ""))
