"""Helpers shared by the generators of the chapter games: SVG files and scene objects."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
RESOURCES = os.path.join(ROOT, "content", "Resources")
SCENES = os.path.join(ROOT, "content", "scenes")

# Every game marks answers and its end with the same effects and sounds.
SOUNDS = {"goodSound": "Games/Sounds/good", "badSound": "Games/Sounds/bad",
          "endSound": "Games/Sounds/end"}
EFFECTS = {"goodEffect": "GoodAnswerEffect", "endEffect": "CelebrationEffect"}


def write(path, text):
    """Writes Resources/<path>.svg as it is."""
    file = os.path.join(RESOURCES, path + ".svg")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w", encoding="utf-8") as out:
        out.write(text)


def svg(path, width, height, body):
    """Writes Resources/<path>.svg, a picture of width x height pixels (100 pixels a unit)."""
    write(path, f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                  f'viewBox="0 0 {width} {height}">\n{body.strip()}\n</svg>\n')


def sprite(name, picture, layer="foreground1", x=0, y=0, children=None, extra=None,
           active=True, scale=None, order=0):
    renderer = {"type": "SpriteRenderer", "sprite": picture, "sortingLayerName": layer}
    if order:
        renderer["sortingOrder"] = order
    obj = {"name": name, "transform": {"position": [x, y, 0]},
           "components": [renderer] + (extra or [])}
    if scale is not None:
        obj["transform"]["scale"] = [scale, scale, 1]
    if not active:
        obj["active"] = False
    if children:
        obj["children"] = children
    return obj


def node(name, x=0, y=0, components=None, children=None, active=True):
    obj = {"name": name, "transform": {"position": [x, y, 0]}, "components": components or []}
    if children:
        obj["children"] = children
    if not active:
        obj["active"] = False
    return obj


def sequence(paths, current=0, **fields):
    return dict({"type": "ObjectSequence", "children": paths, "_currentChild": current}, **fields)


def box(width, height):
    return {"type": "BoxCollider2D", "size": [width, height]}


def camera(colour):
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Camera", "backgroundColor": colour}, {"type": "VESKCam"}]}


def game(component, fields):
    return {"name": "Game", "components": [dict({"type": component}, **SOUNDS, **EFFECTS,
                                                **fields)]}


def close_button():
    """The way out of a game, in the corner where the chapter map has its own: tapped, or Escape."""
    return sprite("Close", "Sprites/Capitol/back", "foreground5", x=-8.0, y=4.1,
                  extra=[{"type": "CircleCollider2D", "radius": 0.68, "offset": [0, 0.03]},
                         {"type": "GameCloseButton"}])


def scene(name, objects):
    with open(os.path.join(SCENES, name + ".json"), "w", encoding="utf-8") as out:
        json.dump({"objects": objects + [close_button()]}, out, ensure_ascii=False, indent=1)
        out.write("\n")
