# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""Turns the game's main window description, written for the platform layer's classes, into one
for Qt's own widgets, which uic compiles into the start-up benchmark's floor program: the same
controls at the same places, with the same captions, font heights, colours and menus.

Every class and setting of the description is either carried over or left out here by name,
with the reason; anything else stops the transform, so that a control or setting added to the
game's window cannot silently drop out of the floor.

usage: plain_ui.py MAIN_UI PLAIN_UI"""
import sys
import xml.etree.ElementTree as ET

# The fixed colours, with the values the platform layer gives them
# (src/vcl/graphics/graphics.cpp).
FIXED_COLOURS = {
    "clBlack": 0x000000, "clMaroon": 0x800000, "clGreen": 0x008000, "clOlive": 0x808000,
    "clNavy": 0x000080, "clPurple": 0x800080, "clTeal": 0x008080, "clGray": 0x808080,
    "clSilver": 0xC0C0C0, "clRed": 0xFF0000, "clLime": 0x00FF00, "clYellow": 0xFFFF00,
    "clBlue": 0x0000FF, "clFuchsia": 0xFF00FF, "clAqua": 0x00FFFF, "clWhite": 0xFFFFFF,
}
# The desktop scheme's colours, by the palette role the platform layer reads each from. A
# description's palette holds fixed colours only, so a cell painted in one of these takes the
# role itself as its background or text role.
SCHEME_ROLES = {
    "clBtnFace": "Button", "clWindowText": "WindowText", "cl3DLight": "Midlight",
    "clBtnHighlight": "Light", "clBtnShadow": "Dark", "clBtnText": "ButtonText",
    "clWindow": "Base",
}

# Settings the floor leaves out: nothing of them is drawn when the window opens.
LEFT_OUT = {
    "accessibleName": "what a screen reader calls the control",
    "accessibleDescription": "what a screen reader says of the control",
    "Announce": "a screen reader hears the caption's changes",
    "focusPolicy": "where the Tab key stops",
    "Icon": "the window's icons are the game's own cost",
}

# What a bitmap button of each kind says; the platform layer gives it (TBitBtn::setKind).
BIT_BUTTON_CAPTIONS = {"bkClose": "閉じる(&C)"}

# A window description's fonts hold point sizes only; the pixel heights the game's window is
# drawn in ride as this setting, which the floor program gives each widget.
PIXEL_SIZE = "fontPixelSize"
# Qt does not place a window from its description; the floor program moves it here.
PLACE = "place"


class Refused(Exception):
    pass


def element(tag, text=None, **attributes):
    made = ET.Element(tag, attributes)
    made.text = text
    return made


def setting(name, value, dynamic=False):
    made = element("property", name=name, **({"stdset": "0"} if dynamic else {}))
    made.append(value)
    return made


def string(text):
    # Not to be translated: the floor, like the game, has one language.
    return element("string", text or "", notr="true")


def number(value):
    return element("number", str(value))


def colour_brush(rgb):
    made = element("color", alpha="255")
    for name, shift in (("red", 16), ("green", 8), ("blue", 0)):
        made.append(element(name, str((rgb >> shift) & 0xFF)))
    brush = element("brush", brushstyle="SolidPattern")
    brush.append(made)
    return brush


def palette(roles):
    made = element("palette")
    for group in ("active", "inactive", "disabled"):
        colours = ET.SubElement(made, group)
        for role, rgb in roles.items():
            colours.append(element("colorrole", role=role))
            colours[-1].append(colour_brush(rgb))
    return made


class Control:
    """One widget of the description, turned into Qt's own class."""

    def __init__(self, source, plain_class):
        self.source = source
        self.name = source.get("name")
        self.plain = element("widget", **{"class": plain_class, "name": self.name})
        self.colours = {}

    def refuse(self, what):
        raise Refused(f"{self.name} ({self.source.get('class', self.source.tag)}): {what}")

    def add(self, made):
        self.plain.append(made)

    def value(self, prop):
        if len(prop) != 1:
            self.refuse(f"the setting {prop.get('name')} has no single value")
        return prop[0]

    def enum(self, prop):
        made = self.value(prop)
        if made.tag != "enum":
            self.refuse(f"the setting {prop.get('name')} is not a name")
        return made.text

    def colour(self, prop, fixed_role, scheme_setting):
        name = self.enum(prop)
        if name == "clDefault":
            return
        if name in FIXED_COLOURS:
            self.colours[fixed_role] = FIXED_COLOURS[name]
        elif name in SCHEME_ROLES and scheme_setting:
            self.add(setting(scheme_setting, element("enum", "QPalette::" + SCHEME_ROLES[name])))
        else:
            self.refuse(f"no plain colour for {prop.get('name')} {name}")

    def font(self, prop):
        font = self.value(prop)
        unknown = [part.tag for part in font if part.tag not in ("family", "underline")]
        if font.tag != "font" or unknown:
            self.refuse(f"no plain font for {unknown or font.tag}")
        self.add(prop)

    def convert(self):
        for prop in self.source.findall("property"):
            name = prop.get("name")
            if name in LEFT_OUT:
                continue
            handle = self.SETTINGS.get(name)
            if handle is None:
                self.refuse(f"no plain form for the setting {name}")
            handle(self, prop)
        if self.colours:
            self.add(setting("palette", palette(self.colours)))
        return self.plain

    def keep(self, prop):
        self.add(prop)

    def caption(self, prop):
        made = self.value(prop)
        if made.tag != "string":
            self.refuse("the caption is not a text")
        self.add(setting("text", string(made.text)))

    def font_height(self, prop):
        made = self.value(prop)
        if made.tag != "number":
            self.refuse("the font height is not a number")
        self.add(setting(PIXEL_SIZE, made, dynamic=True))

    SETTINGS = {}


