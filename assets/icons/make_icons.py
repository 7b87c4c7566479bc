#!/usr/bin/env python3
"""Draws the game's desktop icon with ImageMagick's convert, beside itself.

turvel-<n>.png   the icon at n x n pixels for n in SIZES: a ball on a pitch
                 in a rounded navy frame, drawn at 256 and scaled down
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))
from make_pictures import ball, convert  # noqa: E402  (the pictures' own drawing helpers)

SIZES = (16, 24, 32, 48, 64, 128, 256)


def icon():
    draws = [("-fill", "#1d7a22", "-stroke", "#09024a", "-strokewidth", "14"),
             "roundrectangle 10,10 246,246 44,44",
             ("-fill", "none", "-stroke", "white", "-strokewidth", "6"),
             "line 128,24 128,232", "circle 128,128 128,62",
             ("-stroke", "#3040c0", "-strokewidth", "4"),
             "roundrectangle 20,20 236,236 36,36"]
    draws += ball(128, 128, 58, 0.5)
    convert("256x256", "xc:none", draws, "turvel-256.png")
    for size in SIZES[:-1]:
        subprocess.run(["convert", "turvel-256.png", "-resize", f"{size}x{size}", "-strip",
                        f"turvel-{size}.png"], check=True)


if __name__ == "__main__":
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    icon()
    for size in SIZES:
        name = f"turvel-{size}.png"
        print(name, subprocess.run(["identify", "-format", "%wx%h", name],
                                   capture_output=True, text=True).stdout)
