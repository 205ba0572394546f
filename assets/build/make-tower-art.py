#!/usr/bin/env python3
"""Writes the tower designs: the frames of art/sheets/towers and plain/themeVisuals.plist.

Run by hand after changing a design; the build packs the SVGs it writes like any other sheet.
Lengths are tablet units; one tower-art unit is 52. An area picture is its left piece, a centre
strip 7 wide and its right piece; a lift picture is its left piece, a stretchable centre and its
right piece. Every design picture is covered edge to edge (an invisible veil where the art leaves
a margin), so the sheet packer keeps it untrimmed.
"""
import os
import sys

A = 52
INK = "#2B1D3A"
CREAM = "#FFF8E7"
SAND = "#E8D9B8"
SKY_BOTTOM = "#B8ECFF"
SUN = "#FFD23F"
GOLD = "#FFB81A"
GOLD_LIGHT = "#FFE98A"
ORANGE = "#F36D00"
ORANGE_LIGHT = "#FF9F2E"
CORAL = "#FF5A5F"
GRASS = "#6CCB4A"
GRASS_DARK = "#3E9A3A"
VIOLET = "#7B4FD6"
VIOLET_LIGHT = "#A583F0"
TEAL = "#2EC4B6"

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
SHEET = os.path.join(ASSETS, "art", "sheets", "towers")

# Theme colours: wall, wall light (highlights), pillar, window glass, window glint, accent.
THEMES = {
    1: dict(wall=VIOLET, light=VIOLET_LIGHT, pillar=VIOLET_LIGHT, glass=SKY_BOTTOM, glint="#FFFFFF", accent=SUN),
    2: dict(wall=ORANGE, light=ORANGE_LIGHT, pillar=SAND, glass=CREAM, glint="#FFFFFF", accent=GOLD),
    3: dict(wall=GRASS_DARK, light=GRASS, pillar=CREAM, glass=SUN, glint=GOLD_LIGHT, accent=TEAL),
}


def svg(width, height, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n'
            f'  <rect width="{width}" height="{height}" fill="{INK}" opacity="0.004"/>\n'
            + "".join(f"  {line}\n" for line in body) + "</svg>\n")


def write(name, text):
    with open(os.path.join(SHEET, name + ".svg"), "w") as f:
        f.write(text)


