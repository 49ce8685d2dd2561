# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
"""The start-up benchmark's floor program builds its window from main.ui, turned into Qt's own
classes by plain_ui.py. What comes out must hold every control and menu item of main.ui at the
same place, with the same caption, font height and colours (the values and palette roles the
platform layer gives them), and uic must compile it; and the transform must refuse, naming it,
whatever it has no plain form for, rather than leave it out.
usage: floor_check.py plain_ui.py main.ui graphics.cpp uic"""
import copy
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

TRANSFORM, MAIN_UI, GRAPHICS, UIC = sys.argv[1:5]
PLAIN_CLASSES = {"TForm": "QMainWindow", "QWidget": "QWidget", "TLabel": "QLabel",
                 "TPanel": "QLabel", "TButton": "QPushButton", "TBitBtn": "QPushButton",
                 "TMainMenu": "QMenuBar", "QMenu": "QMenu"}
failures = []


def fail(message):
    failures.append(message)


def layer_colours():
    """The platform layer's colours: fixed ones by value, the scheme's by palette role."""
    source = Path(GRAPHICS).read_text(encoding="utf-8")
    fixed = {name: int(rgb, 16) for name, rgb in re.findall(
        r"case TColor::(\w+):\s*return QColor::fromRgb\(0x([0-9A-Fa-f]{6})\)", source)}
    scheme = dict(re.findall(
        r"case TColor::(\w+):\s*return palette\.color\((QPalette::\w+)\)", source))
    return fixed, scheme


def transform(description, workdir):
    source, plain = Path(workdir, "main.ui"), Path(workdir, "plain.ui")
    description.write(source, encoding="UTF-8", xml_declaration=True)
    done = subprocess.run([sys.executable, TRANSFORM, str(source), str(plain)],
                          capture_output=True, text=True)
    return done, plain


def setting(widget, name):
    prop = widget.find(f"property[@name='{name}']")
    return None if prop is None or len(prop) == 0 else prop[0]


def text_of(widget, name):
    value = setting(widget, name)
    return None if value is None else value.text


def numbers(value, parts):
    return None if value is None else tuple(int(value.findtext(part)) for part in parts)


def palette_colours(widget, role):
    """The colour of `role` in each of the three colour groups of the widget's palette."""
    palette = setting(widget, "palette")
    if palette is None:
        return []
    return [numbers(group.find(f"colorrole[@role='{role}']/brush/color"), ("red", "green", "blue"))
            for group in palette]


def controls(root):
    """Every named widget and menu item, with its parent's name."""
    found = {}

    def walk(widget, parent):
        found[widget.get("name")] = (widget, parent)
        for child in widget.findall("widget"):
            walk(child, widget.get("name"))
        for action in widget.findall("action"):
            found[action.get("name")] = (action, widget.get("name"))

    walk(root.find("widget"), None)
    return found


def kind(widget):
    return widget.get("class") or widget.tag


def check_place(name, want, got):
    rect = ("x", "y", "width", "height")
    if kind(want) == "TForm":
        box = tuple(int(text_of(want, side)) for side in ("Left", "Top", "Width", "Height"))
        placed = numbers(setting(got, "place"), ("x", "y"))
        if numbers(setting(got, "geometry"), rect) != box or placed != box[:2]:
            fail(f"{name}: not at the described {box}")
    elif numbers(setting(want, "geometry"), rect) != numbers(setting(got, "geometry"), rect):
        fail(f"{name}: not at the described place")


def check_text(name, want, got):
    shown_as = {"TForm": "windowTitle", "QMenu": "title"}.get(kind(want), "text")
    caption = text_of(want, "Caption") or text_of(want, shown_as)
    if text_of(want, "Kind") == "bkClose":
        caption = "閉じる(&C)"
    if caption != text_of(got, shown_as):
        fail(f"{name}: shows {text_of(got, shown_as)!r}, described {caption!r}")
    for described_as, plain_as in (("FontHeight", "fontPixelSize"), ("checkable", "checkable")):
        if text_of(want, described_as) != text_of(got, plain_as):
            fail(f"{name}: {plain_as} {text_of(got, plain_as)}, described "
                 f"{text_of(want, described_as)}")


