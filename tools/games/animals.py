"""Animal shadows (cap1game3): eight animals in colour and as silhouettes, and a meadow."""
import re

from gamescene import box, camera, game, node, scene, sequence, sprite, svg

ART = "Games/FindTheAnimals/"
SIZE = 220
EYE = '<circle cx="{x}" cy="{y}" r="6" fill="#212121"/>'

ANIMALS = {
    "Cat": """
<path d="M60 205 Q40 140 80 110 L150 110 Q185 140 170 205 Z" fill="#f5a623"/>
<path d="M165 190 Q215 170 200 120" stroke="#f5a623" stroke-width="16" fill="none" stroke-linecap="round"/>
<circle cx="112" cy="82" r="50" fill="#f5a623"/>
<path d="M70 60 L72 12 L104 40 Z M154 60 L152 12 L120 40 Z" fill="#f5a623"/>
<path d="M80 52 L80 28 L96 44 Z M144 52 L144 28 L128 44 Z" fill="#ffcfa0"/>
<ellipse cx="112" cy="100" rx="22" ry="14" fill="#ffe0b2"/>
""" + EYE.format(x=95, y=76) + EYE.format(x=129, y=76),
    "Dog": """
<path d="M50 205 Q40 130 95 120 L150 120 Q190 140 175 205 Z" fill="#a1887f"/>
<circle cx="112" cy="84" r="52" fill="#a1887f"/>
<ellipse cx="62" cy="92" rx="20" ry="44" fill="#6d4c41"/><ellipse cx="162" cy="92" rx="20" ry="44" fill="#6d4c41"/>
<ellipse cx="112" cy="108" rx="26" ry="18" fill="#d7ccc8"/><ellipse cx="112" cy="98" rx="10" ry="7" fill="#3e2723"/>
""" + EYE.format(x=94, y=74) + EYE.format(x=130, y=74),
    "Rabbit": """
<ellipse cx="110" cy="170" rx="58" ry="44" fill="#eeeeee"/>
<circle cx="110" cy="104" r="42" fill="#eeeeee"/>
<ellipse cx="88" cy="40" rx="15" ry="42" fill="#eeeeee"/><ellipse cx="132" cy="40" rx="15" ry="42" fill="#eeeeee"/>
<ellipse cx="88" cy="42" rx="7" ry="30" fill="#f8bbd0"/><ellipse cx="132" cy="42" rx="7" ry="30" fill="#f8bbd0"/>
<circle cx="110" cy="118" r="7" fill="#f48fb1"/><circle cx="168" cy="178" r="14" fill="#ffffff"/>
""" + EYE.format(x=95, y=98) + EYE.format(x=125, y=98),
    "Duck": """
<ellipse cx="110" cy="160" rx="80" ry="48" fill="#ffd54f"/>
<path d="M40 150 Q20 120 40 110 Q60 135 70 140 Z" fill="#ffca28"/>
<circle cx="150" cy="84" r="42" fill="#ffd54f"/>
<path d="M185 80 L215 92 L185 104 Z" fill="#ff8f00"/>
<path d="M80 150 Q110 130 140 150" stroke="#ffb300" stroke-width="8" fill="none"/>
""" + EYE.format(x=158, y=74),
    "Pig": """
<ellipse cx="110" cy="150" rx="82" ry="56" fill="#f8a5c2"/>
<rect x="50" y="185" width="22" height="30" rx="8" fill="#f78fb3"/><rect x="145" y="185" width="22" height="30" rx="8" fill="#f78fb3"/>
<circle cx="110" cy="82" r="48" fill="#f8a5c2"/>
<path d="M72 50 L66 18 L96 40 Z M148 50 L154 18 L124 40 Z" fill="#f78fb3"/>
<ellipse cx="110" cy="98" rx="22" ry="15" fill="#f78fb3"/>
<circle cx="102" cy="98" r="4" fill="#c2185b"/><circle cx="118" cy="98" r="4" fill="#c2185b"/>
""" + EYE.format(x=92, y=72) + EYE.format(x=128, y=72),
    "Elephant": """
<ellipse cx="125" cy="130" rx="80" ry="60" fill="#90a4ae"/>
<rect x="70" y="165" width="30" height="48" rx="10" fill="#78909c"/><rect x="150" y="165" width="30" height="48" rx="10" fill="#78909c"/>
<circle cx="70" cy="92" r="46" fill="#90a4ae"/>
<ellipse cx="100" cy="88" rx="30" ry="40" fill="#b0bec5"/>
<path d="M35 105 Q15 150 30 190 Q40 200 46 188 Q35 150 56 118 Z" fill="#90a4ae"/>
""" + EYE.format(x=58, y=80),
    "Giraffe": """
<ellipse cx="128" cy="150" rx="62" ry="36" fill="#ffca28"/>
<rect x="80" y="170" width="16" height="46" fill="#ffb300"/><rect x="160" y="170" width="16" height="46" fill="#ffb300"/>
<path d="M70 150 L86 50 L112 54 L108 150 Z" fill="#ffca28"/>
<ellipse cx="96" cy="40" rx="34" ry="22" fill="#ffca28"/>
<rect x="84" y="8" width="6" height="18" fill="#8d6e63"/><rect x="102" y="8" width="6" height="18" fill="#8d6e63"/>
<circle cx="128" cy="140" r="10" fill="#a1662f"/><circle cx="150" cy="160" r="9" fill="#a1662f"/>
<circle cx="100" cy="100" r="7" fill="#a1662f"/><circle cx="94" cy="130" r="6" fill="#a1662f"/>
""" + EYE.format(x=92, y=36),
    "Turtle": """
<ellipse cx="185" cy="150" rx="26" ry="20" fill="#66bb6a"/>
<ellipse cx="60" cy="185" rx="18" ry="14" fill="#66bb6a"/><ellipse cx="160" cy="185" rx="18" ry="14" fill="#66bb6a"/>
<path d="M30 170 Q40 80 110 78 Q180 80 190 170 Z" fill="#2e7d32"/>
<path d="M80 110 L110 96 L140 110 L140 140 L110 154 L80 140 Z" fill="#43a047"/>
""" + EYE.format(x=192, y=142),
}

