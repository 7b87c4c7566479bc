#!/usr/bin/env python3
"""Draws the tactics screen's two pictures with ImageMagick's convert, beside itself.

tactic_pitch.png   284 x 222: the club's own half in perspective, own goal at the
                   top, halfway line at the bottom, with the goalkeeper and the
                   two central defenders already standing in it
tactic_player.png  21 x 32: one outfield footballer on the pitch's green
                   (RGB 0,132,0), copied as an opaque rectangle over the pitch
"""
import os

from make_pictures import convert, poly

GREEN = "#008400"  # the pitch's green: the figure's background must match it
WIDTH, HEIGHT = 284, 222
TOP, BOTTOM = 14, 214          # own goal line and halfway line
INSET_TOP, INSET_BOTTOM = 48, 4  # the far end looks narrower


def x_at(fraction, y):
    """The x of a point `fraction` across the pitch (0 left touch line, 1 right) at height y."""
    t = (y - TOP) / (BOTTOM - TOP)
    left = INSET_TOP + (INSET_BOTTOM - INSET_TOP) * t
    right = WIDTH - left
    return left + (right - left) * fraction


def across(fraction_a, fraction_b, y):
    return f"line {x_at(fraction_a, y):.1f},{y} {x_at(fraction_b, y):.1f},{y}"


def figure(x, y, shirt, shorts="white"):
    """A footballer whose 21 x 32 box has its top-left corner at (x, y)."""
    return [("-fill", "#f0c8a0", "-stroke", "none"), f"circle {x + 10},{y + 4} {x + 10},{y + 1}",
            ("-fill", shirt), f"rectangle {x + 5},{y + 9} {x + 15},{y + 18}",
            f"rectangle {x + 2},{y + 10} {x + 4},{y + 17}", f"rectangle {x + 16},{y + 10} {x + 18},{y + 17}",
            ("-fill", shorts), f"rectangle {x + 5},{y + 19} {x + 15},{y + 23}",
            ("-fill", "#f0c8a0"), f"rectangle {x + 6},{y + 24} {x + 8},{y + 28}",
            f"rectangle {x + 12},{y + 24} {x + 14},{y + 28}",
            ("-fill", "black"), f"rectangle {x + 5},{y + 29} {x + 9},{y + 31}",
            f"rectangle {x + 11},{y + 29} {x + 15},{y + 31}"]


def pitch():
    box_y, six_y = TOP + 52, TOP + 20
    draws = [("-fill", "none", "-stroke", "white", "-strokewidth", "2"),
             poly([(x_at(0, TOP), TOP), (x_at(1, TOP), TOP), (x_at(1, BOTTOM), BOTTOM), (x_at(0, BOTTOM), BOTTOM)]),
             # penalty area and goal area
             f"line {x_at(0.22, TOP):.1f},{TOP} {x_at(0.22, box_y):.1f},{box_y}",
             f"line {x_at(0.78, TOP):.1f},{TOP} {x_at(0.78, box_y):.1f},{box_y}",
             across(0.22, 0.78, box_y),
             f"line {x_at(0.38, TOP):.1f},{TOP} {x_at(0.38, six_y):.1f},{six_y}",
             f"line {x_at(0.62, TOP):.1f},{TOP} {x_at(0.62, six_y):.1f},{six_y}",
             across(0.38, 0.62, six_y),
             # half of the centre circle on the halfway line
             f"ellipse {WIDTH / 2},{BOTTOM} 40,22 180,360",
             # the goal behind the goal line
             ("-stroke", "#e0e0e0", "-strokewidth", "1"),
             f"rectangle {x_at(0.44, TOP):.1f},{TOP - 8} {x_at(0.56, TOP):.1f},{TOP}"]
    draws += figure(WIDTH // 2 - 10, TOP + 2, "#f0d000", "black")  # the goalkeeper
    draws += figure(103, 34, "#c01818")                            # the central defenders
    draws += figure(160, 34, "#c01818")
    convert(f"{WIDTH}x{HEIGHT}", f"xc:{GREEN}", draws, "tactic_pitch.png")


def player():
    convert("21x32", f"xc:{GREEN}", figure(0, 0, "#c01818"), "tactic_player.png")


if __name__ == "__main__":
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    pitch()
    player()
