#!/usr/bin/python3
"""Builds the sample word library's pictures from Debian's Open Clip Art drawings.

The drawings come from the package openclipart-svg, whose drawings are in the
public domain (see /usr/share/doc/openclipart-svg/copyright). Each row of
SAMPLE_LIBRARY is one picture: its path below words/ (the file name carries the
phrase and, optionally, the word to spell), the drawing below CLIPART, and the
colour of the card it lies on.

Each drawing is cropped to what it draws (measured in a rendering by rsvg-convert,
since many drawings lie off their page or fill a fraction of it), centred on a
rounded pastel card, and cleaned of editor data and metadata by scour. The tool
also writes the credits, docs/sample-pictures.txt, naming each drawing and its
author; they lie outside words/, where the game and lumble-check would take them
for a word list. Rerunning it rebuilds exactly the committed library.

Needs openclipart-svg, scour (python3-scour), librsvg2-bin and python3-pil.
"""
import io
import pathlib
import re
import shutil
import subprocess
import sys
import xml.dom.minidom
import xml.etree.ElementTree

from PIL import Image
from scour import scour

CLIPART = pathlib.Path("/usr/share/openclipart/svg")
CARD = 480  # the picture's size in pixels at a scale of 1; the game never enlarges it
MARGIN = CARD // 12
CORNER = CARD // 16
MEASURE = 800  # pixels across the drawing's page when measuring what it draws

SAMPLE_LIBRARY = [
    ("Animals/farm/cat.svg", "animals/mammals/cartoon_cat_gerald_g._01.svg", "#ffe0c7"),
    ("Animals/farm/dog.svg", "animals/mammals/dogs/beagle_copper_ganson.svg", "#fff1c1"),
    ("Animals/farm/pig.svg", "animals/mammals/porcinet_01.svg", "#d8f2dc"),
    ("Animals/farm/cow.svg", "animals/mammals/vacca_pezzata_rossa_val_01.svg", "#d6ecfb"),
    ("Animals/farm/sheep.svg", "animals/mammals/pecora_architetto_france_01.svg", "#d8f2dc"),
    ("Animals/farm/duck.svg", "unsorted/Anatra.svg", "#d6ecfb"),
    ("Animals/wild/monkey.svg", "animals/mammals/happy_monkey_benji_park_01.svg", "#fff1c1"),
    ("Animals/wild/frog.svg", "animals/rana01_architetto_france_01.svg", "#fff1c1"),
    ("Animals/wild/owl.svg", "animals/birds/gufo_civetta_architetto__01.svg", "#d6ecfb"),
    ("Animals/wild/bee.svg", "animals/bugs/bee3_mimooh_01.svg", "#d8f2dc"),
    ("Animals/wild/lion.svg", "animals/mammals/big_cats/leone_architetto_frances_01.svg", "#d6ecfb"),
    ("Food/fruit/apple.svg", "food/fruit/an_apple_01.svg", "#fff1c1"),
    ("Food/fruit/pear.svg", "food/fruit/pear_simple.svg", "#ffd9e2"),
    ("Food/fruit/peach.svg", "food/fruit/peach_simple.svg", "#d6ecfb"),
    ("Food/fruit/lemon.svg", "food/fruit/lemon_simple.svg", "#e4e0fb"),
    ("Food/meals/egg.svg", "food/meats_and_eggs/half_egg_jean-victor_bal_01.svg", "#d6ecfb"),
    ("Food/meals/cake.svg", "food/desserts/birthday_cake.svg", "#ffd9e2"),
    ("Food/meals/bread.svg", "food/breads_and_carbs/bread_01.svg", "#d8f2dc"),
    ("Food/meals/pizza.svg", "food/pizza_4_stagioni_archite_01.svg", "#fff1c1"),
    # Names beginning with "." are hidden: this list and this item are never played.
    (".Drafts/new/pie.svg", "food/desserts/pie_cherry.svg", "#d6ecfb"),
    ("Food/meals/.not yet.pie.svg", "food/desserts/pie_cherry.svg", "#d6ecfb"),
    ("Sentences/home/the cat sat on the mat.cat.svg", "animals/mammals/housecats/gatto_cat_architetto_fra_04.svg",
     "#e4e0fb"),
    ("Sentences/home/we go on the bus.bus.svg", "transportation/vehicles/bus1_jarno_vasamaa_01.svg", "#fff1c1"),
    ("Sentences/home/the sun is hot.sun.svg", "signs_and_symbols/weather/sun01.svg", "#d6ecfb"),
    ("Sentences/home/I can see a ship.ship.svg", "transportation/boating/boat_jarno_vasamaa1.svg", "#cfe6f7"),
    ("Sentences/home/my hat is black.hat.svg", "people/clothing/hats/hat_-_clothing_nicu_bucu_05.svg", "#ffd9e2"),
    ("Sentences/home/a fish can swim.fish.svg", "animals/fish/yellow_gourami_01.svg", "#d3f1f1"),
    ("Sentences/home/the moon at night.moon.svg", "signs_and_symbols/weather/moon02.svg", "#35406e"),
    ("Sentences/home/a duck in the pond.duck.svg", "recreation/toys/rubber_duck1_ganson.svg", "#d8f2dc"),
    ("Sentences/home/we ride a bike.bike.svg", "transportation/vehicles/bicycle_01.svg", "#fff1c1"),
]

