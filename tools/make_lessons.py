#!/usr/bin/env python3
"""Renders the animated videos of content/StreamingAssets from lesson files in tools/lessons/.

A lesson file (JSON) names its video and lists scenes; a scene has a background, objects drawn
from SVG art (tools/lessons/art/<name>.svg, or a path under content/Resources) and steps. A step
speaks one narration line and starts what happens to the objects while it is spoken (show, hide,
move, pulse); it lasts as long as its line, at least its "hold" seconds. The narration comes
from tools/make_narration.sh, the music is made here, and beside each video goes
"<video>.vtt", one caption a line. Run: tools/make_lessons.py [lesson.json ...] (all without
arguments). Needs python3, rsvg-convert, ffmpeg and espeak-ng (tools/packages.txt).
"""

import concurrent.futures
import hashlib
import json
import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LESSONS = os.path.join(ROOT, "tools", "lessons")
ART = os.path.join(LESSONS, "art")
OUT = os.path.join(ROOT, "content", "StreamingAssets")
WIDTH, HEIGHT = 1280, 720
FPS = 10
SHOW_TIME = 0.5
HIDE_TIME = 0.4
PULSE_TIME = 0.7
SCENE_FADE = 0.4
AFTER_LINE = 0.45
RATE = 44100
# A player keeps every reference picture decoded, 1.9 MB each at 720p with the decoder's tables:
# the preset's 16 made a playing lesson 22 MB larger in memory for files under 1 % smaller.
REFERENCE_PICTURES = 4

SILHOUETTE = (
    '<filter id="silhouette"><feColorMatrix type="matrix" '
    'values="0 0 0 0 0.16 0 0 0 0 0.16 0 0 0 0 0.24 0 0 0 0.85 0"/></filter>'
)


def art_path(name):
    if "/" in name:
        return os.path.join(ROOT, "content", "Resources", name)
    return os.path.join(ART, name + ".svg")


_art_cache = {}


def load_art(name):
    """The inner markup of an art file and its size."""
    if name not in _art_cache:
        ET.register_namespace("", "http://www.w3.org/2000/svg")
        tree = ET.parse(art_path(name)).getroot()
        _, _, w, h = (float(v) for v in tree.get("viewBox").split())
        inner = "".join(ET.tostring(child, encoding="unicode") for child in tree)
        inner = inner.replace(' xmlns="http://www.w3.org/2000/svg"', "")
        _art_cache[name] = (inner, w, h)
    return _art_cache[name]


def ease_in_out(u):
    return u * u * (3 - 2 * u)


def ease_out_back(u):
    c = 1.70158
    return 1 + (c + 1) * (u - 1) ** 3 + c * (u - 1) ** 2


class Thing:
    """One object of a scene and what its steps do to it, as events in time."""

    def __init__(self, spec):
        self.spec = spec
        self.x, self.y = spec.get("at", [WIDTH / 2, HEIGHT / 2])
        self.size = spec.get("size", 1.0)
        self.events = []

    def state(self, t):
        x, y = self.x, self.y
        visible = self.spec.get("visible", False)
        opacity = 1.0 if visible else 0.0
        scale = 1.0
        for at, kind, arg in self.events:
            if t < at:
                break
            u = min(1.0, (t - at) / arg[-1]) if arg[-1] > 0 else 1.0
            if kind == "show":
                opacity, scale = min(1.0, u * 2), max(0.0, ease_out_back(u))
            elif kind == "hide":
                opacity, scale = 1 - u, 1.0
            elif kind == "move":
                (tx, ty), _ = arg
                e = ease_in_out(u)
                x, y = x + (tx - x) * e, y + (ty - y) * e
            elif kind == "pulse" and u < 1:
                scale = 1 + 0.22 * math.sin(math.pi * u)
        return x, y, scale * self.size, opacity

    def add(self, at, kind, *arg):
        self.events.append((at, kind, arg))

    def markup(self, t, index):
        x, y, scale, opacity = self.state(t)
        if opacity <= 0.001 or scale <= 0.001:
            return ""
        spec = self.spec
        if "text" in spec:
            body = text_markup(spec["text"], spec.get("textSize", 64), spec.get("color", "#ffffff"))
        else:
            inner, w, h = load_art(spec["art"])
            clip, clip_def = "", ""
            if "half" in spec:
                left = 0 if spec["half"] == "left" else w / 2
                clip_def = (f'<clipPath id="c{index}"><rect x="{left}" y="0" width="{w / 2}" '
                            f'height="{h}"/></clipPath>')
                clip = f' clip-path="url(#c{index})"'
            shadow = ' filter="url(#silhouette)"' if spec.get("shadow") else ""
            flip = " scale(-1,1)" if spec.get("flip") else ""
            body = (f'{clip_def}<g transform="{flip} translate({-w / 2:.1f},{-h / 2:.1f})"'
                    f'{clip}{shadow}>{inner}</g>')
        return (f'<g transform="translate({x:.1f},{y:.1f}) scale({scale:.3f})" '
                f'opacity="{opacity:.3f}">{body}</g>')


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text_markup(text, size, color):
    # An outline under the letters keeps them readable on any background.
    common = (f'x="0" y="{size * 0.35:.0f}" text-anchor="middle" font-family="DejaVu Sans" '
              f'font-weight="bold" font-size="{size}"')
    return (f'<text {common} fill="none" stroke="#2a2a48" stroke-width="{size / 6:.1f}" '
            f'stroke-linejoin="round">{escape(text)}</text>'
            f'<text {common} fill="{color}">{escape(text)}</text>')


