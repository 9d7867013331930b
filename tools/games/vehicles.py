"""Vehicle halves (cap1game2): ten vehicles, each whole, as a white left half and as a coloured
right half, and a sky, a sea and a road to show them on."""
from gamescene import box, camera, game, node, scene, sequence, sprite, svg, write

ART = "Games/AssambleVehicles/"
W, H = 400, 240
LINE = 'stroke="#34495e" stroke-width="5" stroke-linejoin="round"'

# Drawn in the order of the game: 0-2 fly, 3-6 sail, 7-9 drive. {a} {b} {c} are the vehicle's
# colours, {w} its windows, {d} its dark parts.
VEHICLES = [
    ("Airplane", {"a": "#e74c3c", "b": "#ecf0f1", "c": "#f1c40f"}, """
<path d="M40 130 Q60 95 120 98 L330 98 Q375 100 380 125 Q375 150 330 152 L120 152 Q60 150 40 130 Z" fill="{a}" {L}/>
<path d="M180 100 L240 30 L275 30 L250 100 Z" fill="{b}" {L}/>
<path d="M180 150 L240 215 L275 215 L250 150 Z" fill="{b}" {L}/>
<path d="M50 125 L30 70 L70 70 L95 105 Z" fill="{c}" {L}/>
<circle cx="300" cy="120" r="11" fill="{w}" {L}/><circle cx="265" cy="120" r="11" fill="{w}" {L}/>
<circle cx="155" cy="120" r="11" fill="{w}" {L}/><circle cx="120" cy="120" r="11" fill="{w}" {L}/>"""),
    ("Helicopter", {"a": "#27ae60", "b": "#f39c12", "c": "#95a5a6"}, """
<rect x="80" y="30" width="240" height="12" rx="6" fill="{c}" {L}/><rect x="194" y="40" width="12" height="35" fill="{c}" {L}/>
<path d="M120 130 Q120 75 200 75 Q290 75 300 130 Q300 180 220 180 L160 180 Q120 180 120 130 Z" fill="{a}" {L}/>
<path d="M125 120 L30 110 L30 135 L125 145 Z" fill="{a}" {L}/><rect x="20" y="95" width="18" height="55" rx="8" fill="{b}" {L}/>
<path d="M225 90 Q285 92 292 130 L225 130 Z" fill="{w}" {L}/>
<path d="M150 205 H300 M180 180 V205 M260 180 V205" stroke="#34495e" stroke-width="8" fill="none" stroke-linecap="round"/>"""),
    ("HotAirBalloon", {"a": "#e67e22", "b": "#9b59b6", "c": "#a0522d"}, """
<path d="M200 15 Q300 15 300 100 Q300 150 235 185 L165 185 Q100 150 100 100 Q100 15 200 15 Z" fill="{a}" {L}/>
<path d="M200 15 Q240 60 235 185 L165 185 Q160 60 200 15 Z" fill="{b}" {L}/>
<path d="M170 185 L180 205 M230 185 L220 205" stroke="#34495e" stroke-width="5"/>
<rect x="172" y="203" width="56" height="30" rx="5" fill="{c}" {L}/>"""),
    ("Sailboat", {"a": "#c0392b", "b": "#ecf0f1", "c": "#f1c40f"}, """
<rect x="196" y="20" width="10" height="150" fill="{d}" {L}/>
<path d="M210 25 L330 160 L210 160 Z" fill="{b}" {L}/><path d="M190 45 L90 160 L190 160 Z" fill="{c}" {L}/>
<path d="M50 170 H350 L310 220 H90 Z" fill="{a}" {L}/>"""),
    ("Ship", {"a": "#2c3e50", "b": "#ecf0f1", "c": "#e74c3c"}, """
<rect x="240" y="40" width="40" height="70" fill="{c}" {L}/><rect x="170" y="55" width="40" height="55" fill="{c}" {L}/>
<rect x="110" y="105" width="200" height="50" fill="{b}" {L}/>
<circle cx="150" cy="130" r="10" fill="{w}" {L}/><circle cx="200" cy="130" r="10" fill="{w}" {L}/><circle cx="250" cy="130" r="10" fill="{w}" {L}/>
<path d="M30 155 H380 L340 220 H70 Z" fill="{a}" {L}/>"""),
    ("Submarine", {"a": "#f1c40f", "b": "#e67e22", "c": "#7f8c8d"}, """
<rect x="225" y="30" width="14" height="45" fill="{c}" {L}/><rect x="225" y="28" width="40" height="12" fill="{c}" {L}/>
<rect x="175" y="65" width="90" height="45" rx="14" fill="{b}" {L}/>
<path d="M40 150 Q40 100 130 100 H300 Q370 100 370 150 Q370 200 300 200 H130 Q40 200 40 150 Z" fill="{a}" {L}/>
<circle cx="150" cy="150" r="16" fill="{w}" {L}/><circle cx="210" cy="150" r="16" fill="{w}" {L}/><circle cx="270" cy="150" r="16" fill="{w}" {L}/>
<path d="M40 150 L15 120 V180 Z" fill="{b}" {L}/>"""),
    ("Motorboat", {"a": "#3498db", "b": "#ecf0f1", "c": "#e74c3c"}, """
<path d="M150 120 L190 70 H270 L300 120 Z" fill="{w}" {L}/>
<path d="M30 120 H370 Q350 200 260 200 H60 Q40 170 30 120 Z" fill="{a}" {L}/>
<path d="M45 150 H355" stroke="{c}" stroke-width="12"/>
<rect x="40" y="95" width="35" height="25" fill="{b}" {L}/>"""),
    ("Car", {"a": "#e74c3c", "b": "#c0392b", "c": "#f1c40f"}, """
<path d="M30 170 V130 Q30 110 60 108 L110 105 L150 55 H270 L320 105 Q370 110 372 140 V170 Z" fill="{a}" {L}/>
<path d="M160 65 H205 V105 H125 Z" fill="{w}" {L}/><path d="M215 65 H262 L300 105 H215 Z" fill="{w}" {L}/>
<rect x="345" y="125" width="22" height="14" fill="{c}" {L}/>
<circle cx="110" cy="175" r="32" fill="{d}" {L}/><circle cx="110" cy="175" r="12" fill="{b}"/>
<circle cx="295" cy="175" r="32" fill="{d}" {L}/><circle cx="295" cy="175" r="12" fill="{b}"/>"""),
    ("Bus", {"a": "#f39c12", "b": "#d35400", "c": "#ecf0f1"}, """
<rect x="25" y="40" width="350" height="145" rx="22" fill="{a}" {L}/>
<rect x="45" y="60" width="60" height="50" rx="6" fill="{w}" {L}/><rect x="120" y="60" width="60" height="50" rx="6" fill="{w}" {L}/>
<rect x="195" y="60" width="60" height="50" rx="6" fill="{w}" {L}/><rect x="270" y="60" width="85" height="50" rx="6" fill="{w}" {L}/>
<rect x="25" y="130" width="350" height="14" fill="{b}"/>
<circle cx="95" cy="185" r="30" fill="{d}" {L}/><circle cx="95" cy="185" r="11" fill="{c}"/>
<circle cx="305" cy="185" r="30" fill="{d}" {L}/><circle cx="305" cy="185" r="11" fill="{c}"/>"""),
    ("Truck", {"a": "#16a085", "b": "#2980b9", "c": "#ecf0f1"}, """
<rect x="25" y="45" width="230" height="130" rx="8" fill="{b}" {L}/>
<path d="M260 75 H320 L370 120 V175 H260 Z" fill="{a}" {L}/><path d="M275 88 H315 L350 120 H275 Z" fill="{w}" {L}/>
<circle cx="90" cy="180" r="30" fill="{d}" {L}/><circle cx="90" cy="180" r="11" fill="{c}"/>
<circle cx="315" cy="180" r="30" fill="{d}" {L}/><circle cx="315" cy="180" r="11" fill="{c}"/>"""),
]
FLYING, WATER, ROAD = range(0, 3), range(3, 7), range(7, 10)

