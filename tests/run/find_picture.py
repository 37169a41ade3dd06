#!/usr/bin/env python3
"""Finds a picture, pixel for pixel, in a screenshot and checks that the
band just above it is the dialog's plain face colour (so the picture sits
at the foot of a dialog, not loose on an empty screen).
Usage: find_picture.py SCREEN.ppm PICTURE.ppm FACE_RGB_HEX
Prints "x y" of the picture's top-left corner; exits 1 when not found."""
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    rows = [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]
    return width, height, rows


def main():
    _, screen_h, screen = read_ppm(sys.argv[1])
    pic_w, pic_h, picture = read_ppm(sys.argv[2])
    face = bytes.fromhex(sys.argv[3])
    for y in range(screen_h - pic_h + 1):
        start = screen[y].find(picture[0])
        while start != -1:
            if start % 3 == 0 and all(screen[y + i][start:start + pic_w * 3] == picture[i]
                                      for i in range(pic_h)):
                x = start // 3
                above = screen[y - 8][start:start + pic_w * 3] if y >= 8 else b""
                plain = sum(above[i:i + 3] == face for i in range(0, len(above), 3))
                if plain * 2 < pic_w:
                    sys.exit(f"the picture is at {x},{y} but the band above it is not the "
                             f"dialog's face ({plain} of {pic_w} pixels)")
                print(x, y)
                return
            start = screen[y].find(picture[0], start + 1)
    sys.exit("the picture is not on the screen")


main()