SVG = "http://www.w3.org/2000/svg"
# The root's own presentation attributes, which the drawing's group takes over.
INHERITED = {"style", "fill", "fill-rule", "fill-opacity", "stroke", "stroke-width", "stroke-linecap",
             "stroke-linejoin", "stroke-miterlimit", "stroke-opacity", "clip-rule", "color", "opacity",
             "font-family", "font-size", "font-weight", "shape-rendering", "image-rendering", "text-rendering"}
UNIT_PIXELS = {"": 1, "px": 1, "pt": 4 / 3, "pc": 16, "mm": 96 / 25.4, "cm": 96 / 2.54, "in": 96}
# Three significant digits would move the edges between neighbouring shapes visibly;
# curves' control points bear them.
SCOUR_OPTIONS = ["--remove-metadata", "--remove-descriptive-elements", "--enable-comment-stripping",
                 "--strip-xml-prolog", "--strip-xml-space", "--enable-id-stripping", "--shorten-ids",
                 "--indent=none", "--no-line-breaks", "--set-precision=5", "--set-c-precision=3", "--create-groups"]


def pixels(length: str) -> float:
    number, unit = re.fullmatch(r"\s*([-+0-9.eE]+)\s*([a-z]*)\s*", length).groups()
    return float(number) * UNIT_PIXELS[unit]


def page(root) -> tuple:
    """The drawing's page in its own units: x, y, width, height."""
    if root.getAttribute("viewBox"):
        return tuple(float(n) for n in re.split(r"[\s,]+", root.getAttribute("viewBox").strip()))
    return 0.0, 0.0, pixels(root.getAttribute("width")), pixels(root.getAttribute("height"))


