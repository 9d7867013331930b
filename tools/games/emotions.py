"""Emotions (cap1game4): six face looks, the sadder ones first, and five pictures of
situations with the two looks that fit each."""
from gamescene import camera, game, node, scene, sequence, sprite, svg

ART = "Games/DetectEmotions/"
EYES = '<circle cx="85" cy="100" r="11" fill="#263238"/><circle cx="155" cy="100" r="11" fill="#263238"/>'
CLOSED = ('<path d="M70 102 Q85 88 100 102 M140 102 Q155 88 170 102" stroke="#263238" '
          'stroke-width="7" fill="none" stroke-linecap="round"/>')
CHEEKS = '<circle cx="62" cy="140" r="14" fill="#ff8a80" opacity="0.55"/><circle cx="178" cy="140" r="14" fill="#ff8a80" opacity="0.55"/>'


def face(colour, features):
    return (f'<circle cx="120" cy="120" r="110" fill="{colour}" stroke="#e0a030" '
            f'stroke-width="6"/>\n{features}')


# In the game's order: 0-2 the sadder looks, 3-5 the happier ones.
LOOKS = {
    "Sad": face("#ffe082", EYES + """
<path d="M64 84 L100 70 M176 84 L140 70" stroke="#263238" stroke-width="6" stroke-linecap="round"/>
<path d="M80 175 Q120 140 160 175" stroke="#263238" stroke-width="8" fill="none" stroke-linecap="round"/>
<path d="M155 118 Q165 140 155 150 Q145 140 155 118 Z" fill="#4fc3f7"/>"""),
    "Angry": face("#ffab91", EYES + """
<path d="M62 72 L104 92 M178 72 L136 92" stroke="#263238" stroke-width="8" stroke-linecap="round"/>
<path d="M82 170 Q120 150 158 170" stroke="#263238" stroke-width="8" fill="none" stroke-linecap="round"/>"""),
    "Scared": face("#e1f5fe", """
<circle cx="85" cy="100" r="18" fill="#ffffff" stroke="#263238" stroke-width="4"/><circle cx="85" cy="102" r="8" fill="#263238"/>
<circle cx="155" cy="100" r="18" fill="#ffffff" stroke="#263238" stroke-width="4"/><circle cx="155" cy="102" r="8" fill="#263238"/>
<path d="M66 66 Q85 56 102 66 M138 66 Q155 56 174 66" stroke="#263238" stroke-width="6" fill="none" stroke-linecap="round"/>
<ellipse cx="120" cy="165" rx="18" ry="22" fill="#263238"/>"""),
    "Happy": face("#ffe082", EYES + CHEEKS + """
<path d="M72 145 Q120 195 168 145" stroke="#263238" stroke-width="8" fill="none" stroke-linecap="round"/>"""),
    "Laughing": face("#ffd54f", CLOSED + CHEEKS + """
<path d="M70 135 H170 Q165 200 120 200 Q75 200 70 135 Z" fill="#6d4c41"/>
<path d="M92 180 Q120 165 148 180 Q135 198 120 198 Q105 198 92 180 Z" fill="#ef5350"/>"""),
    "Calm": face("#fff59d", CLOSED + CHEEKS + """
<path d="M88 158 Q120 178 152 158" stroke="#263238" stroke-width="7" fill="none" stroke-linecap="round"/>"""),
}
LOOK = {name: i for i, name in enumerate(LOOKS)}

FRAME = '<rect x="8" y="8" width="484" height="364" rx="30" fill="{sky}" stroke="#ffffff" stroke-width="14"/>'