class Scene:
    def __init__(self, spec, start):
        self.spec = spec
        self.start = start
        self.things = {o["id"]: Thing(o) for o in spec.get("objects", [])}
        self.order = [o["id"] for o in spec.get("objects", [])]
        self.end = start

    def background(self):
        spec = self.spec.get("background", "#ffffff")
        if spec.startswith("#"):
            return f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{spec}"/>'
        inner, w, h = load_art(spec)
        return f'<g transform="scale({WIDTH / w:.5f},{HEIGHT / h:.5f})">{inner}</g>'

    def markup(self, t):
        local = t - self.start
        fade = min(1.0, local / SCENE_FADE, (self.end - t) / SCENE_FADE)
        parts = [self.background()]
        parts += [self.things[i].markup(t, n) for n, i in enumerate(self.order)]
        veil = ""
        if fade < 1:
            veil = f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#ffffff" opacity="{1 - fade:.3f}"/>'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                f'viewBox="0 0 {WIDTH} {HEIGHT}"><defs>{SILHOUETTE}</defs>{"".join(parts)}{veil}</svg>')


def run(*command, **kwargs):
    subprocess.run(command, check=True, stdin=subprocess.DEVNULL, **kwargs)


def duration(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of",
                          "default=nw=1:nk=1", path], check=True, capture_output=True, text=True)
    return float(out.stdout)


def speak(lines, work):
    """Each line spoken by the narration tool: its clip and its length."""
    table = os.path.join(work, "narration.tsv")
    with open(table, "w", encoding="utf-8") as f:
        for n, line in enumerate(lines):
            f.write(f"line{n:03d}\t{line}\n")
    env = dict(os.environ, NARRATION_OUT=work)
    run(os.path.join(ROOT, "tools", "make_narration.sh"), table, env=env,
        stdout=subprocess.DEVNULL)
    clips = [os.path.join(work, f"line{n:03d}.ogg") for n in range(len(lines))]
    return [(clip, duration(clip)) for clip in clips]


def plan(lesson, work):
    """Scenes with their events in time, and the narration lines with their start times."""
    steps = [s for scene in lesson["scenes"] for s in scene["steps"]]
    spoken = speak([s["say"] for s in steps if s.get("say")], work)
    scenes, lines, t = [], [], 0.0
    for scene_spec in lesson["scenes"]:
        scene = Scene(scene_spec, t)
        t += SCENE_FADE
        for step in scene_spec["steps"]:
            length = step.get("hold", 0.0)
            if step.get("say"):
                clip, speech = spoken.pop(0)
                lines.append((t, speech, step["say"], clip))
                length = max(length, speech + AFTER_LINE)
            act(scene, step, t)
            t += length
        t += scene_spec.get("tail", 0.6) + SCENE_FADE
        scene.end = t
        scenes.append(scene)
    return scenes, lines, t


def act(scene, step, t):
    for name in step.get("show", []):
        scene.things[name].add(t, "show", SHOW_TIME)
    for name in step.get("hide", []):
        scene.things[name].add(t, "hide", HIDE_TIME)
    for name in step.get("pulse", []):
        scene.things[name].add(t, "pulse", PULSE_TIME)
    for name, target in step.get("move", {}).items():
        scene.things[name].add(t, "move", tuple(target), step.get("moveTime", 1.2))


def render_frames(scenes, total, work):
    frames = os.path.join(work, "frames")
    os.makedirs(frames)
    count = int(math.ceil(total * FPS))
    unique = {}
    jobs = []
    for i in range(count):
        t = i / FPS
        scene = next((s for s in scenes if s.start <= t < s.end), scenes[-1])
        svg = scene.markup(t)
        key = hashlib.sha1(svg.encode()).hexdigest()
        if key not in unique:
            unique[key] = os.path.join(work, f"u{len(unique):05d}.png")
            source = unique[key] + ".svg"
            with open(source, "w", encoding="utf-8") as f:
                f.write(svg)
            jobs.append((source, unique[key]))
        os.symlink(unique[key], os.path.join(frames, f"{i:05d}.png"))
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda j: run("rsvg-convert", "-w", str(WIDTH), "-h", str(HEIGHT), "-o",
                                    j[1], j[0]), jobs))
    return os.path.join(frames, "%05d.png"), len(unique)