def check_colours(name, want, got, colours):
    fixed, scheme = colours
    text_role = "ButtonText" if kind(got) == "QPushButton" else "WindowText"
    for described_as, role, scheme_as in (("FontColor", text_role, "foregroundRole"),
                                          ("Color", "Window", "backgroundRole")):
        colour = text_of(want, described_as)
        if colour in scheme and text_of(got, scheme_as) != scheme[colour]:
            fail(f"{name}: {scheme_as} {text_of(got, scheme_as)}, described {colour}")
        if colour not in fixed:
            continue
        value = fixed[colour]
        expected = [((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)] * 3
        if palette_colours(got, role) != expected:
            fail(f"{name}: {role} {palette_colours(got, role)}, described {colour} {expected}")


def check_control(name, described, plain, colours):
    (want, want_parent), (got, got_parent) = described, plain
    wanted = "QAction" if want.tag == "action" else PLAIN_CLASSES.get(kind(want))
    got_class = "QAction" if got.tag == "action" else kind(got)
    if got_class != wanted or got_parent != want_parent:
        fail(f"{name}: a {got_class} in {got_parent}, described a {kind(want)} in {want_parent}")
    check_place(name, want, got)
    check_text(name, want, got)
    check_colours(name, want, got, colours)


def check_carried_over(workdir):
    description = ET.parse(MAIN_UI)
    done, plain = transform(description, workdir)
    if done.returncode != 0:
        fail(f"main.ui refused: {done.stderr.strip()}")
        return
    compiled = subprocess.run([UIC, str(plain)], capture_output=True, text=True)
    if compiled.returncode != 0:
        fail(f"uic does not compile the plain window: {compiled.stderr.strip()}")
    described, made = controls(description.getroot()), controls(ET.parse(plain).getroot())
    missing = sorted(set(described) - set(made))
    if missing or len(made) != len(described):
        fail(f"the plain window lacks {missing}, holds {len(made)} of {len(described)}")
    colours = layer_colours()
    if len(colours[0]) < 16 or len(colours[1]) < 7:
        fail(f"only {len(colours[0])} fixed and {len(colours[1])} scheme colours read from "
             f"{GRAPHICS}")
    for name in described.keys() & made.keys():
        check_control(name, described[name], made[name], colours)
    if not failures:
        print(f"the floor's window holds the {len(described)} controls and menu items of main.ui")


def widget(root, name):
    return root.find(f".//widget[@name='{name}']")


def add(parent, xml):
    parent.append(ET.fromstring(xml))


def set_value(root, name, prop, xml):
    found = widget(root, name).find(f"property[@name='{prop}']")
    found.remove(found[0])
    found.append(ET.fromstring(xml))


# What the floor has no plain form for, each changed into a copy of main.ui, and what the
# refusal must name.
REFUSED = [
    ("a control of a class it does not know", "TEdit",
     lambda r: add(widget(r, "ClientArea"), '<widget class="TEdit" name="Edit1"/>')),
    ("a setting it does not know", "WordWrap",
     lambda r: add(widget(r, "Label1"), '<property name="WordWrap"><bool>true</bool></property>')),
    ("a bitmap button of another kind", "bkOK",
     lambda r: set_value(r, "BitBtn1", "Kind", "<enum>bkOK</enum>")),
    ("a label sized to its text", "lblKekka",
     lambda r: set_value(r, "lblKekka", "AutoSize", "<bool>true</bool>")),
    ("a colour without a value", "clHotLight",
     lambda r: set_value(r, "btnGO", "FontColor", "<enum>clHotLight</enum>")),
    ("a scheme colour on a button's text", "btn1",
     lambda r: set_value(r, "btn1", "FontColor", "<enum>clWindowText</enum>")),
    ("a font size in points", "pointsize",
     lambda r: add(widget(r, "btnGO").find("property[@name='font']/font"),
                   "<pointsize>20</pointsize>")),
    ("a menu item's setting it does not know", "shortcut",
     lambda r: add(r.find(".//action[@name='L4']"),
                   '<property name="shortcut"><string>F4</string></property>')),
    ("a connection that is no game handler", "triggered()",
     lambda r: add(r.find("connections"), "<connection><sender>Exit1</sender>"
                   "<signal>triggered()</signal><receiver>Form1</receiver><slot>close()</slot>"
                   "</connection>")),
    ("a part of a control it does not know", "layout",
     lambda r: add(widget(r, "Panel3"), '<layout class="QHBoxLayout" name="row"/>')),
    ("a part of the description it does not know", "layoutdefault",
     lambda r: add(r, '<layoutdefault spacing="6" margin="11"/>')),
]


def check_refusals(workdir):
    for what, named, change in REFUSED:
        description = copy.deepcopy(ET.parse(MAIN_UI))
        change(description.getroot())
        done, plain = transform(description, workdir)
        if done.returncode == 0 or named not in done.stderr or plain.exists():
            fail(f"{what}: exit {done.returncode}, said {done.stderr.strip()!r}, "
                 f"wrote {'a' if plain.exists() else 'no'} window")
        plain.unlink(missing_ok=True)
    if not failures:
        print(f"the transform refuses the {len(REFUSED)} kinds of thing it has no plain form for")


def main():
    with tempfile.TemporaryDirectory() as workdir:
        check_carried_over(workdir)
        Path(workdir, "plain.ui").unlink(missing_ok=True)
        check_refusals(workdir)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if failures:
        raise SystemExit(1)


main()
