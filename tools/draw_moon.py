#!/usr/bin/env python3
"""Draws the program's pictures: the logo strip (a waxing gibbous moon with
craters and maria over a starry sky) and the icon, as binary PPM files; the
icon also as a scalable SVG drawing when OUT ends in .svg. With --scale S the
same picture comes out S times as many pixels wide and high (for denser
screens), each pixel sampled anew rather than enlarged.
Usage: draw_moon.py WIDTH HEIGHT OUT.ppm|OUT.svg [--icon] [--scale S]"""
import math
import random
import sys

width, height, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
icon = "--icon" in sys.argv
scale = float(sys.argv[sys.argv.index("--scale") + 1]) if "--scale" in sys.argv else 1.0
rng = random.Random(1969)

# Moon disc: centre and radius in pixels; the sun lights it from the right.
if icon:
    cx, cy, r = width / 2 - 0.5, height / 2 - 0.5, width / 2 - 1.5
else:
    cx, cy, r = 86.0, height / 2, height / 2 - 12
sun = (0.8, -0.15, 0.58)
norm = math.sqrt(sum(c * c for c in sun))
sun = tuple(c / norm for c in sun)

# Maria: dark smooth patches (x, y on the unit disc, radius).
maria = [(-0.25, -0.35, 0.32), (0.18, -0.28, 0.22), (0.35, 0.05, 0.2),
         (-0.45, 0.1, 0.25), (0.05, 0.25, 0.18), (0.55, -0.45, 0.12)]
craters = [(rng.uniform(-0.9, 0.9), rng.uniform(-0.9, 0.9), rng.uniform(0.03, 0.11))
           for _ in range(9 if icon else 38)]
craters.append((-0.12, 0.62, 0.09))  # a bright rayed crater in the south

stars = {(rng.randrange(width), rng.randrange(height)): rng.uniform(0.3, 1.0)
         for _ in range(0 if icon else 140)}


def moon_shade(u, v):
    """Brightness of the moon's surface at disc coordinates (u, v)."""
    w = math.sqrt(max(0.0, 1 - u * u - v * v))
    albedo = 0.78
    for mx, my, mr in maria:
        d = math.hypot(u - mx, v - my) / mr
        if d < 1:
            albedo -= 0.42 * (1 - d * d) ** 0.5
    nx, ny, nz = u, v, w
    for kx, ky, kr in craters:
        d = math.hypot(u - kx, v - ky) / kr
        if d < 1.25:
            # A bowl with a raised rim: tilt the normal toward the centre.
            tilt = (0.6 if d < 1 else -0.5) * math.sin(math.pi * min(d, 1.0))
            dx, dy = (u - kx) / (kr * max(d, 1e-3)), (v - ky) / (kr * max(d, 1e-3))
            nx -= tilt * dx * 0.5
            ny -= tilt * dy * 0.5
            if d < 1:
                albedo += 0.05
    n = math.sqrt(nx * nx + ny * ny + nz * nz)
    light = (nx * sun[0] + ny * sun[1] + nz * sun[2]) / n
    earthshine = 0.06
    return max(earthshine, albedo * max(0.0, light) ** 0.8)


def sky(x, y):
    glow = 0.5 * (1 - y / height)
    base = (8 + 18 * glow, 12 + 22 * glow, 34 + 40 * glow)
    s = stars.get((x, y))
    if s:
        return tuple(min(255, b + 200 * s) for b in base)
    return base


def svg_icon():
    """The icon as vector shapes: the disc, its maria and craters, then the
    sunlight as one gradient over them, so the night side hides them too."""
    def pos(u, v):
        return f'cx="{cx + 0.5 + u * r:.2f}" cy="{cy + 0.5 + v * r:.2f}"'
    lit_x, lit_y = cx + 0.5 + sun[0] * r * 0.8, cy + 0.5 + sun[1] * r * 0.8
    shapes = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">',
        '<defs>',
        f'<radialGradient id="sunlight" gradientUnits="userSpaceOnUse" cx="{lit_x:.2f}" '
        f'cy="{lit_y:.2f}" r="{r * 1.6:.2f}">',
        '<stop offset="0" stop-color="#000" stop-opacity="0"/>',
        '<stop offset="0.5" stop-color="#000" stop-opacity="0.15"/>',
        '<stop offset="0.7" stop-color="#000" stop-opacity="0.8"/>',
        '<stop offset="0.8" stop-color="#000" stop-opacity="0.94"/></radialGradient>',
        '<radialGradient id="mare"><stop offset="0" stop-color="#2c2a24" stop-opacity="0.7"/>'
        '<stop offset="0.7" stop-color="#2c2a24" stop-opacity="0.45"/><stop offset="1" stop-color="#2c2a24" stop-opacity="0"/></radialGradient>',
        '</defs>',
        f'<rect width="{width}" height="{height}" fill="#141838"/>',
        f'<circle {pos(0, 0)} r="{r:.2f}" fill="#dcd6c0"/>',
    ]
    for mx, my, mr in maria:
        shapes.append(f'<circle {pos(mx, my)} r="{mr * r:.2f}" fill="url(#mare)"/>')
    for kx, ky, kr in craters:
        if math.hypot(kx, ky) + kr < 1:
            shapes.append(f'<circle {pos(kx, ky)} r="{kr * r:.2f}" fill="#a29c88" '
                          f'stroke="#fffbea" stroke-opacity="0.6" '
                          f'stroke-width="{kr * r * 0.25:.2f}"/>')
    shapes.append(f'<circle {pos(0, 0)} r="{r:.2f}" fill="url(#sunlight)"/>')
    shapes.append('</svg>')
    return "\n".join(shapes) + "\n"


if out.endswith(".svg"):
    with open(out, "w") as f:
        f.write(svg_icon())
    sys.exit(0)

pixels = bytearray()
out_width, out_height = round(width * scale), round(height * scale)
for py in range(out_height):
    for px in range(out_width):
        # The pixel's place in the picture's own pixels.
        x, y = px / scale, py / scale
        total = [0.0, 0.0, 0.0]
        for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
            u, v = (x + sx / scale - cx) / r, (y + sy / scale - cy) / r
            if u * u + v * v <= 1:
                b = moon_shade(u, v)
                c = (255 * b, 250 * b, 232 * b)
            else:
                c = (0, 0, 0, 0) if icon else sky(int(x), int(y))
                if icon:
                    c = (20, 24, 56)
            for i in range(3):
                total[i] += c[i] / 4
        pixels += bytes(int(min(255, t)) for t in total)

with open(out, "wb") as f:
    f.write(b"P6\n%d %d\n255\n" % (out_width, out_height))
    f.write(pixels)
