#!/usr/bin/env python3
"""Holds the include rules of the code base; prints every breach and exits 1 when there is one.

- No two folders of src/ include each other, directly or in a ring (a mini-game folder,
  src/minigames/<game>, counts as a folder of its own).
- One mini-game never includes another.
- engine/ includes nothing of src/, launcher/ or tests/; src/ nothing of launcher/ or tests/.
- An external library's headers are included only inside the engine folders built on it; tests,
  benchmarks and fuzz targets of an engine folder (tests/engine/<folder>, …) count as that folder.

Usage: check_layers.py [ROOT]   (ROOT defaults to the repository this script lives in)
"""

import os
import re
import sys
from collections import defaultdict

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")
TOP_FOLDERS = ("engine", "src", "launcher", "tests", "bench", "fuzz")
MIRROR_FOLDERS = ("tests", "bench", "fuzz")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.MULTILINE)

# Header prefix → the folders that may include it.
EXTERNAL_HEADERS = [
    (re.compile(r"^SDL2?[/_.]|^SDL\.h$"),
     # The engine folders built on SDL, and the start-up benchmark's bare-window peer (never a
     # part of the product).
     ("engine/backend/sdl", "engine/audio", "engine/render", "engine/text",
      "bench/launcher/window_peer")),
    (re.compile(r"^lib(avcodec|avformat|avutil|swscale|swresample)/"), ("engine/video",)),
    (re.compile(r"^box2d/"), ("engine/physics",)),
    (re.compile(r"^openssl/"), ("engine/crypto",)),
    (re.compile(r"^curl/"), ("engine/net",)),
    (re.compile(r"^unicode/"), ("engine/text",)),
    (re.compile(r"^nlohmann/"), ("engine/scene",)),
    (re.compile(r"^(vorbis|ogg)/"), ("engine/audio",)),
    # A benchmark's peer, never a part of the product.
    (re.compile(r"^spdlog/"), ("bench",)),
]


def source_files(root):
    for top in TOP_FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith((".", "build")))
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(folder, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/")


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        text = f.read()
    for match in INCLUDE.finditer(text):
        line = text.count("\n", 0, match.start()) + 1
        yield line, match.group(1) == "<", match.group(2)


def src_layer(path):
    """The layer of a path under src/: its folder, or minigames/<game> for a game."""
    parts = path.split("/")
    if len(parts) < 3 or parts[0] != "src":
        return None
    if parts[1] == "minigames" and len(parts) >= 4:
        return "minigames/" + parts[2]
    return parts[1]


def as_engine_path(path):
    """A test, benchmark or fuzz target of an engine folder stands for that folder."""
    first, _, rest = path.partition("/")
    return rest if first in MIRROR_FOLDERS and rest.startswith("engine/") else path


def external_breach(path, header):
    for pattern, allowed in EXTERNAL_HEADERS:
        if pattern.search(header):
            where = as_engine_path(path)
            if not any(where.startswith(folder + "/") for folder in allowed):
                return f"{header} belongs to {' and '.join(allowed)} only"
            return None
    return None


def direction_breach(path, header):
    forbidden = {"engine": ("src/", "launcher/", "tests/"), "src": ("launcher/", "tests/")}
    for prefix in forbidden.get(path.split("/")[0], ()):
        if header.startswith(prefix):
            return f"{path.split('/')[0]}/ never includes {prefix}"
    return None


def rings(edges):
    """Strongly connected groups of more than one layer (Tarjan), each sorted."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges[node]):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def shortest_ring(edges, members):
    """The shortest ring of includes among the members of one strongly connected group."""
    best = None
    for start in sorted(members):
        came_from, frontier, depth = {start: None}, [start], 1
        while frontier and depth < best_len(best):
            following = []
            for node in frontier:
                for target in sorted(edges[node]):
                    if target == start:
                        ring = [node]
                        while came_from[ring[-1]] is not None:
                            ring.append(came_from[ring[-1]])
                        ring.reverse()
                        if len(ring) < best_len(best):
                            best = ring
                    elif target in members and target not in came_from:
                        came_from[target] = node
                        following.append(target)
            frontier, depth = following, depth + 1
    return best


def best_len(ring):
    return len(ring) if ring else float("inf")


def check(root):
    breaches = []
    edges = defaultdict(dict)  # layer → {included layer: first "file:line" that does it}
    for path in source_files(root):
        layer = src_layer(path)
        for line, angled, header in includes(root, path):
            where = f"{path}:{line}"
            problem = external_breach(path, header) if angled else direction_breach(path, header)
            if problem:
                breaches.append(f"{where}: includes {header}: {problem}")
            target = None if angled else src_layer(header)
            if layer and target and target != layer:
                edges[layer].setdefault(target, where)
                edges.setdefault(target, {})
                if layer.startswith("minigames/") and target.startswith("minigames/"):
                    breaches.append(f"{where}: includes {header}: one mini-game never includes "
                                    "another; what both need belongs in src/gametoolkit")
    for group in rings(edges):
        ring = shortest_ring(edges, set(group))
        breaches.append("src/ folders include each other: " + " → ".join(ring + ring[:1]))
        for layer, target in zip(ring, ring[1:] + ring[:1]):
            breaches.append(f"  {edges[layer][target]}: src/{layer} includes src/{target}")
    return breaches


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    breaches = check(root)
    for breach in breaches:
        print(breach)
    if breaches:
        return 1
    print("layers hold: no include ring in src/, no library outside its engine folder")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
