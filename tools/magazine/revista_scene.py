"""The "Revista" scene: the reader with its spreads, regions, controls, preview, detail view and
table of contents, laid out around a spread of 13.6 x 8.5 world units centred at (0, 0.3)."""

import json

UI = "Magazine/UI/"
SPREAD_Y = 0.3
HALF_W, HALF_H = 6.8, 4.25


def obj(name, components=(), position=None, children=(), active=True, scale=None):
    node = {"name": name}
    if not active:
        node["active"] = False
    transform = {}
    if position is not None:
        transform["position"] = list(position)
    if scale is not None:
        transform["scale"] = list(scale)
    if transform:
        node["transform"] = transform
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def sprite(path, layer, order=0, color=None):
    component = {"type": "SpriteRenderer", "sortingLayerName": layer, "sortingOrder": order}
    if path:
        component["sprite"] = path
    if color:
        component["color"] = color
    return component


def button(name, icon, position, radius=0.72, layer="foreground1"):
    return obj(name, [sprite(UI + icon, layer), {"type": "CircleCollider2D", "radius": radius}],
               position)


def rect(anchor_min, anchor_max, position, size, pivot=None):
    component = {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
                 "anchoredPosition": position, "sizeDelta": size}
    if pivot:
        component["pivot"] = pivot
    return component


def label(text, size, color="#ffffff", alignment="Center"):
    return obj("Text", [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                        {"type": "UiText", "text": text, "raycastTarget": False, "color": color,
                         "style": {"fontSize": size, "alignment": alignment}}])


def regions():
    centres = [(-HALF_W / 2, SPREAD_Y + HALF_H / 2), (-HALF_W / 2, SPREAD_Y - HALF_H / 2),
               (HALF_W / 2, SPREAD_Y + HALF_H / 2), (HALF_W / 2, SPREAD_Y - HALF_H / 2)]
    return [obj(f"Region{i}", [{"type": "BoxCollider2D", "size": [HALF_W, HALF_H]}], (x, y, 0))
            for i, (x, y) in enumerate(centres)]


def contents_panel(chapters):
    entries = []
    for i, (title, colour, page) in enumerate(chapters):
        entries.append(obj(f"Entry{i + 1}", [
            rect([0.5, 1], [0.5, 1], [0, -150 - 96 * i], [520, 80]),
            {"type": "Image", "sprite": UI + "entry", "color": colour},
            {"type": "Button"},
            {"type": "ContentButton", "chapterPageIndex": page}],
            children=[label(f"{title}  ·  pagina {page}", 30)]))
    close = obj("Close", [rect([1, 1], [1, 1], [-40, -40], [64, 64]),
                          {"type": "Image", "sprite": UI + "close"}, {"type": "Button"}])
    title = obj("Title", [rect([0.5, 1], [0.5, 1], [0, -62], [520, 70]),
                          {"type": "UiText", "text": "Cuprins", "raycastTarget": False,
                           "color": "#1f5f99", "style": {"fontSize": 48}}])
    panel = obj("Panel", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [640, 480]),
                          {"type": "Image", "sprite": UI + "panel"}],
                children=[title, *entries, close])
    return obj("Content", [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                           {"type": "Image", "color": [0, 0, 0, 0.55]}],
               children=[panel], active=False)


def canvas(chapters):
    field = obj("Field", [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [120, 44]),
                          {"type": "Image", "sprite": UI + "field"},
                          {"type": "InputField", "text": "0", "characterLimit": 3,
                           "contentType": "IntegerNumber", "textComponent": "UI/PageField/Field/Text"}],
                children=[label("0", 30, "#333333")])
    caption = obj("Caption", [rect([0.5, 0.5], [0.5, 0.5], [-130, 0], [130, 44]),
                              {"type": "UiText", "text": "Pagina", "raycastTarget": False,
                               "color": "#ffffff", "style": {"fontSize": 28}}])
    page_field = obj("PageField", [rect([0.5, 0], [0.5, 0], [0, 24], [120, 44], pivot=[0.5, 0])],
                     children=[field, caption])
    return obj("UI", [{"type": "Canvas", "renderMode": "ScreenSpaceCamera",
                       "worldCamera": "Main Camera", "sortingLayerName": "Overlay",
                       "referenceResolution": [1280, 720]}],
               children=[page_field, contents_panel(chapters)])


def reader(spreads, chapters):
    return obj("Revista", [
        {"type": "VirtualRevista",
         "pageColliders": [f"Region{i}" for i in range(4)],
         "doublePageRenderer": "Spread",
         "previewImage": "PreviewFrame/Preview",
         "neighboringPagesToCache": 2,
         "pages": [{"pageNumbers": [left, left + 1]} for left in spreads],
         "pageNumberField": "UI/PageField/Field",
         "nextBtn": ["Next"], "prevBtn": ["Prev"],
         "nextChapterBtns": ["NextChapter"], "prevChapterBtns": ["PrevChapter"],
         "previewFrame": "PreviewFrame",
         "chapterPageNumbers": [page for _, _, page in chapters],
         "content": "UI/Content",
         "contentButtons": [f"UI/Content/Panel/Entry{i + 1}" for i in range(len(chapters))],
         "contentCloseButton": "UI/Content/Panel/Close",
         "contentOpenButton": "Contents",
         "detailViewHolder": "DetailView",
         "detailView": "DetailView/Image",
         "detailViewBackButton": "DetailView/Back",
         "doubleLocationInResources": "Magazine/Spreads/",
         "detailLocationInResources": "Magazine/Details/"},
        {"type": "DefaultAreaManager", "JsonPath": "Magazine/Areas"},
        {"type": "AreaLoader", "revista": "Revista", "areaManager": "Revista",
         "gameCloseButton": "Close"},
        {"type": "RevistaControls", "revista": "Revista", "closeButton": "Close"},
        # The arrows turn spreads; Tab moves the keyboard's focus.
        {"type": "ArrowKeysTaken"}])


def scene(spreads, chapters):
    objects = [
        {**obj("Main Camera", [{"type": "Camera", "backgroundColor": "#8fb8d8"},
                               {"type": "VESKCam"}], (0, 0, -10)), "tag": "MainCamera"},
        obj("Background", [sprite(UI + "background", "Default", -10)]),
        obj("Spread", [sprite("Magazine/Spreads/0-1", "Default", 0)], (0, SPREAD_Y, 0)),
        *regions(),
        button("Prev", "prev", (-7.85, SPREAD_Y, 0), 0.8),
        button("Next", "next", (7.85, SPREAD_Y, 0), 0.8),
        button("PrevChapter", "prevChapter", (-7.85, -2.3, 0), 0.6),
        button("NextChapter", "nextChapter", (7.85, -2.3, 0), 0.6),
        button("Close", "close", (-7.85, 4.1, 0), 0.6),
        button("Contents", "contents", (7.85, 4.1, 0), 0.6),
        obj("PreviewFrame", [sprite(UI + "previewFrame", "foreground4")], (0, 2.2, 0),
            children=[obj("Preview", [sprite("", "foreground5")], scale=(0.3, 0.3, 1))]),
        obj("DetailView", [sprite(UI + "dim", "foreground6")], (0, 0, 0), active=False,
            children=[obj("Image", [sprite("", "foreground7")], (0, SPREAD_Y, 0)),
                      button("Back", "back", (-7.85, 4.1, 0), 0.6, "foreground8")]),
        canvas(chapters),
        reader(spreads, chapters),
    ]
    return json.dumps({"objects": objects}, indent=1, ensure_ascii=False) + "\n"