def drawn_box(document, box: tuple) -> tuple:
    """The part of the drawing that is drawn, as x, y, width, height in its own units.

    Renders a page three times as wide and high around its own, so that what lies
    off the page counts too, and reads the extent of what is not transparent.
    """
    x, y, width, height = box
    scale = MEASURE / max(width, height)
    root = document.documentElement
    root.setAttribute("viewBox", f"{x - width} {y - height} {3 * width} {3 * height}")
    root.setAttribute("width", str(round(3 * width * scale)))
    root.setAttribute("height", str(round(3 * height * scale)))
    root.setAttribute("preserveAspectRatio", "none")
    png = subprocess.run(["rsvg-convert", "--format=png"], input=document.toxml("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout
    alpha = Image.open(io.BytesIO(png)).getchannel("A").point(lambda a: 255 if a > 16 else 0)
    left, top, right, bottom = alpha.getbbox()
    return x - width + left / scale, y - height + top / scale, (right - left) / scale, (bottom - top) / scale


def give_radii(document) -> None:
    """Qt 6.4 drops a radial gradient without a radius, so each gets the default one."""
    gradients = {g.getAttribute("id"): g for g in document.getElementsByTagName("radialGradient")}

    def inherited(gradient, name):
        seen = set()
        while gradient is not None and id(gradient) not in seen:
            seen.add(id(gradient))
            if gradient.hasAttribute(name):
                return gradient.getAttribute(name)
            gradient = gradients.get(gradient.getAttribute("xlink:href").lstrip("#"))
        return None

    for gradient in gradients.values():
        if inherited(gradient, "r") is None and inherited(gradient, "gradientUnits") != "userSpaceOnUse":
            gradient.setAttribute("r", "0.5")


def drop_editor_data(node) -> None:
    """Removes elements and attributes of other namespaces than SVG's, which scour misses
    when an editor used an old namespace name."""
    for child in list(node.childNodes):
        if child.nodeType == child.ELEMENT_NODE:
            if child.namespaceURI != SVG:
                node.removeChild(child)
            else:
                drop_editor_data(child)
    if node.nodeType == node.ELEMENT_NODE:
        for name in list(node.attributes.keys()):
            prefix = name.split(":")[0] if ":" in name else ""
            if prefix and prefix not in ("xlink", "xml") and not (prefix == "xmlns" and name == "xmlns:xlink"):
                node.removeAttribute(name)


def on_card(source: bytes, colour: str) -> str:
    """The drawing cropped to what it draws and centred on a rounded card."""
    document = xml.dom.minidom.parseString(source)
    if document.doctype is not None:
        document.removeChild(document.doctype)
    root = document.documentElement
    drop_editor_data(root)
    x, y, width, height = drawn_box(xml.dom.minidom.parseString(source), page(root))
    scale = (CARD - 2 * MARGIN) / max(width, height)
    left = (CARD - width * scale) / 2 - x * scale
    top = (CARD - height * scale) / 2 - y * scale

    drawing = document.createElementNS(SVG, "g")
    drawing.setAttribute("transform", f"matrix({scale:.6g} 0 0 {scale:.6g} {left:.6g} {top:.6g})")
    for name in list(root.attributes.keys()):
        if name in INHERITED:
            drawing.setAttribute(name, root.getAttribute(name))
            root.removeAttribute(name)
    for child in list(root.childNodes):
        drawing.appendChild(root.removeChild(child))
    card = document.createElementNS(SVG, "rect")
    for name, value in (("width", CARD), ("height", CARD), ("rx", CORNER), ("fill", colour)):
        card.setAttribute(name, str(value))
    root.appendChild(card)
    root.appendChild(drawing)
    for name in ("x", "y", "preserveAspectRatio"):
        if root.hasAttribute(name):
            root.removeAttribute(name)
    root.setAttribute("width", str(CARD))
    root.setAttribute("height", str(CARD))
    root.setAttribute("viewBox", f"0 0 {CARD} {CARD}")
    # After scour, which drops the radius as a default value.
    cleaned = xml.dom.minidom.parseString(scour.scourString(document.toxml(), scour.parse_args(SCOUR_OPTIONS)))
    give_radii(cleaned)
    return cleaned.documentElement.toxml() + "\n"


def credit(source: bytes) -> tuple:
    """The drawing's title and author from its metadata, as far as they are given."""
    dc = "{http://purl.org/dc/elements/1.1/}"
    root = xml.etree.ElementTree.fromstring(source)
    # Older drawings name the Creative Commons namespace differently, so only its local name counts.
    work = next((e for e in root.iter() if e.tag.endswith("}Work")), None)
    if work is None:
        return "", ""
    title = work.findtext(f"{dc}title", "").strip()
    creator = work.find(f"{dc}creator")
    author = " ".join(creator.itertext()).strip() if creator is not None else ""
    return title, " ".join(author.split())


def licence(rows: list) -> str:
    lines = [
        "The pictures of the sample word library, words/, are drawings of the Open Clip Art",
        "Library, taken from Debian's package openclipart-svg by",
        "tools/make_sample_words.py, which crops each one, lays it on a coloured card",
        "and strips its metadata. The drawings are in the public domain (Creative",
        "Commons Public Domain Dedication, like CC0), and the cropping and the cards",
        "are dedicated to the public domain as well. On Debian systems the package's",
        "copyright file is /usr/share/doc/openclipart-svg/copyright.",
        "",
        "Picture below words/, drawing in /usr/share/openclipart/svg, its title and author:",
        "",
    ]
    for path, drawing, title, author in rows:
        lines.append(f"{path}")
        lines.append(f"    {drawing}" + (f": {title}" if title else "") + (f", by {author}" if author else ""))
    return "\n".join(lines) + "\n"


def main() -> None:
    words = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "words")
    credits_file = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "docs/sample-pictures.txt")
    if not CLIPART.is_dir() or not shutil.which("rsvg-convert"):
        sys.exit("Needs the drawings of openclipart-svg and rsvg-convert: apt-get install openclipart-svg librsvg2-bin")
    for list_folder in {path.split("/")[0] for path, _, _ in SAMPLE_LIBRARY}:
        shutil.rmtree(words / list_folder, ignore_errors=True)
    credits = []
    for path, drawing, colour in SAMPLE_LIBRARY:
        source = (CLIPART / drawing).read_bytes()
        target = words / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(on_card(source, colour), encoding="utf-8")
        credits.append((path, drawing, *credit(source)))
    credits_file.write_text(licence(credits), encoding="utf-8")


if __name__ == "__main__":
    main()
