#!/usr/bin/env python3
"""Draws the game's pictures with ImageMagick's convert, beside itself.

menu1.png, menu2.png   main menu's large pictures (720 x 390): the home stadium
                       at night for the default club, a daytime pitch otherwise
menu1_en.png, menu2_en.png  the same with their words in English
btn_*.png              the six 80 x 50 main-menu buttons
splash.png             the splash window's ball (96 x 96)
about1.png, about2.png the about box's pictures (120 x 96)
cursor.png             the hand cursor (32 x 32, hot spot at the fingertip 9,1)
champion.png           the champion's trophy for the message screen (160 x 150)
cup.png                the small cup of the club history (20 x 20)
newgame.png            the new-game icon: nine 48 x 48 frames side by side
"""
import math
import os
import subprocess

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def convert(size, background, draws, out):
    """One canvas, a list of -draw primitives (with optional fill/stroke switches)."""
    args = ["convert", "-size", size, background, "-font", FONT]
    for item in draws:
        if isinstance(item, tuple):
            args += list(item)
        else:
            args += ["-draw", item]
    opaque = background != "xc:none"
    args += ["-strip", "PNG24:" + out if opaque else out]
    subprocess.run(args, check=True)


def poly(points):
    return "polygon " + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def ball(cx, cy, r, turn):
    """A football of radius r at (cx, cy), spun by `turn` radians about its upright axis."""
    draws = [("-fill", "white", "-stroke", "black", "-strokewidth", "1"),
             f"circle {cx},{cy} {cx + r},{cy}", ("-fill", "black", "-stroke", "none")]
    patches = [(0.0, 90.0)] + [(lon, 27.0) for lon in range(0, 360, 72)] + \
              [(lon + 36, -27.0) for lon in range(0, 360, 72)] + [(0.0, -90.0)]
    for lon, lat in patches:
        lam = math.radians(lon) + turn
        phi = math.radians(lat)
        depth = math.cos(phi) * math.cos(lam)
        if depth <= 0.15:
            continue
        px = cx + r * math.cos(phi) * math.sin(lam)
        py = cy - r * math.sin(phi) * 0.95
        size = r * 0.33 * (0.45 + 0.55 * depth)
        pts = [(px + size * math.cos(math.radians(90 + 72 * k)) * (0.5 + 0.5 * depth),
                py - size * math.sin(math.radians(90 + 72 * k))) for k in range(5)]
        draws.append(poly(pts))
    return draws


def pitch_lines(w, top, bottom, inset_top, inset_bottom):
    """A pitch in perspective: trapezoid with touch lines, halfway line and centre circle."""
    left_t, right_t = inset_top, w - inset_top
    left_b, right_b = inset_bottom, w - inset_bottom
    mid_y = (top + bottom) / 2
    return [("-fill", "#1d7a22", "-stroke", "white", "-strokewidth", "2"),
            poly([(left_t, top), (right_t, top), (right_b, bottom), (left_b, bottom)]),
            f"line {w / 2},{top} {w / 2},{bottom}",
            ("-fill", "none"),
            f"ellipse {w / 2},{mid_y} {w * 0.09},{(bottom - top) * 0.16} 0,360",
            poly([(left_t + 30, top), (left_t + 110, top), (left_b + 130, bottom - 70),
                  (left_b + 40, bottom - 70)]).replace("polygon", "polyline"),
            poly([(right_t - 30, top), (right_t - 110, top), (right_b - 130, bottom - 70),
                  (right_b - 40, bottom - 70)]).replace("polygon", "polyline")]


# The words on the main menu's pictures: (text, left edge) of picture 1 and
# picture 2, and the files they go to. Each text is centred on the picture.
MENU_WORDS = {
    "": (("ФК ТУРВЕЛЬ", 188), ("НОВАЯ КОМАНДА", 150)),
    "_en": (("FC TURVEL", 225), ("NEW CLUB", 247)),
}


