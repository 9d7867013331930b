#!/usr/bin/env python3
"""Makes the sample magazine of the "Revista" scene: the spread images, the detail images of the
page regions and of the page areas, the area metadata files, the artwork of the reader's controls
and the scene itself. Run it again after changing a page below; what it writes is committed.

    tools/magazine/make_magazine.py            # writes into content/

Texts are drawn as outlines (the engine's SVG reader draws no text), from Liberation Sans.
Debian packages: tools/magazine/packages.txt.
"""

import json
import math
import pathlib

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
RESOURCES = CONTENT / "Resources"
FONTS = pathlib.Path("/usr/share/fonts/truetype/liberation2")

PAGE_W, PAGE_H = 680, 850
SPREAD_W = 2 * PAGE_W
PPU = 100  # pixels per world unit
SPREAD_Y = 0.3  # world y of the spread's centre
SPREADS = "Magazine/Spreads/"
DETAILS = "Magazine/Details/"
AREAS = "Magazine/Areas"
AREA_DETAILS = "revista"  # the scene name in lower case
UI = "Magazine/UI/"


class Font:
    def __init__(self, file):
        self.font = TTFont(file)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.em = self.font["head"].unitsPerEm

    def width(self, text, size):
        total = 0
        for ch in text:
            name = self.cmap.get(ord(ch), ".notdef")
            total += self.glyphs[name].width
        return total * size / self.em

    def path(self, text, x, y, size, anchor="start"):
        """The text as one SVG path, its baseline at y."""
        if anchor == "middle":
            x -= self.width(text, size) / 2
        elif anchor == "end":
            x -= self.width(text, size)
        scale = size / self.em
        pen = SVGPathPen(self.glyphs)
        cursor = 0
        for ch in text:
            name = self.cmap.get(ord(ch), ".notdef")
            glyph = self.glyphs[name]
            glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, x + cursor * scale, y)))
            cursor += glyph.width
        return pen.getCommands()


REGULAR = Font(FONTS / "LiberationSans-Regular.ttf")
BOLD = Font(FONTS / "LiberationSans-Bold.ttf")


def text(content, x, y, size, fill, bold=False, anchor="start"):
    font = BOLD if bold else REGULAR
    return f'<path d="{font.path(content, x, y, size, anchor)}" fill="{fill}"/>'


# Pictures, each drawn into the box (x, y, w, h) of a page.

def animal(body, ears, face="#fff4e0", tail=None):
    def draw(x, y, w, h):
        cx, cy = x + w / 2, y + h * 0.58
        r = min(w, h) * 0.3
        parts = []
        if tail:
            parts.append(f'<ellipse cx="{cx + r * 1.3}" cy="{cy + r * 0.4}" rx="{r * 0.55}" '
                         f'ry="{r * 0.9}" fill="{tail}"/>')
        parts.append(f'<ellipse cx="{cx}" cy="{cy + r * 0.7}" rx="{r * 1.05}" ry="{r * 0.75}" '
                     f'fill="{body}"/>')
        if ears == "long":
            for side in (-1, 1):
                parts.append(f'<ellipse cx="{cx + side * r * 0.4}" cy="{cy - r * 1.4}" '
                             f'rx="{r * 0.2}" ry="{r * 0.65}" fill="{body}"/>')
        elif ears == "pointed":
            for side in (-1, 1):
                ex = cx + side * r * 0.55
                parts.append(f'<polygon points="{ex - r * 0.3},{cy - r * 0.6} {ex},{cy - r * 1.35} '
                             f'{ex + r * 0.3},{cy - r * 0.6}" fill="{body}"/>')
        else:
            for side in (-1, 1):
                parts.append(f'<circle cx="{cx + side * r * 0.7}" cy="{cy - r * 0.75}" '
                             f'r="{r * 0.3}" fill="{body}"/>')
        parts.append(f'<circle cx="{cx}" cy="{cy - r * 0.1}" r="{r * 0.85}" fill="{body}"/>')
        parts.append(f'<ellipse cx="{cx}" cy="{cy + r * 0.2}" rx="{r * 0.5}" ry="{r * 0.4}" '
                     f'fill="{face}"/>')
        for side in (-1, 1):
            parts.append(f'<circle cx="{cx + side * r * 0.32}" cy="{cy - r * 0.25}" '
                         f'r="{r * 0.1}" fill="#2b2b2b"/>')
        parts.append(f'<circle cx="{cx}" cy="{cy + r * 0.08}" r="{r * 0.09}" fill="#2b2b2b"/>')
        return "".join(parts)
    return draw


