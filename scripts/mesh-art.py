#!/usr/bin/env python3
"""Draws the mesh program's pictures.

Writes the six frames of the turning emblem (resources/mesh/gerb1..6.svg),
the drawings of the designation legend and of the standard's number
(resources/mesh-art/*.svg) and turns those two into the JPEG pictures the
window shows (resources/mesh/help.jpg, resources/mesh/gost.jpg) with
ImageMagick.
"""
import math
import os
import subprocess

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
RES = os.path.join(ROOT, "resources", "mesh")
ART = os.path.join(ROOT, "resources", "mesh-art")
SILVER = "#c0c0c0"


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def gear_path(cx, cy, r_out, r_in, teeth, turn_deg):
    pts = []
    step = 360.0 / teeth
    for i in range(teeth):
        a0 = math.radians(turn_deg + i * step)
        for frac, r in ((0.0, r_in), (0.15, r_out), (0.5, r_out), (0.65, r_in)):
            a = a0 + math.radians(step * frac)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M " + " L ".join(f"{x:.2f},{y:.2f}" for x, y in pts) + " Z"


def star_path(cx, cy, r_out, r_in, turn_deg=-90):
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn_deg + i * 36)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M " + " L ".join(f"{x:.2f},{y:.2f}" for x, y in pts) + " Z"


def emblem_frames():
    # 12 teeth repeat every 30 degrees: six frames of 5 degrees make a loop.
    w, h = 85, 80
    cx, cy = 42.5, 40
    for n in range(6):
        turn = n * 5
        leaves = []
        for side in (-1, 1):
            for k in range(5):
                a = math.radians(110 + k * 28)
                x = cx + side * 36 * math.cos(a) * -1
                y = cy + 36 * math.sin(a) * -1 + 2
                rot = (k * 28 + 20) * side
                leaves.append(
                    f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="6" ry="2.6" '
                    f'transform="rotate({rot} {x:.1f} {y:.1f})" fill="#2e7d32" stroke="#1b4d1e" stroke-width="0.6"/>')
        svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  {"".join(leaves)}
  <path d="{gear_path(cx, cy, 28, 23, 12, turn)}" fill="#d4a017" stroke="#7a5a00" stroke-width="1"/>
  <circle cx="{cx}" cy="{cy}" r="19" fill="#b71c1c" stroke="#7a5a00" stroke-width="1.2"/>
  <path d="{star_path(cx, cy, 14, 5.6)}" fill="#ffd54f" stroke="#7a5a00" stroke-width="0.8"/>
  <rect x="{cx - 20}" y="72" width="40" height="5" fill="#b71c1c" stroke="#7a5a00" stroke-width="0.6"/>