class Cell(Control):
    """A label: a QLabel that paints its own background, as the game's do."""

    def __init__(self, source):
        super().__init__(source, "QLabel")
        self.add(setting("autoFillBackground", element("bool", "true")))

    def fixed_size(self, prop):
        if self.value(prop).text != "false":
            self.refuse("a label sized to its text has no plain form")

    SETTINGS = {
        "geometry": Control.keep,
        "font": Control.font,
        "Caption": Control.caption,
        "FontHeight": Control.font_height,
        "FontColor": lambda self, prop: self.colour(prop, "WindowText", "foregroundRole"),
        "Color": lambda self, prop: self.colour(prop, "Window", "backgroundRole"),
        "AutoSize": fixed_size,
    }


class Panel(Cell):
    """A panel: a raised box with its caption in the middle."""

    def __init__(self, source):
        super().__init__(source)
        self.add(setting("frameShape", element("enum", "QFrame::Panel")))
        self.add(setting("frameShadow", element("enum", "QFrame::Raised")))
        self.add(setting("alignment", element("set", "Qt::AlignCenter")))

    SETTINGS = {name: handle for name, handle in Cell.SETTINGS.items()
                if name not in ("Color", "AutoSize")}


class Button(Control):
    def __init__(self, source):
        super().__init__(source, "QPushButton")

    def kind(self, prop):
        kind = self.enum(prop)
        if kind not in BIT_BUTTON_CAPTIONS:
            self.refuse(f"no plain form for a bitmap button of kind {kind}")
        self.add(setting("text", string(BIT_BUTTON_CAPTIONS[kind])))

    SETTINGS = {
        "geometry": Control.keep,
        "font": Control.font,
        "default": Control.keep,
        "Caption": Control.caption,
        "FontHeight": Control.font_height,
        # A push button's text is always drawn in the palette's button text.
        "FontColor": lambda self, prop: self.colour(prop, "ButtonText", None),
    }


class BitButton(Button):
    SETTINGS = dict(Button.SETTINGS, Kind=Button.kind)