WHITE = {"a": "#ffffff", "b": "#ffffff", "c": "#ffffff", "w": "#eef3f7", "d": "#dfe6ec"}

BACKGROUNDS = {
    "sky": """
<rect width="1920" height="1080" fill="#8fd3ff"/>
<ellipse cx="300" cy="250" rx="200" ry="70" fill="#fff"/><ellipse cx="420" cy="210" rx="140" ry="70" fill="#fff"/>
<ellipse cx="1500" cy="180" rx="220" ry="70" fill="#fff"/><ellipse cx="1000" cy="880" rx="260" ry="80" fill="#fff"/>
<ellipse cx="1650" cy="760" rx="180" ry="60" fill="#fff"/><ellipse cx="250" cy="820" rx="190" ry="60" fill="#fff"/>
<circle cx="1750" cy="140" r="80" fill="#fff59d"/>""",
    "sea": """
<rect width="1920" height="1080" fill="#9ad7f5"/>
<rect y="480" width="1920" height="600" fill="#2e86c1"/>
<path d="M0 500 Q60 470 120 500 T240 500 T360 500 T480 500 T600 500 T720 500 T840 500 T960 500 T1080 500 T1200 500 T1320 500 T1440 500 T1560 500 T1680 500 T1800 500 T1920 500 V540 H0 Z" fill="#5dade2"/>
<path d="M100 750 q40 -25 80 0 M600 880 q40 -25 80 0 M1300 700 q40 -25 80 0 M1600 950 q40 -25 80 0" stroke="#aed6f1" stroke-width="8" fill="none"/>
<circle cx="1700" cy="160" r="80" fill="#fff59d"/>""",
    "road": """
<rect width="1920" height="1080" fill="#aee3f5"/>
<path d="M0 560 Q400 420 900 540 T1920 500 V1080 H0 Z" fill="#7dcea0"/>
<rect y="720" width="1920" height="260" fill="#5d6d7e"/>
<path d="M0 850 H1920" stroke="#f7dc6f" stroke-width="14" stroke-dasharray="90 60"/>
<rect y="980" width="1920" height="100" fill="#58d68d"/>
<circle cx="300" cy="460" r="70" fill="#27ae60"/><rect x="290" y="500" width="20" height="80" fill="#8d6e63"/>
<circle cx="1550" cy="430" r="90" fill="#27ae60"/><rect x="1538" y="480" width="24" height="90" fill="#8d6e63"/>
<circle cx="1750" cy="150" r="80" fill="#fff59d"/>""",
}