</svg>
'''
        write(os.path.join(RES, f"gerb{n + 1}.svg"), svg)


MONO = "DejaVu Sans Mono"
SANS = "DejaVu Sans"
CW = 7.22  # advance of the 12 px fixed-pitch font


def legend():
    w, h = 350, 125
    parts = []

    def text(x, y, s, size=12, family=MONO, anchor="start", colour="#000"):
        parts.append(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{family}" font-size="{size}" '
                     f'text-anchor="{anchor}" fill="{colour}">{s}</text>')

    def line(x1, y1, x2, y2, width=1, colour="#000"):
        parts.append(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" '
                     f'stroke="{colour}" stroke-width="{width}"/>')

    # The designation: 5Ср 5BpI-200(100) / 5BpI-150 234x12000 125+175 / 20
    x0 = 66.0
    up_y, mid_y, low_y = 52, 67, 84
    t_type = "5Ср"
    bar_x = x0 + (len(t_type) + 1) * CW
    upper = "5BpI-200(100)"
    lower = "5BpI-150"
    size_x = bar_x + (len(upper) + 1) * CW
    size = "234x12000"
    over_x = size_x + (len(size) + 1) * CW
    text(x0, mid_y, t_type)
    text(bar_x, up_y, upper)
    text(bar_x + 2 * CW, low_y, lower)
    line(bar_x, mid_y - 4, bar_x + len(upper) * CW, mid_y - 4, 1.6)
    text(size_x, mid_y, size)
    text(over_x, up_y, "125+175")
    text(over_x + 2 * CW, low_y, "20")
    line(over_x, mid_y - 4, over_x + 7 * CW, mid_y - 4, 1.6)

    grey = "#303030"

    def caption(cx, cy, label, tx, ty, anchor="middle"):
        text(cx, cy, label, 9, SANS, anchor, "#00008b")
        line(tx, ty, cx if anchor == "middle" else (cx + 2 if anchor == "start" else cx - 2),
             cy + (3 if cy < ty else -9), 0.7, grey)

    def centre_of(x, first, count):
        return x + (first + count / 2) * CW

    # Captions above: longitudinal bars, pitch, extra pitch, overhangs.
    caption(48, 12, "продольные", centre_of(bar_x, 0, 4), up_y - 10)
    caption(48, 22, "стержни", centre_of(bar_x, 0, 4), up_y - 10)
    caption(centre_of(bar_x, 5, 3) - 8, 22, "шаг", centre_of(bar_x, 5, 3), up_y - 10)
    caption(centre_of(bar_x, 8, 5) + 18, 12, "доборный", centre_of(bar_x, 8, 5), up_y - 10)
    caption(centre_of(bar_x, 8, 5) + 18, 22, "шаг", centre_of(bar_x, 8, 5), up_y - 10)
    caption(over_x + 27, 12, "выпуски", centre_of(over_x, 0, 7), up_y - 10)
    caption(over_x + 27, 22, "продольных", centre_of(over_x, 0, 7), up_y - 10)
    # Type and roll mark on the left.
    caption(22, 50, "тип", x0 + CW / 2, mid_y - 10, "middle")
    caption(26, 96, "рулонная", x0 + 2 * CW, mid_y + 3, "middle")
    # Captions below: transverse bars, pitch, width, length, overhang.
    caption(centre_of(bar_x, 2, 4) - 14, 108, "поперечные", centre_of(bar_x, 2, 4), low_y + 3)
    caption(centre_of(bar_x, 2, 4) - 14, 118, "стержни", centre_of(bar_x, 2, 4), low_y + 3)
    caption(centre_of(bar_x, 7, 3) + 16, 118, "шаг", centre_of(bar_x, 7, 3), low_y + 3)
    caption(centre_of(size_x, 0, 3) - 4, 100, "ширина, см", centre_of(size_x, 0, 3), mid_y + 3)
    caption(centre_of(size_x, 4, 5) + 10, 112, "длина, см", centre_of(size_x, 4, 5), mid_y + 3)
    caption(318, 108, "выпуск", centre_of(over_x, 2, 2), low_y + 3)
    caption(318, 118, "поперечных", centre_of(over_x, 2, 2), low_y + 3)

    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
           f'<rect width="{w}" height="{h}" fill="{SILVER}"/>\n' + "\n".join(parts) + "\n</svg>\n")
    write(os.path.join(ART, "help.svg"), svg)


def number():
    w, h = 130, 30
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
<rect width="{w}" height="{h}" fill="{SILVER}"/>
<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" fill="none" stroke="#000" stroke-width="1.5"/>
<rect x="4.5" y="4.5" width="{w - 9}" height="{h - 9}" fill="none" stroke="#000" stroke-width="0.8"/>
<text x="{w / 2}" y="20.5" font-family="{SANS}" font-weight="bold" font-size="14" text-anchor="middle">ГОСТ 23279-85</text>
</svg>
'''
    write(os.path.join(ART, "gost.svg"), svg)


def svg2jpg():
    """Builds the small Qt renderer (scripts/svg2jpg.cpp) once."""
    exe = os.path.join("/tmp", "mesh-svg2jpg")
    src = os.path.join(ROOT, "scripts", "svg2jpg.cpp")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Svg", "Qt6Gui"],
                           check=True, capture_output=True, text=True).stdout.split()
    subprocess.run(["g++", "-std=c++20", "-fPIC", "-O1", src, "-o", exe] + flags, check=True)
    return exe


def to_jpeg(exe, name):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([exe, os.path.join(ART, name + ".svg"), os.path.join(RES, name + ".jpg")],
                   check=True, env=env)


if __name__ == "__main__":
    os.makedirs(RES, exist_ok=True)
    os.makedirs(ART, exist_ok=True)
    emblem_frames()
    legend()
    number()
    exe = svg2jpg()
    to_jpeg(exe, "help")
    to_jpeg(exe, "gost")
