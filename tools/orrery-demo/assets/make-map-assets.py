#!/usr/bin/env python3
"""Writes the tile-map scenes' art into maps/: three tilesets drawn here (square, diamond and
hexagon tiles), three TMX maps of our own (orthogonal with an external ".tsx" tileset and zlib
data, isometric with gzip data, hexagonal with zlib data, each with properties and an object
group), and a 24-bit TGA map with its tiles image for the TGA-driven tile map. Run it again after
changing it; its output is committed."""
import base64
import gzip
import math
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "maps")

PALETTE = [(86, 160, 80), (70, 130, 190), (200, 170, 90), (150, 110, 80),
           (120, 120, 130), (210, 90, 70), (240, 230, 200), (60, 90, 60)]


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def shade(color, k):
    return tuple(max(0, min(255, int(c * k))) for c in color)


def square_tile(index, x, y, size=32):
    # A bevelled square with a small mark that tells the tiles apart.
    base = PALETTE[index % len(PALETTE)]
    if x < 2 or y < 2:
        return shade(base, 1.25) + (255,)
    if x >= size - 2 or y >= size - 2:
        return shade(base, 0.7) + (255,)
    mark = (index // len(PALETTE)) + 1
    if 10 <= y < 22 and any(abs(x - (8 + 6 * m)) < 2 for m in range(mark)):
        return shade(base, 0.55) + (255,)
    return base + (255,)


def diamond_tile(index, x, y, w=64, h=32):
    base = PALETTE[index % len(PALETTE)]
    dx, dy = abs(x + 0.5 - w / 2) / (w / 2), abs(y + 0.5 - h / 2) / (h / 2)
    d = dx + dy
    if d > 1:
        return (0, 0, 0, 0)
    k = 0.75 if d > 0.88 else (1.1 if y < h / 2 else 0.95)
    return shade(base, k) + (255,)


def hex_tile(index, x, y, w=32, h=28):
    # Flat-topped hexagon filling w x h: side w / 2, columns 3/4 w apart.
    base = PALETTE[index % len(PALETTE)]
    px, py = x + 0.5 - w / 2, y + 0.5 - h / 2
    inside = abs(py) <= h / 2 and abs(px) <= w / 2 - abs(py) * (w / 2) / h
    if not inside:
        return (0, 0, 0, 0)
    edge = abs(py) > h / 2 - 1.5 or abs(px) > w / 2 - abs(py) * (w / 2) / h - 1.5
    return shade(base, 0.7 if edge else 1.0) + (255,)


def sheet(columns, rows, tw, th, draw, spacing=0, margin=0):
    width = margin * 2 + columns * tw + (columns - 1) * spacing
    height = margin * 2 + rows * th + (rows - 1) * spacing

    def pixel(x, y):
        cx, cy = x - margin, y - margin
        if cx < 0 or cy < 0:
            return (0, 0, 0, 0)
        col, ix = divmod(cx, tw + spacing)
        row, iy = divmod(cy, th + spacing)
        if col >= columns or row >= rows or ix >= tw or iy >= th:
            return (0, 0, 0, 0)
        return draw(row * columns + col, ix, iy)

    return png(width, height, pixel), width, height


def encode(gids, compression):
    raw = b"".join(struct.pack("<I", g) for g in gids)
    packed = gzip.compress(raw, 9, mtime=0) if compression == "gzip" else zlib.compress(raw, 9)
    text = base64.b64encode(packed).decode()
    return "\n" + "\n".join("    " + text[i:i + 72] for i in range(0, len(text), 72)) + "\n   "


def layer(name, w, h, gids, compression, extra=""):
    return (f' <layer id="{name}" name="{name}" width="{w}" height="{h}"{extra}>\n'
            f'  <data encoding="base64" compression="{compression}">{encode(gids, compression)}</data>\n'
            f' </layer>\n')


def write(name, data, mode="w"):
    with open(os.path.join(HERE, name), mode) as f:
        f.write(data)


def orthogonal():
    image, iw, ih = sheet(4, 4, 32, 32, square_tile, spacing=2, margin=1)
    write("terrain.png", image, "wb")
    write("terrain.tsx", f'<?xml version="1.0" encoding="UTF-8"?>\n'
          f'<tileset version="1.10" tiledversion="1.10.2" name="terrain" tilewidth="32" tileheight="32"'
          f' spacing="2" margin="1" tilecount="16" columns="4">\n'
          f' <image source="terrain.png" width="{iw}" height="{ih}"/>\n'
          f' <tile id="5"><properties><property name="kind" value="water"/></properties></tile>\n'
          f'</tileset>\n')
    w, h = 24, 16
    ground = [1 + ((x // 3 + y // 2) % 4) if y > 3 else 0 for y in range(h) for x in range(w)]
    ground = [6 if (x - 12) ** 2 + (y - 10) ** 2 < 10 else g for g, (x, y) in
              zip(ground, [(x, y) for y in range(h) for x in range(w)])]
    items = [0] * (w * h)
    for i, (x, y) in enumerate([(3, 5), (7, 8), (18, 6), (20, 12), (10, 13)]):
        items[x + y * w] = 9 + i
    write("orthogonal.tmx", '<?xml version="1.0" encoding="UTF-8"?>\n'
          f'<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down"'
          f' width="{w}" height="{h}" tilewidth="32" tileheight="32" infinite="0" nextlayerid="4"'
          f' nextobjectid="3">\n'
          ' <properties><property name="title" value="Orthogonal meadow"/></properties>\n'
          ' <tileset firstgid="1" source="terrain.tsx"/>\n'
          + layer("ground", w, h, ground, "zlib")
          + layer("items", w, h, items, "zlib", ' opacity="0.9"')
          + layer("hidden", w, h, [1] * (w * h), "zlib", ' visible="0"')
          + ' <objectgroup id="3" name="spawns">\n'
          '  <object id="1" name="start" type="spawn" x="64" y="320" width="32" height="32"/>\n'
          '  <object id="2" name="goal" type="spawn" x="704.5" y="192" width="32" height="32">\n'
          '   <properties><property name="reward" value="10"/></properties>\n'
          '  </object>\n'
          ' </objectgroup>\n'
          '</map>\n')


def isometric():
    image, _, _ = sheet(4, 2, 64, 32, diamond_tile)
    write("diamonds.png", image, "wb")
    w = h = 12
    gids = [1 + ((x + y) % 3) if (x - 6) ** 2 + (y - 6) ** 2 > 5 else 5 for y in range(h) for x in range(w)]
    write("isometric.tmx", '<?xml version="1.0" encoding="UTF-8"?>\n'
          f'<map version="1.10" orientation="isometric" renderorder="right-down" width="{w}" height="{h}"'
          ' tilewidth="64" tileheight="32" infinite="0">\n'
          ' <tileset firstgid="1" name="diamonds" tilewidth="64" tileheight="32" tilecount="8" columns="4">\n'
          '  <image source="diamonds.png" width="256" height="64"/>\n'
          ' </tileset>\n'
          + layer("floor", w, h, gids, "gzip")
          + ' <objectgroup name="markers">\n'
          '  <object name="centre" x="192" y="192" width="0" height="0"/>\n'
          ' </objectgroup>\n'
          '</map>\n')


def hexagonal():
    image, _, _ = sheet(4, 2, 32, 28, hex_tile)
    write("hexagons.png", image, "wb")
    w, h = 20, 14
    gids = [1 + ((x * 7 + y * 3) // 5) % 6 for y in range(h) for x in range(w)]
    write("hexagonal.tmx", '<?xml version="1.0" encoding="UTF-8"?>\n'
          f'<map version="1.10" orientation="hexagonal" renderorder="right-down" width="{w}" height="{h}"'
          ' tilewidth="32" tileheight="28" infinite="0" hexsidelength="16" staggeraxis="x" staggerindex="odd">\n'
          ' <tileset firstgid="1" name="hexagons" tilewidth="32" tileheight="28" tilecount="8" columns="4">\n'
          '  <image source="hexagons.png" width="128" height="56"/>\n'
          ' </tileset>\n'
          + layer("cells", w, h, gids, "zlib")
          + ' <objectgroup name="towns">\n'
          '  <object name="harbour" x="100" y="60"/>\n'
          '  <object name="mill" x="400" y="300"/>\n'
          ' </objectgroup>\n'
          '</map>\n')


def tga_map():
    # Tiles image: 8 across, 16 x 16; map: 32 x 24 cells, red = tile index (0 empty).
    image, _, _ = sheet(8, 2, 16, 16, lambda i, x, y: square_tile(i, x * 2, y * 2))
    write("atlas-tiles.png", image, "wb")
    w, h = 32, 24
    pixels = bytearray()
    for y in range(h):  # bottom row first
        for x in range(w):
            red = 0
            if y < 4 + int(3 * math.sin(x / 4)):
                red = 1 + (x % 3)
            elif (x + y) % 7 == 0:
                red = 9 + (x % 4)
            pixels += bytes([y * 8 % 256, x * 8 % 256, red])  # blue, green, red
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, w, h, 24, 0)
    write("atlas-map.tga", header + bytes(pixels), "wb")


if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    orthogonal()
    isometric()
    hexagonal()
    tga_map()