def window(x, y, w, h, t, shape):
    """One window with its sill; shape 'square', 'arch' or 'round'."""
    out = []
    if shape == "round":
        r = min(w, h) / 2
        cx, cy = x + w / 2, y + h / 2
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{t["glass"]}" stroke="{INK}" stroke-width="3"/>')
        out.append(f'<circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" r="{r * 0.3:.1f}" '
                   f'fill="{t["glint"]}" opacity="0.8"/>')
        return out
    if shape == "arch":
        r = w / 2
        d = (f"M{x},{y + h} L{x},{y + r} A{r},{r} 0 0 1 {x + w},{y + r} L{x + w},{y + h} Z")
        out.append(f'<path d="{d}" fill="{t["glass"]}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    else:
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="{t["glass"]}" '
                   f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    out.append(f'<rect x="{x + 4}" y="{y + 4}" width="{w * 0.3:.1f}" height="{h * 0.45:.1f}" rx="2" '
               f'fill="{t["glint"]}" opacity="0.7"/>')
    out.append(f'<rect x="{x - 3}" y="{y + h + 1}" width="{w + 6}" height="4" rx="2" fill="{INK}" opacity="0.35"/>')
    return out


def area(name, t, left, right, rows, shape, comment):
    """A storey of wall: floor band on top, one window in each end piece, a plain centre strip."""
    width = left + 7 + right
    height = rows * A
    body = [f'<rect x="0" y="0" width="{width}" height="{height}" fill="{t["wall"]}"/>']
    for row in range(rows):
        top = row * A
        body.append(f'<rect x="0" y="{top}" width="{width}" height="7" fill="{INK}" opacity="0.2"/>')
        body.append(f'<rect x="0" y="{top + 7}" width="{width}" height="3" fill="{t["light"]}" opacity="0.6"/>')
        wy, wh = top + 17, 24
        for piece_x, piece_w in ((0, left), (left + 7, right)):
            ww = min(26, piece_w - 18)
            body += window(piece_x + (piece_w - ww) / 2, wy, ww, wh, t, shape)
    body.append(f'<rect x="0" y="{height - 8}" width="{width}" height="8" fill="{INK}" opacity="0.12"/>')
    write(name, svg(width, height, body, comment))
    return width


def pillar(name, t, width, rows, edge, comment):
    """A pillar segment: outlined on both sides, lit on the left, a seam at each storey."""
    height = rows * A
    w = width
    body = [f'<rect x="0" y="0" width="{w}" height="{height}" fill="{t["pillar"]}"/>',
            f'<rect x="{w * 0.12:.1f}" y="0" width="{w * 0.28:.1f}" height="{height}" fill="#FFFFFF" opacity="0.35"/>',
            f'<rect x="{w * 0.72:.1f}" y="0" width="{w * 0.28:.1f}" height="{height}" fill="{INK}" opacity="0.18"/>']
    for row in range(rows):
        top = row * A
        body.append(f'<rect x="0" y="{top}" width="{w}" height="7" fill="{INK}" opacity="0.3"/>')
        if w >= 40:
            body.append(f'<circle cx="{w / 2}" cy="{top + 30}" r="5" fill="{t["accent"]}" stroke="{INK}" stroke-width="3"/>')
        else:
            body.append(f'<rect x="{w / 2 - 3}" y="{top + 18}" width="6" height="20" rx="3" fill="{INK}" opacity="0.35"/>')
    # The outer edge of the tower gets the full outline; inner pillars a lighter one on the wall side.
    left_weight = 6 if edge else 4
    body.append(f'<rect x="{left_weight / 2}" y="-4" width="{w - left_weight / 2 - 2}" height="{height + 8}" '
                f'fill="none" stroke="{INK}" stroke-width="{left_weight if edge else 4}"/>')
    write(name, svg(w, height, body, comment))


def lift(name, left, centre, right, height, comment):
    """The lift's slab: teal, outlined top and bottom, a highlight stripe and a shade."""
    width = left + centre + right
    body = [f'<rect x="0" y="2" width="{width}" height="{height - 4}" fill="{TEAL}"/>',
            f'<rect x="0" y="6" width="{width}" height="5" fill="#FFFFFF" opacity="0.45"/>',
            f'<rect x="0" y="{height - 10}" width="{width}" height="6" fill="{INK}" opacity="0.2"/>',
            f'<line x1="0" y1="2" x2="{width}" y2="2" stroke="{INK}" stroke-width="4"/>',
            f'<line x1="0" y1="{height - 2}" x2="{width}" y2="{height - 2}" stroke="{INK}" stroke-width="4"/>']
    for x in (left / 2, width - right / 2):
        body.append(f'<circle cx="{x}" cy="{height / 2 + 1}" r="3" fill="{INK}" opacity="0.45"/>')
    write(name, svg(width, height, body, comment))
    return width


def lift_cap(name, t, width, height, comment):
    """The lift's end cap and the joints between its pieces: a rounded block with a light."""
    body = [f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="6" fill="{t["wall"]}" '
            f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
            f'<rect x="5" y="5" width="{width - 10}" height="5" rx="2" fill="#FFFFFF" opacity="0.4"/>',
            f'<circle cx="{width / 2}" cy="{height / 2 + 1}" r="{min(width, height) / 5:.1f}" fill="{t["accent"]}" '
            f'stroke="{INK}" stroke-width="3"/>']
    write(name, svg(width, height, body, comment))


LIFT_HEIGHT = 26

# Designs per theme: (pillar width in art units, pillar single, area end widths, window shape).
DESIGNS = [
    ("A", 1.0, False, (48, 49), "square"),
    ("B", 0.5, True, (61, 62), "arch"),
    ("C", 1.0, True, (48, 49), "round"),
]


def plist_visual(name, unit_x, unit_y, single=None, extra=None, indent="\t\t\t"):
    lines = [f"{indent}<dict>",
             f"{indent}\t<key>name</key>\n{indent}\t<string>{name}</string>",
             f"{indent}\t<key>unitX</key>\n{indent}\t<real>{unit_x}</real>",
             f"{indent}\t<key>unitY</key>\n{indent}\t<real>{unit_y}</real>",
             f"{indent}\t<key>anchorPixels</key>\n{indent}\t<dict>\n{indent}\t\t<key>x</key>\n{indent}\t\t<real>0</real>"
             f"\n{indent}\t\t<key>y</key>\n{indent}\t\t<real>0</real>\n{indent}\t</dict>"]
    if single is not None:
        lines.append(f"{indent}\t<key>single</key>\n{indent}\t<{'true' if single else 'false'}/>")
    for key, value in (extra or []):
        lines.append(f"{indent}\t<key>{key}</key>\n{value}")
    lines.append(f"{indent}</dict>")
    return "\n".join(lines)


def main():
    os.makedirs(SHEET, exist_ok=True)
    for old in os.listdir(SHEET):
        if old.startswith("theme") and old.endswith(".svg"):
            os.remove(os.path.join(SHEET, old))
    themes_xml = []
    for theme, colours in THEMES.items():
        designs_xml = []
        for key, pillar_units, single, (left, right), shape in DESIGNS:
            prefix = f"theme{theme}{key}"
            pw = int(pillar_units * A)
            if single:
                pillar(prefix + "Pillar", colours, pw, 1, True, f"theme {theme} design {key}: pillar, both edges")
            else:
                pillar(prefix + "Pillar1", colours, pw, 1, True, f"theme {theme} design {key}: left edge pillar")
                pillar(prefix + "Pillar2", colours, pw, 1, False, f"theme {theme} design {key}: inner pillar")
            aw = area(prefix + "Wall", colours, left, right, 1, shape,
                      f"theme {theme} design {key}: one storey; left {left}, centre 7, right {right}")
            lift(prefix + "Lift", 20, 64, 20, LIFT_HEIGHT, f"theme {theme} design {key}: lift top; left 20, right 20")
            lift_cap(prefix + "LiftCap", colours, A // 2, LIFT_HEIGHT + 6, f"theme {theme} design {key}: lift cap")
            i = "\t\t\t"
            terminator = plist_visual(prefix + "Pillar", pillar_units, 1, single, indent=i + "\t")
            area_xml = plist_visual(prefix + "Wall", aw / A, 1, None,
                                    [("leftWidth", f"{i}\t\t<real>{left}</real>"),
                                     ("rightWidth", f"{i}\t\t<real>{right}</real>")], indent=i + "\t")
            cap = plist_visual(prefix + "LiftCap", 0.5, (LIFT_HEIGHT + 6) / A, True, indent=i + "\t\t")
            platform = plist_visual(prefix + "Lift", 2, LIFT_HEIGHT / A, None,
                                    [("leftWidth", f"{i}\t\t<real>20</real>"),
                                     ("rightWidth", f"{i}\t\t<real>20</real>"),
                                     ("terminator", cap)], indent=i + "\t")
            designs_xml.append(f"{i}<dict>\n{i}\t<key>terminator</key>\n{terminator}\n{i}\t<key>area</key>\n"
                               f"{area_xml}\n{i}\t<key>platform</key>\n{platform}\n{i}</dict>")
        themes_xml.append(f"\t<key>Theme{theme}</key>\n\t<array>\n" + "\n".join(designs_xml) + "\n\t</array>")
    with open(os.path.join(ASSETS, "plain", "themeVisuals.plist"), "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
                '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n<plist version="1.0">\n<dict>\n'
                + "\n".join(themes_xml) + "\n</dict>\n</plist>\n")


if __name__ == "__main__":
    sys.exit(main())