class Form(Control):
    """The window: a QMainWindow of the described size, placed by the floor program."""

    def __init__(self, source):
        super().__init__(source, "QMainWindow")
        self.box = {}

    def side(self, prop):
        made = self.value(prop)
        if made.tag != "number":
            self.refuse(f"{prop.get('name')} is not a number")
        self.box[prop.get("name")] = made.text

    def convert(self):
        super().convert()
        if sorted(self.box) != ["Height", "Left", "Top", "Width"]:
            self.refuse("the window needs its Left, Top, Width and Height")
        rect = element("rect")
        for tag, side in (("x", "Left"), ("y", "Top"), ("width", "Width"), ("height", "Height")):
            rect.append(element(tag, self.box[side]))
        self.plain.insert(0, setting("geometry", rect))
        point = element("point")
        point.append(element("x", self.box["Left"]))
        point.append(element("y", self.box["Top"]))
        self.add(setting(PLACE, point, dynamic=True))
        return self.plain

    def caption(self, prop):
        self.add(setting("windowTitle", string(self.value(prop).text)))

    SETTINGS = {
        "Caption": caption,
        "font": Control.font,
        "FontHeight": Control.font_height,
        "Left": side, "Top": side, "Width": side, "Height": side,
    }


class Area(Control):
    """The client area, a plain widget already."""

    def __init__(self, source):
        super().__init__(source, "QWidget")


class Menu(Control):
    def __init__(self, source):
        super().__init__(source, "QMenu")

    def title(self, prop):
        self.add(setting("title", string(self.value(prop).text)))

    SETTINGS = {"title": title}


class MenuBar(Control):
    def __init__(self, source):
        super().__init__(source, "QMenuBar")


CONTROLS = {
    "TForm": Form, "QWidget": Area, "TLabel": Cell, "TPanel": Panel, "TButton": Button,
    "TBitBtn": BitButton, "TMainMenu": MenuBar, "QMenu": Menu,
}


def plain_widget(source):
    kind = CONTROLS.get(source.get("class"))
    if kind is None:
        raise Refused(f"{source.get('name')}: no plain form for the class {source.get('class')}")
    plain = kind(source).convert()
    for child in source:
        if child.tag == "widget":
            plain.append(plain_widget(child))
        elif child.tag == "action" and kind is Form:
            plain.append(plain_action(child))
        elif child.tag == "addaction" and kind in (MenuBar, Menu):
            plain.append(child)
        elif child.tag != "property":
            raise Refused(f"{source.get('name')}: no plain form for <{child.tag}>")
    return plain


class Action(Control):
    def __init__(self, source):
        super().__init__(source, "QAction")
        self.plain = element("action", name=self.name)

    def text(self, prop):
        self.add(setting("text", string(self.value(prop).text)))

    SETTINGS = {"checkable": Control.keep, "checked": Control.keep, "text": text}


def plain_action(source):
    return Action(source).convert()


def is_handler_binding(connection):
    """A control's OnClick or the form's OnCreate, or a menu item's triggered(), bound to a handler
    of the game's form."""
    signal = connection.findtext("signal") or ""
    slot = connection.findtext("slot") or ""
    if signal.startswith("On") and signal.endswith("(TObject*)"):
        return True
    return signal == "triggered()" and slot.endswith("Click()")


def check_connections(connections):
    # Bindings to the game's handlers: the floor has no game to bind.
    for connection in connections:
        if not is_handler_binding(connection):
            raise Refused(f"no plain form for the connection {connection.findtext('sender')} "
                          f"{connection.findtext('signal')}")


def plain_ui(source):
    plain = element("ui", version="4.0")
    plain.append(ET.Comment(" Made by bench/floor/plain_ui.py from src/main.ui: edit that. "))
    plain.append(element("class", "FloorWindow"))
    for part in source:
        if part.tag == "widget":
            plain.append(plain_widget(part))
        elif part.tag == "connections":
            check_connections(part)
        elif part.tag not in ("class", "customwidgets", "tabstops", "resources"):
            raise Refused(f"no plain form for <{part.tag}>")
    if plain.find("widget") is None or plain.find("widget").get("class") != "QMainWindow":
        raise Refused("the description holds no window")
    return plain


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__.rsplit("\n\n", 1)[-1])
    try:
        plain = plain_ui(ET.parse(sys.argv[1]).getroot())
    except (Refused, ET.ParseError) as refusal:
        raise SystemExit(f"{sys.argv[1]}: {refusal}")
    ET.indent(plain, space=" ")
    ET.ElementTree(plain).write(sys.argv[2], encoding="UTF-8", xml_declaration=True)


main()
