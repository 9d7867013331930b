"""Worker and tools (cap1game1): six workers, two tools of each, a street behind them."""
from gamescene import (box, camera, game, node, scene, sequence, sprite, svg)

ART = "Games/MatchObjectWithWorker/"
SKIN = "#f3c9a0"


def person(coat, trousers, hat, extra=""):
    """A standing worker, 300 x 520 pixels, in the given clothes."""
    return f"""
<ellipse cx="150" cy="505" rx="95" ry="12" fill="#000" opacity="0.15"/>
<rect x="105" y="360" width="38" height="135" rx="14" fill="{trousers}"/>
<rect x="157" y="360" width="38" height="135" rx="14" fill="{trousers}"/>
<ellipse cx="122" cy="495" rx="30" ry="13" fill="#3b2a20"/>
<ellipse cx="178" cy="495" rx="30" ry="13" fill="#3b2a20"/>
<rect x="62" y="200" width="34" height="150" rx="17" fill="{coat}" transform="rotate(12 79 210)"/>
<rect x="204" y="200" width="34" height="150" rx="17" fill="{coat}" transform="rotate(-12 221 210)"/>
<circle cx="64" cy="352" r="20" fill="{SKIN}"/>
<circle cx="236" cy="352" r="20" fill="{SKIN}"/>
<rect x="90" y="190" width="120" height="195" rx="36" fill="{coat}"/>
<rect x="134" y="168" width="32" height="34" fill="{SKIN}"/>
<circle cx="150" cy="125" r="62" fill="{SKIN}"/>
<circle cx="128" cy="122" r="7" fill="#2b2b2b"/>
<circle cx="172" cy="122" r="7" fill="#2b2b2b"/>
<circle cx="116" cy="145" r="10" fill="#f29c8f" opacity="0.6"/>
<circle cx="184" cy="145" r="10" fill="#f29c8f" opacity="0.6"/>
<path d="M128 152 Q150 172 172 152" stroke="#8a3b2b" stroke-width="6" fill="none" stroke-linecap="round"/>
{extra}
{hat}"""


WORKERS = {
    "Doctor": person("#ffffff", "#5b8bd6", """
<path d="M92 92 Q150 40 208 92 L208 100 L92 100 Z" fill="#ffffff" stroke="#cfd8e3" stroke-width="4"/>
<rect x="140" y="58" width="20" height="36" fill="#e53935"/><rect x="132" y="66" width="36" height="20" fill="#e53935"/>""",
                     """<rect x="90" y="190" width="120" height="195" rx="36" fill="none" stroke="#cfd8e3" stroke-width="4"/>
<path d="M120 205 Q120 260 150 262 Q180 260 180 205" stroke="#455a64" stroke-width="6" fill="none"/>
<circle cx="150" cy="270" r="11" fill="#90a4ae"/>"""),
    "Firefighter": person("#c62828", "#37474f", """
<path d="M82 102 Q84 40 150 38 Q216 40 218 102 Z" fill="#fbc02d"/>
<rect x="70" y="96" width="160" height="16" rx="8" fill="#f9a825"/>
<rect x="138" y="46" width="24" height="30" rx="5" fill="#ffffff"/>""",
                          """<rect x="90" y="300" width="120" height="16" fill="#ffeb3b"/>
<rect x="90" y="250" width="120" height="12" fill="#ffeb3b"/>"""),
    "Baker": person("#ffffff", "#8d6e63", """
<ellipse cx="150" cy="58" rx="58" ry="34" fill="#ffffff" stroke="#e0e0e0" stroke-width="4"/>
<ellipse cx="118" cy="66" rx="30" ry="26" fill="#ffffff" stroke="#e0e0e0" stroke-width="4"/>
<ellipse cx="182" cy="66" rx="30" ry="26" fill="#ffffff" stroke="#e0e0e0" stroke-width="4"/>
<rect x="100" y="72" width="100" height="30" fill="#ffffff" stroke="#e0e0e0" stroke-width="4"/>""",
                    """<rect x="108" y="235" width="84" height="150" rx="14" fill="#ffcc80"/>
<circle cx="150" cy="215" r="5" fill="#bdbdbd"/><circle cx="150" cy="240" r="5" fill="#bdbdbd"/>"""),
    "Painter": person("#eceff1", "#1e88e5", """
<ellipse cx="142" cy="72" rx="72" ry="26" fill="#8e24aa"/>
<circle cx="196" cy="54" r="9" fill="#8e24aa"/>""",
                      """<rect x="100" y="260" width="100" height="125" rx="20" fill="#1e88e5"/>
<rect x="108" y="190" width="14" height="80" fill="#1e88e5"/><rect x="178" y="190" width="14" height="80" fill="#1e88e5"/>
<circle cx="130" cy="300" r="9" fill="#ef5350"/><circle cx="170" cy="330" r="7" fill="#ffee58"/>
<circle cx="158" cy="290" r="6" fill="#66bb6a"/>"""),
    "Builder": person("#ff9800", "#5d4037", """
<path d="M86 100 Q88 46 150 44 Q212 46 214 100 Z" fill="#fdd835"/>
<rect x="74" y="94" width="152" height="14" rx="7" fill="#f9a825"/>
<rect x="143" y="44" width="14" height="52" fill="#f9a825"/>""",
                      """<rect x="90" y="240" width="120" height="14" fill="#e0e0e0"/>
<rect x="90" y="300" width="120" height="14" fill="#e0e0e0"/>"""),
    "Postman": person("#1565c0", "#263238", """
<path d="M94 96 Q96 54 150 52 Q204 54 206 96 Z" fill="#0d47a1"/>
<path d="M150 96 L230 96 Q226 112 150 108 Z" fill="#0a3880"/>
<circle cx="150" cy="72" r="9" fill="#ffd54f"/>""",
                      """<path d="M100 200 L205 330" stroke="#795548" stroke-width="12"/>
<rect x="178" y="300" width="70" height="60" rx="10" fill="#a1887f"/>
<rect x="178" y="300" width="70" height="20" rx="8" fill="#8d6e63"/>"""),
}

