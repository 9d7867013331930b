"""The layer check against small trees that break one rule each."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import check_layers  # noqa: E402


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.write(text)
    return root


LAYERED = {
    "src/common/Text.h": "#pragma once\n",
    "src/logging/Log.cpp": '#include "src/common/Text.h"\n',
    "src/app/Start.cpp": '#include "src/logging/Log.h"\n#include "src/common/Text.h"\n',
    "engine/scene/Json.cpp": "#include <nlohmann/json.hpp>\n",
    "tests/engine/backend/sdl/WindowTest.cpp": "#include <SDL.h>\n#include <gtest/gtest.h>\n",
}


class LayerCheck(unittest.TestCase):
    def breaches(self, extra):
        return check_layers.check(tree({**LAYERED, **extra}))

    def test_a_layered_tree_holds(self):
        self.assertEqual(self.breaches({}), [])

    def test_rings_name_the_files_that_make_them(self):
        cases = {
            "two folders": ({"src/common/Back.cpp": '#include "src/app/Start.h"\n'},
                            ["src/ folders include each other: app → common → app",
                             "  src/app/Start.cpp:2: src/app includes src/common",
                             "  src/common/Back.cpp:1: src/common includes src/app"]),
            "three folders": ({"src/common/Back.cpp": '\n#include "src/app/Start.h"\n',
                               "src/app/Start.cpp": '#include "src/logging/Log.h"\n'},
                              ["src/ folders include each other: app → logging → common → app",
                               "  src/app/Start.cpp:1: src/app includes src/logging",
                               "  src/logging/Log.cpp:1: src/logging includes src/common",
                               "  src/common/Back.cpp:2: src/common includes src/app"]),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.breaches(files), expected)

    def test_single_breaches(self):
        cases = {
            "engine includes src": (
                {"engine/core/Bad.cpp": '#include "src/common/Text.h"\n'},
                "engine/core/Bad.cpp:1: includes src/common/Text.h: engine/ never includes src/"),
            "one game includes another": (
                {"src/minigames/Maze/Maze.cpp": '#include "src/minigames/Eggs/Egg.h"\n'},
                "src/minigames/Maze/Maze.cpp:1: includes src/minigames/Eggs/Egg.h: one mini-game "
                "never includes another; what both need belongs in src/gametoolkit"),
            "a library outside its folder": (
                {"src/net/Fetch.cpp": "#include <curl/curl.h>\n"},
                "src/net/Fetch.cpp:1: includes curl/curl.h: curl/curl.h belongs to engine/net only"),
            "a library in another engine folder": (
                {"engine/core/Clock.cpp": "#include <SDL_timer.h>\n"},
                "engine/core/Clock.cpp:1: includes SDL_timer.h: SDL_timer.h belongs to "
                "engine/backend/sdl and engine/audio and engine/render and engine/text and "
                "bench/launcher/window_peer only"),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.breaches(files), [expected])

    def test_the_command_fails_on_a_breach_and_passes_without(self):
        self.assertEqual(check_layers.main(["check", tree(LAYERED)]), 0)
        broken = tree({**LAYERED, "src/common/Back.cpp": '#include "src/app/Start.h"\n'})
        self.assertEqual(check_layers.main(["check", broken]), 1)


if __name__ == "__main__":
    unittest.main()