ORANGE = """<rect x="6" y="6" width="{w}" height="{h}" rx="40" fill="#ffb74d" stroke="#ffffff" stroke-width="10" opacity="0.92"/>"""


def vehicle(body, colours):
    return body.replace("{L}", LINE).format(**colours)


def half(name, body, colours, right):
    """A half is the vehicle's picture seen through a window of half its width."""
    x = W // 2 if right else 0
    dash = (f'<path d="M{W // 2} 10 V{H - 10}" stroke="#34495e" stroke-width="4" '
            f'stroke-dasharray="12 10"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W // 2}" height="{H}" '
            f'viewBox="{x} 0 {W // 2} {H}">\n{vehicle(body, colours)}\n{dash}\n</svg>\n')


def draw():
    for name, body in BACKGROUNDS.items():
        svg(ART + "Backgrounds/" + name, 1920, 1080, body)
    svg(ART + "orangeSlots", 312, 972, ORANGE.format(w=300, h=960))
    svg(ART + "orangeHalf", 312, 312, ORANGE.format(w=300, h=300))
    for name, colours, body in VEHICLES:
        own = dict({"w": "#aed6f1", "d": "#2c3e50"}, **colours)
        svg(ART + "Whole/" + name, W, H, vehicle(body, own))
        write(ART + "White/" + name, half(name, body, WHITE, right=False))
        write(ART + "Coloured/" + name, half(name, body, own, right=True))


def halves(path, kind, x, y, layer, extra=None):
    # Each picture is half a vehicle wide and stands on its own side of the join.
    offset = 1 if kind == "Coloured" else -1
    children = []
    for i, (name, _, _) in enumerate(VEHICLES):
        children.append(node(name, components=[sequence([f"{path}/{name}/Picture"])],
                             children=[sprite("Picture", ART + f"{kind}/{name}", layer, x=offset)],
                             active=i == 0))
    return node(path, x=x, y=y, components=(extra or []) + [
        sequence([f"{path}/{name}" for name, _, _ in VEHICLES])], children=children)


def build():
    names = [name for name, _, _ in VEHICLES]
    objects = [
        camera("#8fd3ff"),
        node("Backgrounds", components=[sequence([f"Backgrounds/{b}" for b in BACKGROUNDS])],
             children=[sprite(b, ART + "Backgrounds/" + b, "background", active=i == 0)
                       for i, b in enumerate(BACKGROUNDS)]),
        sprite("OrangeSlots", ART + "orangeSlots", "middleground", x=5.0, y=0),
        sprite("OrangeHalf", ART + "orangeHalf", "middleground", x=-4.0, y=0),
        halves("WhiteHalf", "White", -3.0, 0, "foreground1"),
        halves("Slot0", "Coloured", 4.0, 3.1, "foreground1", [dict(box(2.2, 2.4), offset=[1, 0])]),
        halves("Slot1", "Coloured", 4.0, 0, "foreground1", [dict(box(2.2, 2.4), offset=[1, 0])]),
        halves("Slot2", "Coloured", 4.0, -3.1, "foreground1", [dict(box(2.2, 2.4), offset=[1, 0])]),
        node("Whole", components=[sequence([f"Whole/{n}" for n in names])], active=False,
             children=[sprite(n, ART + "Whole/" + n, "foreground2", active=i == 0)
                       for i, n in enumerate(names)]),
        game("AssambleVehicles", {
            "fullVehicle": "Whole", "whiteHalfVehicle": "WhiteHalf",
            "coloredHalfVehicles": ["Slot0", "Slot1", "Slot2"],
            "orangeBgs": ["OrangeSlots", "OrangeHalf"], "bg": "Backgrounds"}),
    ]
    scene("cap1game2", objects)


if __name__ == "__main__":
    draw()
    build()