# Each picture with the look that fits it on the left and the one on the right.
PICTURES = {
    "Birthday": ("Happy", "Laughing", FRAME.format(sky="#fce4ec") + """
<rect x="150" y="200" width="200" height="110" rx="12" fill="#f48fb1"/><rect x="150" y="240" width="200" height="18" fill="#ffffff"/>
<rect x="130" y="300" width="240" height="20" rx="8" fill="#bcaaa4"/>
<rect x="195" y="150" width="12" height="50" fill="#4fc3f7"/><rect x="245" y="150" width="12" height="50" fill="#aed581"/><rect x="295" y="150" width="12" height="50" fill="#ffb74d"/>
<path d="M201 130 Q210 145 201 150 Q192 145 201 130 Z M251 130 Q260 145 251 150 Q242 145 251 130 Z M301 130 Q310 145 301 150 Q292 145 301 130 Z" fill="#ffca28"/>
<ellipse cx="80" cy="110" rx="34" ry="42" fill="#e57373"/><path d="M80 152 Q90 200 75 260" stroke="#757575" stroke-width="3" fill="none"/>
<ellipse cx="420" cy="100" rx="34" ry="42" fill="#64b5f6"/><path d="M420 142 Q410 200 425 260" stroke="#757575" stroke-width="3" fill="none"/>"""),
    "BrokenToy": ("Sad", "Angry", FRAME.format(sky="#eceff1") + """
<rect x="40" y="300" width="420" height="60" fill="#d7ccc8"/>
<circle cx="190" cy="210" r="62" fill="#a1887f"/><circle cx="145" cy="160" r="22" fill="#a1887f"/><circle cx="235" cy="160" r="22" fill="#a1887f"/>
<circle cx="170" cy="200" r="7" fill="#3e2723"/><circle cx="210" cy="200" r="7" fill="#3e2723"/>
<ellipse cx="190" cy="300" rx="60" ry="30" fill="#a1887f"/>
<ellipse cx="340" cy="310" rx="28" ry="18" fill="#a1887f" transform="rotate(30 340 310)"/>
<ellipse cx="400" cy="325" rx="26" ry="14" fill="#a1887f" transform="rotate(-20 400 325)"/>
<path d="M250 230 L275 250 L260 270 L285 290" stroke="#5d4037" stroke-width="6" fill="none"/>"""),
    "Storm": ("Scared", "Sad", FRAME.format(sky="#90a4ae") + """
<ellipse cx="200" cy="120" rx="120" ry="60" fill="#546e7a"/><ellipse cx="310" cy="110" rx="100" ry="55" fill="#455a64"/>
<path d="M260 150 L220 240 L260 240 L230 330 L320 210 L275 210 L300 150 Z" fill="#ffeb3b"/>
<path d="M100 200 l-15 40 M150 210 l-15 40 M360 200 l-15 40 M410 190 l-15 40 M120 280 l-15 40 M390 280 l-15 40" stroke="#b3e5fc" stroke-width="7" stroke-linecap="round"/>"""),
    "Puppy": ("Laughing", "Happy", FRAME.format(sky="#c8e6c9") + """
<rect x="16" y="280" width="468" height="84" rx="20" fill="#81c784"/>
<ellipse cx="220" cy="250" rx="85" ry="55" fill="#ffcc80"/><circle cx="150" cy="180" r="55" fill="#ffcc80"/>
<ellipse cx="110" cy="185" rx="18" ry="38" fill="#a1662f"/><ellipse cx="190" cy="185" rx="18" ry="38" fill="#a1662f"/>
<circle cx="135" cy="170" r="7" fill="#3e2723"/><circle cx="165" cy="170" r="7" fill="#3e2723"/><ellipse cx="150" cy="195" rx="10" ry="7" fill="#3e2723"/>
<path d="M300 235 Q345 200 330 170" stroke="#ffcc80" stroke-width="16" fill="none" stroke-linecap="round"/>
<rect x="160" y="285" width="20" height="40" rx="8" fill="#ffb74d"/><rect x="260" y="285" width="20" height="40" rx="8" fill="#ffb74d"/>
<circle cx="390" cy="300" r="34" fill="#e53935"/><path d="M360 290 Q390 310 420 290" stroke="#ffffff" stroke-width="6" fill="none"/>"""),
    "Bedtime": ("Calm", "Happy", FRAME.format(sky="#283593") + """
<circle cx="400" cy="80" r="40" fill="#fff59d"/><circle cx="420" cy="70" r="36" fill="#283593"/>
<circle cx="100" cy="70" r="5" fill="#ffffff"/><circle cx="200" cy="50" r="4" fill="#ffffff"/><circle cx="300" cy="90" r="5" fill="#ffffff"/>
<rect x="70" y="220" width="360" height="90" rx="20" fill="#8d6e63"/>
<rect x="80" y="200" width="340" height="60" rx="24" fill="#90caf9"/>
<rect x="90" y="180" width="90" height="50" rx="20" fill="#ffffff"/>
<rect x="70" y="160" width="20" height="170" rx="8" fill="#6d4c41"/><rect x="410" y="190" width="20" height="140" rx="8" fill="#6d4c41"/>
<path d="M250 190 L300 175 L350 190 L350 215 L300 200 L250 215 Z" fill="#ef5350"/>"""),
}

ROOM = """
<rect width="1920" height="1080" fill="#fff8e1"/>
<rect y="820" width="1920" height="260" fill="#ffe0b2"/>
<path d="M0 820 H1920" stroke="#ffcc80" stroke-width="12"/>
<circle cx="160" cy="160" r="40" fill="#ffecb3"/><circle cx="1760" cy="160" r="40" fill="#ffecb3"/>
<circle cx="960" cy="60" r="24" fill="#ffecb3"/><circle cx="300" cy="980" r="30" fill="#ffcc80"/>
<circle cx="1600" cy="960" r="30" fill="#ffcc80"/>
"""

FACE_PLACES = [(-6.3, 2.2), (-6.3, -2.2), (6.3, 2.2), (6.3, -2.2)]


def draw():
    svg(ART + "room", 1920, 1080, ROOM)
    for name, body in LOOKS.items():
        svg(ART + "Faces/" + name, 240, 240, body)
    for name, (_, _, body) in PICTURES.items():
        svg(ART + "Pictures/" + name, 500, 380, body)


def build():
    pictures = [sprite(name, ART + "Pictures/" + name, "foreground1", active=i == 0, scale=1.35,
                       extra=[{"type": "EmotionsList", "emotion1Index": LOOK[left],
                               "emotion2Index": LOOK[right]}])
                for i, (name, (left, right, _)) in enumerate(PICTURES.items())]
    faces = []
    for i, (x, y) in enumerate(FACE_PLACES):
        path = f"Face{i}"
        faces.append(node(path, x=x, y=y, components=[
            {"type": "CircleCollider2D", "radius": 1.15},
            sequence([f"{path}/{look}" for look in LOOKS])],
            children=[sprite(look, ART + "Faces/" + look, "foreground2", active=j == 0)
                      for j, look in enumerate(LOOKS)]))
    objects = [
        camera("#fff8e1"),
        sprite("Background", ART + "room", "background"),
        node("Picture", y=0.2, components=[sequence([f"Picture/{p}" for p in PICTURES])],
             children=pictures),
        *faces,
        game("DetectEmotions", {
            "picture": "Picture", "faces": [f"Face{i}" for i in range(4)],
            "emotionsList": [f"Picture/{p}" for p in PICTURES]}),
    ]
    scene("cap1game4", objects)


if __name__ == "__main__":
    draw()
    build()