def menu_pictures(suffix):
    (title, title_x), (motto, motto_x) = MENU_WORDS[suffix]
    night = [("-fill", "#0a0a30"), "rectangle 0,0 720,180"]
    for x in (60, 660):  # floodlight masts with their lamps
        night += [("-fill", "#777777"), f"rectangle {x - 3},40 {x + 3},200",
                  ("-fill", "#fff7b0"), f"rectangle {x - 28},22 {x + 28},44",
                  ("-fill", "#fffbe0"), f"circle {x},33 {x + 6},33"]
    for row in range(5):  # the stands full of people
        y = 150 + row * 12
        colour = ["#3b3b6b", "#4a3560", "#35506b", "#5b3b3b", "#3b5b45"][row]
        night += [("-fill", colour), f"rectangle 0,{y} 720,{y + 11}"]
    night += pitch_lines(720, 210, 390, 120, -80)
    night += ball(360, 300, 22, 0.4)
    night += [("-fill", "#1a3cff", "-stroke", "white", "-strokewidth", "1", "-pointsize", "44"),
              f"text {title_x},110 '{title}'"]
    convert("720x390", "xc:black", night, f"menu1{suffix}.png")

    day = [("-fill", "#5aa8ff"), "rectangle 0,0 720,170",
           ("-fill", "#fff6a0"), "circle 620,60 650,60",
           ("-fill", "white"), "ellipse 160,60 70,18 0,360", "ellipse 230,70 50,14 0,360",
           ("-fill", "#8a8a8a"), "rectangle 0,150 720,205"]
    for k in range(36):  # the stand's seats in club colours
        day += [("-fill", ["#c01818", "#f0f0f0", "#1830c0"][k % 3]), f"rectangle {k * 20 + 2},158 {k * 20 + 16},170",
                f"rectangle {k * 20 + 8},180 {k * 20 + 22},192"]
    day += pitch_lines(720, 205, 390, 90, -120)
    day += ball(520, 330, 26, 1.1)
    day += [("-fill", "#ffd800", "-stroke", "black", "-strokewidth", "1", "-pointsize", "38"),
            f"text {motto_x},120 '{motto}'"]
    convert("720x390", "xc:black", day, f"menu2{suffix}.png")


def button(name, symbol):
    frame = [("-fill", "#09024a", "-stroke", "#3040c0", "-strokewidth", "2"),
             "roundrectangle 1,1 78,48 8,8"]
    convert("80x50", "xc:black", frame + symbol, f"btn_{name}.png")


def menu_buttons():
    white = ("-fill", "white", "-stroke", "none")
    button("squad", [white, poly([(26, 12), (34, 8), (46, 8), (54, 12), (60, 20), (54, 24),
                                  (52, 21), (52, 42), (28, 42), (28, 21), (26, 24), (20, 20)]),
                     ("-fill", "#c01818", "-pointsize", "14"), "text 34,34 '20'"])
    button("finance", [("-fill", "#ffd000", "-stroke", "#8a6a00", "-strokewidth", "1"),
                       "ellipse 34,36 14,5 0,360", "ellipse 34,31 14,5 0,360",
                       "ellipse 34,26 14,5 0,360", "ellipse 48,20 14,5 0,360",
                       ("-fill", "#20c020", "-stroke", "none", "-pointsize", "18"), "text 44,42 '$'"])
    gear = [("-fill", "#c0c0c0", "-stroke", "none")]
    for k in range(8):
        a = math.radians(45 * k)
        gear.append(poly([(40 + 16 * math.cos(a - 0.2), 25 + 16 * math.sin(a - 0.2)),
                          (40 + 16 * math.cos(a + 0.2), 25 + 16 * math.sin(a + 0.2)),
                          (40 + 9 * math.cos(a + 0.4), 25 + 9 * math.sin(a + 0.4)),
                          (40 + 9 * math.cos(a - 0.4), 25 + 9 * math.sin(a - 0.4))]))
    gear += ["circle 40,25 52,25", ("-fill", "#09024a"), "circle 40,25 45,25"]
    button("options", gear)
    button("round", ball(28, 25, 14, 0.6) + [("-fill", "#20e020", "-stroke", "none"),
                                             poly([(46, 19), (58, 19), (58, 13), (70, 25),
                                                   (58, 37), (58, 31), (46, 31)])])
    grid = [("-fill", "#20205a", "-stroke", "white", "-strokewidth", "1"), "rectangle 16,10 64,40"]
    grid += [f"line 16,{y} 64,{y}" for y in (18, 26, 34)] + ["line 30,10 30,40", "line 52,10 52,40"]
    grid += [("-fill", "#ffd000", "-stroke", "none"), "rectangle 17,11 29,17"]
    button("tables", grid)
    button("exit", [("-fill", "#6b3b1b", "-stroke", "#c08040", "-strokewidth", "1"),
                    "rectangle 22,8 42,42", ("-fill", "#ffd000"), "circle 38,26 40,26",
                    ("-fill", "#e02020", "-stroke", "none"),
                    poly([(46, 21), (56, 21), (56, 15), (66, 25), (56, 35), (56, 29), (46, 29)])])


