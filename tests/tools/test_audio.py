import math
import wave
from array import array
from concurrent.futures import ThreadPoolExecutor

from fixture import AssetTest


def decibels(amplitude):
    return 20 * math.log10(amplitude / 32768)


def loudest_tenth_of_a_second(samples, rate):
    window = rate // 10
    return max(decibels(1 + math.hypot(*samples[start:start + window]) / math.sqrt(window))
               for start in range(0, len(samples), window // 4))


class Audio(AssetTest):
    def voices(self):
        """Which file speaks the location's name in each locale, and when it was made."""
        return {path.split("/")[1]: (file, file.stat().st_mtime_ns)
                for path, file in self.resources().items() if path.endswith("/bank.opus")}

    def test_a_text_is_spoken_once_for_each_language_and_again_only_when_it_changes(self):
        self.build()
        before = self.voices()
        self.assertEqual(before["es-MX"], before["es"])

        self.put("assets/texts/es-MX/content.json", {"location.bank.name": "Bank"})
        self.build()
        after = self.voices()
        self.assertEqual((after["en"], after["es"]), (before["en"], before["es"]))
        self.assertEqual(len({file.read_bytes() for file, _ in after.values()}), 3)

    def test_a_text_is_never_taken_for_a_command(self):
        self.put("assets/texts/es-MX/content.json", {"location.bank.name": "-wowned; >owned"})
        self.build()

        self.assertIn(b"OpusHead", self.voices()["es-MX"][0].read_bytes())
        self.assertEqual(list(self.folder.glob("owned*")), [])

    def test_builds_can_fill_one_cache_at_the_same_time(self):
        def build_into(out):
            self.build("--cache", "empty-cache", "--out", out)
            return (self.folder / out / "assets.qrc").read_text().count("empty-cache")

        with ThreadPoolExecutor() as pool:
            self.assertEqual(list(pool.map(build_into, ["debug", "release"])), [16 + 3 * 2] * 2)

    def test_effects_are_distinct_even_in_loudness_and_neither_clip_nor_click(self):
        self.build()
        effects = {path: file for path, file in self.resources().items() if path.endswith(".wav")}
        self.assertEqual(len({file.read_bytes() for file in effects.values()}), 16)

        for path, file in effects.items():
            with self.subTest(path), wave.open(str(file)) as wav:
                rate = wav.getframerate()
                samples = array("h", wav.readframes(wav.getnframes()))
                self.assertAlmostEqual(loudest_tenth_of_a_second(samples, rate), -17, delta=1.5)
                self.assertLess(decibels(max(map(abs, samples))), -1)
                self.assertEqual((samples[0], samples[-1]), (0, 0))
                if path == "sounds/timer_14sec_before_end.wav":
                    self.assertEqual(len(samples), 14 * rate)
