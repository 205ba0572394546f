#!/usr/bin/env python3
"""Writes the particle scenes' art: "fire.png", a soft round glow that every preset emitter draws,
"band.png", the ribbon scene's band texture,
and "embedded-spark.plist", a description file that carries its own texture (a star) as base64
text of a gzip-compressed PNG. Run it again after changing it; its output is committed."""
import base64
import gzip
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(width, height, pixel):
    rows = b"".join(
        b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


def glow(x, y, size=64):
    # White core fading to transparent: the emitters' colours tint it.
    d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / (size / 2)
    a = max(0.0, 1.0 - d) ** 1.6
    return (255, 255, 255, int(round(a * 255)))


def band(x, y, size=64):
    # Across the ribbon: soft edges, a bright middle; along it: a faint stripe every 16 pixels.
    u = abs(x + 0.5 - size / 2) / (size / 2)
    a = max(0.0, 1.0 - u * u) * (0.8 + 0.2 * (y % 16 < 8))
    return (255, 255, 255, int(round(a * 255)))


def star(x, y, size=32):
    dx, dy = x + 0.5 - size / 2, y + 0.5 - size / 2
    r = math.hypot(dx, dy) / (size / 2)
    angle = math.atan2(dy, dx)
    spikes = 0.45 + 0.55 * abs(math.cos(2 * angle)) ** 6
    a = max(0.0, 1.0 - r / spikes)
    return (255, 255, 255, int(round(min(1.0, a * 1.5) * 255)))


def plist(entries):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', '<dict>']
    for key, value in entries:
        lines.append(f"\t<key>{key}</key>")
        if isinstance(value, str):
            lines.append(f"\t<string>{value}</string>")
        elif isinstance(value, int):
            lines.append(f"\t<integer>{value}</integer>")
        else:
            lines.append(f"\t<real>{value}</real>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def main():
    with open(os.path.join(HERE, "fire.png"), "wb") as f:
        f.write(png(64, 64, glow))
    with open(os.path.join(HERE, "band.png"), "wb") as f:
        f.write(png(64, 64, band))
    star_png = png(32, 32, star)
    data = base64.b64encode(gzip.compress(star_png, 9, mtime=0)).decode()
    data = "\n".join(data[i:i + 64] for i in range(0, len(data), 64))
    entries = [
        ("maxParticles", 300), ("angle", 90.0), ("angleVariance", 360.0), ("duration", -1.0),
        ("blendFuncSource", 770), ("blendFuncDestination", 1),
        ("startColorRed", 1.0), ("startColorGreen", 0.85), ("startColorBlue", 0.3), ("startColorAlpha", 1.0),
        ("startColorVarianceRed", 0.0), ("startColorVarianceGreen", 0.15), ("startColorVarianceBlue", 0.3),
        ("startColorVarianceAlpha", 0.0),
        ("finishColorRed", 0.9), ("finishColorGreen", 0.2), ("finishColorBlue", 0.6), ("finishColorAlpha", 0.0),
        ("startParticleSize", 28.0), ("startParticleSizeVariance", 8.0), ("finishParticleSize", 6.0),
        ("finishParticleSizeVariance", 2.0), ("sourcePositionx", 512.0), ("sourcePositiony", 384.0),
        ("sourcePositionVariancex", 0.0), ("sourcePositionVariancey", 0.0),
        ("rotationStart", 0.0), ("rotationStartVariance", 90.0), ("rotationEnd", 360.0),
        ("rotationEndVariance", 90.0), ("emitterType", 1),
        ("maxRadius", 40.0), ("maxRadiusVariance", 10.0), ("minRadius", 260.0),
        ("rotatePerSecond", 120.0), ("rotatePerSecondVariance", 20.0),
        ("particleLifespan", 2.5), ("particleLifespanVariance", 0.5),
        ("textureFileName", "embedded-spark.png"), ("textureImageData", data),
    ]
    with open(os.path.join(HERE, "embedded-spark.plist"), "w") as f:
        f.write(plist(entries))


if __name__ == "__main__":
    main()