def splash_and_about():
    convert("96x96", "xc:black", ball(48, 48, 44, 0.3), "splash.png")
    about1 = pitch_lines(120, 40, 96, 25, -5) + ball(60, 40, 18, 0.9)
    about1 = [("-fill", "#0a0a30"), "rectangle 0,0 120,40"] + about1
    convert("120x96", "xc:black", about1, "about1.png")
    about2 = [("-fill", "#ffd000", "-stroke", "#8a6a00", "-strokewidth", "1"),
              poly([(34, 10), (86, 10), (80, 44), (66, 56), (54, 56), (40, 44)]),
              ("-fill", "none", "-strokewidth", "5", "-stroke", "#ffd000"),
              "ellipse 34,26 10,12 90,270", "ellipse 86,26 10,12 270,90",
              ("-fill", "#ffd000", "-stroke", "#8a6a00", "-strokewidth", "1"),
              "rectangle 55,56 65,72", "rectangle 42,72 78,80",
              ("-fill", "#6b3b1b"), "rectangle 36,80 84,90",
              ("-fill", "white", "-stroke", "none", "-pointsize", "11"), "text 47,88 '2001'"]
    convert("120x96", "xc:black", about2, "about2.png")


def trophy(scale, out, size, background, extra=()):
    s = scale
    draws = [("-fill", "#ffd000", "-stroke", "#8a6a00", "-strokewidth", str(max(1, round(s)))),
             poly([(5 * s, 2 * s), (15 * s, 2 * s), (14 * s, 9 * s), (11 * s, 12 * s), (9 * s, 12 * s), (6 * s, 9 * s)]),
             f"rectangle {9 * s},{12 * s} {11 * s},{15 * s}",
             f"rectangle {6 * s},{15 * s} {14 * s},{18 * s}",
             ("-fill", "none", "-strokewidth", str(max(1, round(1.2 * s))), "-stroke", "#ffd000"),
             f"ellipse {5 * s},{5 * s} {2.5 * s},{3 * s} 90,270",
             f"ellipse {15 * s},{5 * s} {2.5 * s},{3 * s} 270,90"]
    convert(size, background, list(extra) + draws, out)


def champion_pictures():
    confetti = []
    colours = ["#ff3030", "#30ff30", "#3080ff", "#ffff30", "#ff30ff", "#30ffff"]
    for k in range(40):
        x = (k * 37) % 160
        y = (k * 53) % 150
        confetti += [("-fill", colours[k % 6], "-stroke", "none"), f"rectangle {x},{y} {x + 3},{y + 2}"]
    star = [("-fill", "#fff080", "-stroke", "none")]
    for sx, sy in ((18, 20), (140, 26), (24, 120), (136, 118)):
        star.append(poly([(sx + 9 * math.cos(math.radians(90 + 36 * k)) * (1 if k % 2 == 0 else 0.4),
                           sy - 9 * math.sin(math.radians(90 + 36 * k)) * (1 if k % 2 == 0 else 0.4))
                          for k in range(10)]))
    trophy(7, "champion.png", "160x150", "xc:black", extra=confetti + star + [
        ("-fill", "#00a000", "-stroke", "none"), "ellipse 30,100 10,30 0,360", "ellipse 130,100 10,30 0,360"])
    trophy(1, "cup.png", "20x20", "xc:none")


def new_game_icon():
    frames = []
    for k in range(9):
        out = f"frame{k}.png"
        convert("48x48", "xc:black", ball(24, 24, 21, 2 * math.pi * k / 9 / 5), out)
        frames.append(out)
    subprocess.run(["convert"] + frames + ["+append", "-strip", "PNG24:newgame.png"], check=True)
    for f in frames:
        os.remove(f)


def cursor():
    hand = [("-fill", "white", "-stroke", "black", "-strokewidth", "1"),
            poly([(7, 14), (7, 3), (8, 1), (10, 1), (11, 3), (11, 11), (12, 10), (14, 10), (15, 12),
                  (16, 11), (18, 11), (19, 13), (20, 12), (22, 12), (23, 14), (23, 22), (21, 27),
                  (20, 30), (10, 30), (9, 27), (4, 20), (3, 17), (4, 15), (6, 15)]),
            "line 15,12 15,18", "line 19,13 19,18"]
    convert("32x32", "xc:none", hand, "cursor.png")


if __name__ == "__main__":
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    for words in MENU_WORDS:
        menu_pictures(words)
    menu_buttons()
    splash_and_about()
    champion_pictures()
    new_game_icon()
    cursor()
    for name in sorted(os.listdir(".")):
        if name.endswith(".png"):
            print(name, subprocess.run(["identify", "-format", "%wx%h", name],
                                       capture_output=True, text=True).stdout)