def music(spec, seconds, path):
    """A soft tune of plucked notes over a quiet chord, looping over a pentatonic scale."""
    rng = random.Random(spec.get("seed", 1))
    base = spec.get("base", 262.0)
    beat = 60.0 / spec.get("tempo", 84)
    scale = [0, 2, 4, 7, 9, 12, 14, 16]
    chords = [[0, 4, 7], [-3, 0, 4], [-7, -3, 0], [-5, -1, 2]]
    melody = [rng.choice(scale) for _ in range(16)]
    n = int(seconds * RATE)
    samples = [0.0] * n
    note_len = int(beat * RATE)
    for k in range(int(seconds / beat) + 1):
        freq = base * 2 ** (melody[k % 16] / 12)
        start = k * note_len
        for i in range(min(note_len * 2, n - start)):
            s = i / RATE
            env = math.exp(-3.2 * s) * min(1.0, s * 60)
            samples[start + i] += 0.22 * env * (math.sin(2 * math.pi * freq * s)
                                                + 0.25 * math.sin(4 * math.pi * freq * s))
        if k % 4 == 0:
            chord = chords[(k // 4) % len(chords)]
            for i in range(min(note_len * 4, n - start)):
                s = i / RATE
                env = 0.06 * math.sin(math.pi * i / (note_len * 4))
                samples[start + i] += env * sum(
                    math.sin(2 * math.pi * base / 2 * 2 ** (c / 12) * s) for c in chord)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        fade = RATE * 1.5
        w.writeframes(b"".join(
            struct.pack("<h", int(32767 * max(-1, min(1, v * min(1, i / fade, (n - i) / fade)))))
            for i, v in enumerate(samples)))


def stamp(seconds):
    ms = int(round(seconds * 1000))
    return f"{ms // 60000:02d}:{ms // 1000 % 60:02d}.{ms % 1000:03d}"


def captions(lines):
    text = "WEBVTT\n"
    for start, length, line, _ in lines:
        text += f"\n{stamp(start)} --> {stamp(start + length)}\n{line}\n"
    return text


def encode(lesson, frames, lines, total, work):
    target = os.path.join(OUT, lesson["video"])
    tune = os.path.join(work, "music.wav")
    music(lesson.get("music", {}), total, tune)
    inputs = ["-framerate", str(FPS), "-i", frames, "-i", tune]
    mix = f"[1:a]volume={lesson.get('music', {}).get('volume', 0.35)}[m];"
    labels = "[m]"
    for n, (start, _, _, clip) in enumerate(lines):
        inputs += ["-i", clip]
        ms = int(start * 1000)
        mix += f"[{n + 2}:a]aresample={RATE},adelay={ms}:all=1[v{n}];"
        labels += f"[v{n}]"
    mix += f"{labels}amix=inputs={len(lines) + 1}:normalize=0:duration=first,alimiter=limit=0.9[a]"
    run("ffmpeg", "-hide_banner", "-loglevel", "error", "-y", *inputs, "-filter_complex", mix,
        "-map", "0:v", "-map", "[a]", "-c:v", "libx264", "-preset", "veryslow", "-tune",
        "animation", "-refs", str(REFERENCE_PICTURES), "-crf", str(lesson.get("crf", 30)),
        "-pix_fmt", "yuv420p", "-g",
        str(FPS * 5), "-c:a", "aac", "-b:a", "40k", "-ac", "1", "-ar", str(RATE), "-t",
        f"{total:.2f}", "-movflags", "+faststart", "-map_metadata", "-1", target)
    with open(target + ".vtt", "w", encoding="utf-8") as f:
        f.write(captions(lines))
    return target


def make(path):
    with open(path, encoding="utf-8") as f:
        lesson = json.load(f)
    with tempfile.TemporaryDirectory() as work:
        scenes, lines, total = plan(lesson, work)
        low, high = lesson.get("length", [20, 60])
        if not low <= total <= high:
            sys.exit(f"{path}: {total:.1f} s, not within {low}..{high} s")
        frames, unique = render_frames(scenes, total, work)
        target = encode(lesson, frames, lines, total, work)
    print(f"{lesson['video']}: {total:.1f} s, {len(lines)} lines, {unique} pictures, "
          f"{os.path.getsize(target) // 1024} KiB")


def main():
    files = sys.argv[1:] or sorted(
        os.path.join(LESSONS, f) for f in os.listdir(LESSONS) if f.endswith(".json"))
    for path in files:
        make(path)


if __name__ == "__main__":
    main()