# Two tools of each worker, 240 x 240 pixels.
TOOLS = {
    "Doctor": {
        "Thermometer": """
<rect x="106" y="30" width="28" height="150" rx="14" fill="#eceff1" stroke="#90a4ae" stroke-width="5"/>
<rect x="114" y="90" width="12" height="90" rx="6" fill="#e53935"/>
<circle cx="120" cy="190" r="26" fill="#e53935" stroke="#90a4ae" stroke-width="5"/>
<path d="M136 60 h14 M136 80 h10 M136 100 h14 M136 120 h10 M136 140 h14" stroke="#607d8b" stroke-width="4"/>""",
        "FirstAidKit": """
<rect x="30" y="70" width="180" height="130" rx="18" fill="#ffffff" stroke="#e53935" stroke-width="8"/>
<path d="M90 70 V50 Q90 40 100 40 H140 Q150 40 150 50 V70" fill="none" stroke="#e53935" stroke-width="8"/>
<rect x="106" y="92" width="28" height="86" fill="#e53935"/><rect x="77" y="121" width="86" height="28" fill="#e53935"/>""",
    },
    "Firefighter": {
        "Extinguisher": """
<rect x="80" y="60" width="80" height="160" rx="30" fill="#e53935"/>
<rect x="92" y="110" width="56" height="50" rx="6" fill="#ffffff"/>
<rect x="102" y="30" width="36" height="34" fill="#424242"/>
<path d="M138 40 Q190 30 200 90" stroke="#212121" stroke-width="10" fill="none" stroke-linecap="round"/>
<path d="M96 36 H150" stroke="#424242" stroke-width="10" stroke-linecap="round"/>""",
        "Hose": """
<circle cx="110" cy="130" r="80" fill="none" stroke="#ffb300" stroke-width="22"/>
<circle cx="110" cy="130" r="46" fill="none" stroke="#ffa000" stroke-width="22"/>
<rect x="172" y="40" width="26" height="70" rx="6" fill="#9e9e9e" transform="rotate(25 185 75)"/>
<path d="M188 110 L200 60" stroke="#ffb300" stroke-width="18"/>""",
    },
    "Baker": {
        "Bread": """
<path d="M26 150 Q20 70 120 64 Q220 70 214 150 Q214 190 120 190 Q26 190 26 150 Z" fill="#d89648" stroke="#a0652a" stroke-width="6"/>
<path d="M70 90 Q82 120 72 150 M115 82 Q128 118 118 158 M162 90 Q174 120 164 150" stroke="#f3c27a" stroke-width="10" fill="none" stroke-linecap="round"/>""",
        "RollingPin": """
<rect x="50" y="90" width="140" height="60" rx="26" fill="#d7a86e" stroke="#a0652a" stroke-width="6" transform="rotate(-25 120 120)"/>
<rect x="10" y="110" width="52" height="22" rx="11" fill="#a0652a" transform="rotate(-25 120 120)"/>
<rect x="178" y="110" width="52" height="22" rx="11" fill="#a0652a" transform="rotate(-25 120 120)"/>""",
    },
    "Painter": {
        "Brush": """
<rect x="106" y="20" width="28" height="120" rx="12" fill="#8d6e63" transform="rotate(20 120 120)"/>
<rect x="98" y="132" width="44" height="26" fill="#b0bec5" transform="rotate(20 120 120)"/>
<path d="M98 158 H142 L138 212 Q120 228 102 212 Z" fill="#ef5350" transform="rotate(20 120 120)"/>""",
        "Palette": """
<path d="M120 30 Q220 30 220 120 Q220 170 180 160 Q150 150 150 180 Q150 215 110 212 Q20 205 22 120 Q24 30 120 30 Z" fill="#f0d9b5" stroke="#b88a5a" stroke-width="6"/>
<circle cx="80" cy="90" r="18" fill="#e53935"/><circle cx="125" cy="70" r="18" fill="#fdd835"/>
<circle cx="170" cy="95" r="18" fill="#43a047"/><circle cx="70" cy="145" r="18" fill="#1e88e5"/>
<circle cx="110" cy="170" r="16" fill="#ffffff" stroke="#b88a5a" stroke-width="4"/>""",
    },
    "Builder": {
        "Hammer": """
<rect x="108" y="70" width="26" height="160" rx="10" fill="#a1662f" transform="rotate(-30 120 140)"/>
<path d="M50 60 H170 Q196 60 196 80 V96 H50 Q36 96 36 80 Z" fill="#607d8b" transform="rotate(-30 120 140)"/>""",
        "Bricks": """
<rect x="20" y="140" width="96" height="48" rx="6" fill="#d84315"/><rect x="124" y="140" width="96" height="48" rx="6" fill="#e64a19"/>
<rect x="70" y="86" width="96" height="48" rx="6" fill="#e64a19"/><rect x="20" y="194" width="200" height="10" fill="#bdbdbd"/>
<rect x="70" y="134" width="96" height="6" fill="#bdbdbd"/>""",
    },
    "Postman": {
        "Letter": """
<rect x="24" y="60" width="192" height="130" rx="10" fill="#ffffff" stroke="#1565c0" stroke-width="6"/>
<path d="M24 64 L120 140 L216 64" fill="none" stroke="#1565c0" stroke-width="6" stroke-linejoin="round"/>
<rect x="170" y="76" width="30" height="36" fill="#e53935"/>""",
        "Parcel": """
<rect x="40" y="70" width="160" height="140" rx="8" fill="#c8a06a" stroke="#8d6e3a" stroke-width="6"/>
<rect x="108" y="70" width="24" height="140" fill="#e8d2a8"/>
<path d="M120 70 Q90 30 80 60 Q90 76 120 70 Q150 30 160 60 Q150 76 120 70" fill="#e53935"/>""",
    },
}