def tree(x, y, w, h):
    return (f'<rect x="{x + w * 0.12}" y="{y + h * 0.45}" width="{w * 0.05}" height="{h * 0.45}" '
            f'fill="#8a5a34"/><circle cx="{x + w * 0.145}" cy="{y + h * 0.38}" r="{h * 0.2}" '
            f'fill="#4f9d45"/>')


def sun(x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.22
    rays = "".join(
        f'<line x1="{cx + math.cos(a) * r * 1.25}" y1="{cy + math.sin(a) * r * 1.25}" '
        f'x2="{cx + math.cos(a) * r * 1.7}" y2="{cy + math.sin(a) * r * 1.7}" stroke="#f5a623" '
        f'stroke-width="12" stroke-linecap="round"/>'
        for a in (i * math.pi / 6 for i in range(12)))
    return rays + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffd23f"/>'


def flower(x, y, w, h):
    parts = []
    for i, colour in enumerate(("#ff7aa8", "#ffb347", "#b58cff")):
        cx, cy = x + w * (0.25 + 0.25 * i), y + h * 0.45
        parts.append(f'<rect x="{cx - 4}" y="{cy}" width="8" height="{h * 0.45}" fill="#4f9d45"/>')
        for k in range(6):
            a = k * math.pi / 3
            parts.append(f'<circle cx="{cx + math.cos(a) * 30}" cy="{cy + math.sin(a) * 30}" '
                         f'r="22" fill="{colour}"/>')
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="18" fill="#ffe066"/>')
    return "".join(parts)


def leaves(x, y, w, h):
    colours = ("#e0752d", "#c9452f", "#e8b33a", "#a8572b")
    return "".join(
        f'<ellipse cx="{x + w * (0.15 + 0.14 * i)}" cy="{y + h * (0.35 + 0.3 * (i % 2))}" rx="46" '
        f'ry="24" fill="{colours[i % 4]}" transform="rotate({30 * i} {x + w * (0.15 + 0.14 * i)} '
        f'{y + h * (0.35 + 0.3 * (i % 2))})"/>' for i in range(6))


def snowman(x, y, w, h):
    cx = x + w / 2
    flakes = "".join(f'<circle cx="{x + (i * 97) % w}" cy="{y + (i * 53) % h}" r="6" fill="#ffffff"/>'
                     for i in range(18))
    return (flakes + f'<circle cx="{cx}" cy="{y + h * 0.7}" r="{h * 0.22}" fill="#ffffff" '
            f'stroke="#9fc4e8" stroke-width="4"/><circle cx="{cx}" cy="{y + h * 0.35}" '
            f'r="{h * 0.15}" fill="#ffffff" stroke="#9fc4e8" stroke-width="4"/>'
            f'<polygon points="{cx},{y + h * 0.35} {cx + 50},{y + h * 0.38} {cx},{y + h * 0.4}" '
            f'fill="#f28c28"/><circle cx="{cx - 18}" cy="{y + h * 0.31}" r="6" fill="#2b2b2b"/>'
            f'<circle cx="{cx + 18}" cy="{y + h * 0.31}" r="6" fill="#2b2b2b"/>')


def rain(x, y, w, h):
    cx, cy = x + w / 2, y + h * 0.35
    drops = "".join(f'<ellipse cx="{cx - 120 + 48 * i}" cy="{cy + 110 + 30 * (i % 2)}" rx="9" '
                    f'ry="16" fill="#4a90d9"/>' for i in range(6))
    return (f'<circle cx="{cx - 70}" cy="{cy}" r="60" fill="#b8c4d0"/><circle cx="{cx + 10}" '
            f'cy="{cy - 30}" r="80" fill="#c8d2dc"/><circle cx="{cx + 90}" cy="{cy + 5}" r="55" '
            f'fill="#b8c4d0"/>' + drops)


def rainbow(x, y, w, h):
    cx, cy = x + w / 2, y + h * 0.85
    colours = ("#e94b3c", "#f39c12", "#f7dc4a", "#5cb85c", "#4a90d9", "#7d5ba6")
    return "".join(f'<path d="M {cx - 240 + 22 * i} {cy} A {240 - 22 * i} {240 - 22 * i} 0 0 1 '
                   f'{cx + 240 - 22 * i} {cy}" fill="none" stroke="{c}" stroke-width="22"/>'
                   for i, c in enumerate(colours))


def shape(kind, colour):
    def draw(x, y, w, h):
        cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.36
        if kind == "circle":
            return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>'
        if kind == "square":
            return f'<rect x="{cx - r}" y="{cy - r}" width="{2 * r}" height="{2 * r}" fill="{colour}"/>'
        return (f'<polygon points="{cx},{cy - r} {cx + r * 1.1},{cy + r * 0.8} {cx - r * 1.1},'
                f'{cy + r * 0.8}" fill="{colour}"/>')
    return draw


def palette(x, y, w, h):
    colours = ("#e94b3c", "#f7dc4a", "#4a90d9", "#5cb85c", "#f39c12", "#7d5ba6")
    return "".join(f'<circle cx="{x + w * (0.2 + 0.3 * (i % 3))}" cy="{y + h * (0.3 + 0.4 * (i // 3))}" '
                   f'r="55" fill="{c}"/>' for i, c in enumerate(colours))


def counting(x, y, w, h):
    return "".join(f'<circle cx="{x + w * (0.12 + 0.19 * i)}" cy="{y + h * 0.5}" r="{30 + 6 * i}" '
                   f'fill="#f28c8c"/>' for i in range(5))


def forest(x, y, w, h):
    return (tree(x, y, w, h) + tree(x + w * 0.3, y + h * 0.05, w, h * 0.95) +
            tree(x + w * 0.62, y, w, h) + sun(x + w * 0.55, y - h * 0.25, w * 0.5, h * 0.6))


CHAPTERS = [
    ("Animalele pădurii", "#4f9d45", 2),
    ("Anotimpurile", "#e0752d", 8),
    ("Culori și forme", "#4a90d9", 14),
]

PAGES = {
    2: ("Vulpea", animal("#e8743b", "pointed", tail="#f0a070"),
        ["Vulpea are blana roșcată", "și o coadă stufoasă.", "Ea doarme într-o vizuină."]),
    3: ("Ariciul", animal("#8c6e54", "round"),
        ["Ariciul are țepi pe spate.", "Când se sperie, se face", "ghem."]),
    4: ("Ursul", animal("#7a5230", "round"),
        ["Ursul iubește mierea.", "Iarna doarme în bârlog."]),
    5: ("Veverița", animal("#c0642a", "pointed", tail="#d98a4f"),
        ["Veverița strânge alune", "pentru iarnă."]),
    6: ("Bufnița", animal("#9b7b5c", "pointed", face="#f3e3c3"),
        ["Bufnița vede bine noaptea.", "Ziua se odihnește."]),
    7: ("Iepurele", animal("#d8d0c8", "long"),
        ["Iepurele sare repede", "și are urechi lungi."]),
    8: ("Primăvara", flower,
        ["Primăvara înfloresc", "ghioceii și lalelele.", "Păsările se întorc acasă."]),
    9: ("Vara", sun,
        ["Vara este cald și soare.", "Mergem la mare și ne", "jucăm în nisip."]),
    10: ("Toamna", leaves,
         ["Toamna frunzele cad.", "Culegem mere și struguri."]),
    11: ("Iarna", snowman,
         ["Iarna ninge.", "Facem un om de zăpadă."]),
    12: ("Ploaia", rain,
         ["Ploaia udă florile", "și umple bălțile."]),
    13: ("Curcubeul", rainbow,
         ["După ploaie apare", "curcubeul cu șapte culori."]),
    14: ("Cercul", shape("circle", "#e94b3c"),
         ["Cercul este rotund,", "ca o minge sau ca soarele."]),
    15: ("Pătratul", shape("square", "#4a90d9"),
         ["Pătratul are patru laturi", "egale."]),
    16: ("Triunghiul", shape("triangle", "#5cb85c"),
         ["Triunghiul are trei colțuri."]),
    17: ("Culorile", palette,
         ["Roșu, galben, albastru:", "care îți place cel mai mult?"]),
    18: ("Să numărăm!", counting,
         ["Câte bile vezi?", "Numără cu degetul."]),
    19: ("La revedere!", sun,
         ["Ne vedem în numărul", "următor al revistei!"]),
}

# Spreads whose pages carry clickable areas, and which parts of the page they mark.
AREA_PARTS = {2: ["picture"], 3: ["picture"], 8: ["picture", "text"], 9: ["picture"],
              10: ["picture", "text"], 11: ["text"], 14: ["picture", "text"],
              15: ["picture", "text"]}
# Pages without detail images for their regions: the reader shows no preview there.
NO_REGION_DETAILS = {0, 18, 19}

PICTURE_BOX = (60, 150, 560, 370)
TEXT_TOP = 580
LINE_HEIGHT = 46


def chapter_of(page):
    current = None
    for chapter in CHAPTERS:
        if page >= chapter[2]:
            current = chapter
    return current


def page_frame(inner):
    return (f'<rect width="{PAGE_W}" height="{PAGE_H}" fill="#fffdf6"/>{inner}')


def story_page(number):
    heading, picture, lines = PAGES[number]
    title, colour, _ = chapter_of(number)
    x, y, w, h = PICTURE_BOX
    parts = [f'<rect width="{PAGE_W}" height="110" fill="{colour}"/>',
             text(heading, 60, 78, 48, "#ffffff", bold=True),
             text(title, PAGE_W - 40, 40, 20, "#ffffff", anchor="end"),
             f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="24" fill="#eef6ff" '
             f'stroke="{colour}" stroke-width="6"/>',
             picture(x + 10, y + 10, w - 20, h - 20)]
    for i, line in enumerate(lines):
        parts.append(text(line, 60, TEXT_TOP + 30 + i * LINE_HEIGHT, 32, "#333333"))
    parts.append(text(str(number), PAGE_W / 2, PAGE_H - 30, 26, "#888888", anchor="middle"))
    return page_frame("".join(parts))


def cover_page():
    parts = [f'<rect width="{PAGE_W}" height="{PAGE_H}" fill="#ffd98a"/>',
             f'<rect x="0" y="600" width="{PAGE_W}" height="250" fill="#9bd770"/>',
             forest(40, 330, 600, 300),
             animal("#e8743b", "pointed", tail="#f0a070")(330, 520, 300, 260),
             text("Revista", PAGE_W / 2, 150, 96, "#c4471a", bold=True, anchor="middle"),
             text("VESK", PAGE_W / 2, 260, 96, "#1f5f99", bold=True, anchor="middle"),
             text("Numărul 1", PAGE_W / 2, 320, 34, "#5a3b12", anchor="middle")]
    return "".join(parts)


def contents_page():
    parts = [f'<rect width="{PAGE_W}" height="{PAGE_H}" fill="#fffdf6"/>',
             text("Cuprins", 60, 120, 60, "#1f5f99", bold=True)]
    for i, (title, colour, page) in enumerate(CHAPTERS):
        top = 180 + i * 110
        parts.append(f'<rect x="60" y="{top}" width="560" height="84" rx="18" fill="{colour}"/>')
        parts.append(text(title, 90, top + 55, 36, "#ffffff", bold=True))
        parts.append(text(str(page), 590, top + 55, 36, "#ffffff", bold=True, anchor="end"))
    notes = ["Dragi părinți,", "citiți revista împreună cu", "cel mic. Atingeți o imagine",
             "ca să o vedeți mai mare."]
    for i, line in enumerate(notes):
        parts.append(text(line, 60, 560 + i * 50, 32, "#333333", bold=(i == 0)))
    parts.append(text("1", PAGE_W / 2, PAGE_H - 30, 26, "#888888", anchor="middle"))
    return "".join(parts)


def page_body(number):
    if number == 0:
        return cover_page()
    if number == 1:
        return contents_page()
    return story_page(number)


def svg(width, height, body, view=None):
    box = view or (0, 0, width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{box[0]} {box[1]} {box[2]} {box[3]}">{body}</svg>\n')


def write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(content, encoding="utf-8")


def spread_body(left):
    return (f'<g>{page_body(left)}</g><g transform="translate({PAGE_W} 0)">'
            f'{page_body(left + 1)}</g><rect x="{PAGE_W - 3}" y="0" width="6" height="{PAGE_H}" '
            f'fill="#d8d0c0"/>')


def area_rect(number, part):
    """The page rectangle, in page pixels, that an area of the part marks."""
    if part == "picture":
        return PICTURE_BOX
    lines = len(PAGES[number][2])
    return (50, TEXT_TOP - 10, 580, lines * LINE_HEIGHT + 30)


def world_rect(number, rect):
    x, y, w, h = rect
    left = (number % 2) * PAGE_W
    return {"x": round((left + x) / PPU - SPREAD_W / PPU / 2, 2),
            "y": round(SPREAD_Y + PAGE_H / PPU / 2 - (y + h) / PPU, 2),
            "width": round(w / PPU, 2), "height": round(h / PPU, 2)}


def metadata_file(left):
    areas = []
    for number in (left, left + 1):
        for index, part in enumerate(AREA_PARTS.get(number, [])):
            rect = world_rect(number, area_rect(number, part))
            rect["position"] = {"x": rect["x"], "y": rect["y"], "z": 0}
            areas.append({"Rect": rect, "Metadata": f"{number}_{index + 1}"})
    return areas


def area_detail(number, rect):
    x, y, w, h = rect
    scale = min(1300 / w, 800 / h)
    return svg(round(w * scale), round(h * scale), page_body(number), (x, y, w, h))


def icon(body, size=160):
    return svg(size, size, body)


def arrow(direction, colour, double=False):
    c = 80
    pts = [(-22, -40), (30, 0), (-22, 40)] if direction > 0 else [(22, -40), (-30, 0), (22, 40)]
    heads = [0] if not double else [-16, 16]
    body = f'<circle cx="{c}" cy="{c}" r="74" fill="{colour}" stroke="#ffffff" stroke-width="8"/>'
    for dx in heads:
        points = " ".join(f"{c + px + dx},{c + py}" for px, py in pts)
        body += f'<polyline points="{points}" fill="none" stroke="#ffffff" stroke-width="16" ' \
                f'stroke-linecap="round" stroke-linejoin="round"/>'
    return icon(body)


def write_ui():
    write(RESOURCES / (UI + "next.svg"), arrow(1, "#f28c28"))
    write(RESOURCES / (UI + "prev.svg"), arrow(-1, "#f28c28"))
    write(RESOURCES / (UI + "nextChapter.svg"), arrow(1, "#1f5f99", double=True))
    write(RESOURCES / (UI + "prevChapter.svg"), arrow(-1, "#1f5f99", double=True))
    cross = ('<circle cx="80" cy="80" r="74" fill="#e94b3c" stroke="#ffffff" stroke-width="8"/>'
             '<path d="M52 52 L108 108 M108 52 L52 108" stroke="#ffffff" stroke-width="18" '
             'stroke-linecap="round"/>')
    write(RESOURCES / (UI + "close.svg"), icon(cross))
    back = ('<circle cx="80" cy="80" r="74" fill="#5cb85c" stroke="#ffffff" stroke-width="8"/>'
            '<path d="M100 44 L56 80 L100 116" fill="none" stroke="#ffffff" stroke-width="18" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    write(RESOURCES / (UI + "back.svg"), icon(back))
    lines = "".join(f'<rect x="50" y="{50 + 24 * i}" width="60" height="10" rx="5" fill="#ffffff"/>'
                    for i in range(3))
    book = ('<circle cx="80" cy="80" r="74" fill="#7d5ba6" stroke="#ffffff" stroke-width="8"/>'
            + lines)
    write(RESOURCES / (UI + "contents.svg"), icon(book))
    write(RESOURCES / (UI + "previewFrame.svg"),
          svg(440, 290, '<rect x="4" y="4" width="432" height="282" rx="18" fill="#ffffff" '
              'stroke="#1f5f99" stroke-width="8"/>'))
    write(RESOURCES / (UI + "background.svg"),
          svg(1920, 1080, '<rect width="1920" height="1080" fill="#8fb8d8"/>'
              '<rect y="900" width="1920" height="180" fill="#7aa6c8"/>'))
    write(RESOURCES / (UI + "dim.svg"),
          svg(1920, 1080, '<rect width="1920" height="1080" fill="#000000" fill-opacity="0.7"/>'))
    # At the size the scene shows them, as UI images stretch their sprite.
    for name, width, height, radius in (("panel", 640, 480, 32), ("entry", 520, 80, 20),
                                        ("field", 120, 44, 10)):
        write(RESOURCES / (UI + f"{name}.svg"),
              svg(width, height, f'<rect width="{width}" height="{height}" rx="{radius}" '
                  'fill="#ffffff"/>'))
    # Areas are cut from this texture: as large as a whole spread.
    write(RESOURCES / "Draw/rect.svg",
          svg(SPREAD_W, PAGE_H, f'<rect width="{SPREAD_W}" height="{PAGE_H}" fill="#ffffff"/>'))


def write_pages():
    lefts = list(range(0, 20, 2))
    for left in lefts:
        write(RESOURCES / f"{SPREADS}{left}-{left + 1}.svg", svg(SPREAD_W, PAGE_H, spread_body(left)))
        areas = metadata_file(left)
        if areas:
            write(RESOURCES / f"{AREAS}/Page{left}.json",
                  json.dumps({"Areas": areas}, indent=2, ensure_ascii=False) + "\n")
        for number in (left, left + 1):
            if number not in NO_REGION_DETAILS:
                for k, top in ((1, 0), (2, PAGE_H / 2)):
                    write(RESOURCES / f"{DETAILS}{number}_{k}.svg",
                          svg(SPREAD_W, PAGE_H, page_body(number), (0, top, PAGE_W, PAGE_H / 2)))
            for index, part in enumerate(AREA_PARTS.get(number, [])):
                write(RESOURCES / f"{AREA_DETAILS}/{number}_{index + 1}.svg",
                      area_detail(number, area_rect(number, part)))
    return lefts


if __name__ == "__main__":
    write_ui()
    spreads = write_pages()
    import revista_scene
    write(CONTENT / "scenes/Revista.json", revista_scene.scene(spreads, CHAPTERS))