SHADOW = "#37474f"

MEADOW = """
<rect width="1920" height="1080" fill="#b3e5fc"/>
<circle cx="1800" cy="110" r="70" fill="#fff59d"/>
<path d="M0 330 Q300 250 700 320 T1400 300 T1920 320 V1080 H0 Z" fill="#9ccc65"/>
<path d="M0 620 Q500 560 1000 620 T1920 600 V1080 H0 Z" fill="#8bc34a"/>
<rect x="1500" y="0" width="420" height="1080" fill="#fff3e0" opacity="0.55"/>
<circle cx="200" cy="960" r="10" fill="#fff176"/><circle cx="600" cy="1000" r="10" fill="#f48fb1"/>
<circle cx="1100" cy="980" r="10" fill="#fff176"/><circle cx="800" cy="420" r="10" fill="#f48fb1"/>
"""


def silhouette(body):
    return re.sub(r'(fill|stroke)="#[0-9a-fA-F]{6}"', rf'\1="{SHADOW}"', body)


# Where the shadows stand in the meadow.
PLACES = [(-7.0, 2.2), (-4.2, 2.2), (-1.4, 2.2), (1.4, 2.2),
          (-7.0, -2.2), (-4.2, -2.2), (-1.4, -2.2), (1.4, -2.2)]


def draw():
    svg(ART + "meadow", 1920, 1080, MEADOW)
    for name, body in ANIMALS.items():
        svg(ART + "Colour/" + name, SIZE, SIZE, body)
        svg(ART + "Shadows/" + name, SIZE, SIZE, silhouette(body))


def slot(index, y):
    path = f"Slot{index}"
    return node(path, x=7.3, y=y, components=[box(2.2, 2.2), sequence(
        [f"{path}/{name}" for name in ANIMALS])],
        children=[sprite(name, ART + "Colour/" + name, "foreground2", active=i == 0)
                  for i, name in enumerate(ANIMALS)])


def build():
    names = list(ANIMALS)
    objects = [
        camera("#b3e5fc"),
        sprite("Background", ART + "meadow", "background"),
        node("Shadows", children=[sprite(n, ART + "Shadows/" + n, "foreground1", x=x, y=y,
                                         active=False)
                                  for n, (x, y) in zip(names, PLACES)]),
        node("Animals", children=[sprite(n, ART + "Colour/" + n, "foreground2", x=x, y=y,
                                         active=False)
                                  for n, (x, y) in zip(names, PLACES)]),
        slot(0, 3.0), slot(1, 0), slot(2, -3.0),
        game("FindTheAnimals", {
            "goodFirstEffect": "GoodAnswerEffect", "badEffect": "WrongAnswerEffect",
            "animals": [f"Animals/{n}" for n in names],
            "animalShadows": [f"Shadows/{n}" for n in names],
            "rightSideAnimals": ["Slot0", "Slot1", "Slot2"],
            "rightSideAnimalsOutsidePosX": 11, "fadeColor": "#ffffff59"}),
    ]
    scene("cap1game3", objects)


if __name__ == "__main__":
    draw()
    build()