BACKGROUND = """
<rect width="1920" height="1080" fill="#9fd8f5"/>
<circle cx="1650" cy="170" r="90" fill="#fff3a0"/>
<ellipse cx="420" cy="180" rx="150" ry="50" fill="#ffffff" opacity="0.9"/>
<ellipse cx="520" cy="150" rx="110" ry="50" fill="#ffffff" opacity="0.9"/>
<rect x="60" y="330" width="300" height="480" fill="#f4a259"/><rect x="100" y="380" width="80" height="90" fill="#fff8e1"/>
<rect x="240" y="380" width="80" height="90" fill="#fff8e1"/><rect x="170" y="640" width="90" height="170" fill="#8d5524"/>
<rect x="400" y="400" width="260" height="410" fill="#7fb069"/><rect x="440" y="450" width="70" height="80" fill="#fff8e1"/>
<rect x="550" y="450" width="70" height="80" fill="#fff8e1"/>
<rect x="1300" y="360" width="300" height="450" fill="#e56b6f"/><rect x="1340" y="410" width="80" height="90" fill="#fff8e1"/>
<rect x="1480" y="410" width="80" height="90" fill="#fff8e1"/>
<rect x="1640" y="300" width="240" height="510" fill="#6d9dc5"/><rect x="1680" y="350" width="60" height="80" fill="#fff8e1"/>
<rect x="0" y="800" width="1920" height="280" fill="#b7b7a4"/>
<rect x="0" y="790" width="1920" height="24" fill="#8a8a78"/>
"""

CARD = """
<rect x="8" y="8" width="244" height="244" rx="40" fill="#ffffff" stroke="#ffb74d" stroke-width="10"/>"""


def draw():
    svg(ART + "background", 1920, 1080, BACKGROUND)
    svg(ART + "card", 260, 260, CARD)
    for name, body in WORKERS.items():
        svg(ART + "Workers/" + name, 300, 520, body)
    for worker, tools in TOOLS.items():
        for tool, body in tools.items():
            svg(ART + "Tools/" + tool, 240, 240, body)


def slot(index, y):
    path = f"Slot{index}"
    groups = []
    for worker, tools in TOOLS.items():
        group = f"{path}/{worker}"
        groups.append(node(worker, components=[sequence([f"{group}/{t}" for t in tools])],
                           children=[sprite(t, ART + "Tools/" + t, "foreground2", active=i == 0)
                                     for i, t in enumerate(tools)]))
    return sprite(path, ART + "card", "foreground1", x=4.6, y=y,
                  extra=[box(2.6, 2.6), sequence([f"{path}/{w}" for w in TOOLS])],
                  children=groups)


def build():
    workers = list(WORKERS)
    objects = [
        camera("#9fd8f5"),
        sprite("Background", ART + "background", "background"),
        node("Worker", x=-4.2, y=-1.3, components=[sequence([f"Worker/{w}" for w in workers])],
             children=[sprite(w, ART + "Workers/" + w, "foreground1", active=i == 0)
                       for i, w in enumerate(workers)]),
        slot(0, 3.2), slot(1, 0.1), slot(2, -3.0),
        game("MatchObjectWithWorker", {"worker": "Worker",
                                       "workerObjects": ["Slot0", "Slot1", "Slot2"]}),
    ]
    scene("cap1game1", objects)


if __name__ == "__main__":
    draw()
    build()
