"""The pieces of the interface kit, drawn at one pixel for each reference pixel."""

from kit.colour import AMBER, BLACK, CYAN, GREEN, GROUND, LINE, MUTED, PANEL, RED, WHITE, darker, lighter, mix
from kit.sky import add_space
from kit.svg import Picture, box, circle, fill, group, polar, polygon, star, stroke

BUTTON_LIP = 10  # The dark lower edge that makes a button stand out from its panel.
PLAIN = "#35588F"


def sliced(size, border, use):
    return Picture(size, note=f"**nine-slice, border {border}**; {use}")


def cut_box(left, top, right, bottom, cut):
    """A rectangle whose top left and bottom right corners are cut deeply and the other two slightly."""
    nick = cut * 0.4
    return polygon([(left + cut, top), (right - nick, top), (right, top + nick), (right, bottom - cut),
                    (right - cut, bottom), (left + nick, bottom), (left, bottom - nick), (left, top + cut)])


def plate(size, border, use, cut, face, edge, edge_width=3, opacity=1):
    """A flat plate; `face` and `edge` are the colours of gradients from top to bottom."""
    picture = sliced(size, border, use)
    outline = cut_box(2, 2, size - 2, size - 2, cut)
    return picture.add(fill(outline, picture.linear(*face), opacity=opacity),
                       stroke(outline, picture.linear(*edge), edge_width))


def picture_frame():
    """A mount with a square window: its band hides the corners of a picture under it that its cut corners
    would leave standing out."""
    picture = sliced(128, 36, "a square window 12 in from each edge, over a picture")
    outline = cut_box(2, 2, 126, 126, 14)
    band = outline + box(12, 12, 104, 104)
    return picture.add(fill(band, picture.linear("#2A4677", "#1A2C4E"), fill_rule="evenodd"),
                       stroke(box(12, 12, 104, 104), GROUND, 2), stroke(outline, CYAN, 3))


def panel():
    picture = plate(192, 56, "windows", 36, ("#1C2D4D", PANEL, "#121D33"), ("#4A74B0", LINE, LINE))
    return picture.add(stroke("M3,52V38L38,3H52", CYAN, 5), stroke("M189,140V154L154,189H140", CYAN, 5))


def title_bar():
    picture = plate(128, 44, "a window's heading", 32, ("#2F5591", "#1E3660"), ("#6FA5E6", LINE))
    return picture.add(stroke("M15,124.5H95L124.5,95", CYAN, 5))


def button(colour, use, pressed=False, cut=26):
    picture = sliced(128, 40, use)
    top, lip = (7, 3) if pressed else (0, BUTTON_LIP)
    colour = darker(colour, 0.14) if pressed else colour
    whole = cut_box(2, 2 + top, 126, 126, cut)
    face = cut_box(4, 4 + top, 124, 124 - lip, cut - 1)
    shade = mix(colour, "#C2410C" if colour == AMBER else GROUND, 0.26)
    return picture.add(
        fill(whole, darker(shade, 0.42)), stroke(whole, GROUND, 3, opacity=0.7),
        fill(face, picture.linear(lighter(colour, 0.2), colour, shade)),
        stroke(face, picture.linear(lighter(colour, 0.65), lighter(shade, 0.12)), 3))


def tab(active):
    picture = sliced(128, 36, "the chosen tab" if active else "a tab")
    outline = "M2,126V26L26,2H102L126,26V126Z"
    face = ("#3567AE", "#1F3A68") if active else (PANEL, "#101A2E")
    picture.add(fill(outline, picture.linear(*face)), stroke(outline, "#6FB4F0" if active else LINE, 3))
    return picture.add(fill(box(1, 120, 126, 8), CYAN)) if active else picture


def bar_fill(colour, use):
    picture = sliced(32, 10, use)
    paint = picture.linear(lighter(colour, 0.45), colour, darker(colour, 0.22))
    return picture.add(fill(cut_box(0, 0, 32, 32, 8), paint))


def strip(edge_y, use):
    picture = sliced(64, 16, use)
    return picture.add(fill(box(0, 0, 64, 64), picture.linear("#1A2A48", "#0F182B"), opacity=0.96),
                       fill(box(0, edge_y, 64, 3), "#3F679F"))


def toggle(on):
    picture = Picture(160, 88, "a whole switch")
    track, x = cut_box(2, 6, 158, 82, 20), 84 if on else 10
    face = (darker(CYAN, 0.4), CYAN) if on else (GROUND, "#121D33")
    knob = (WHITE, "#C9DCF2") if on else (MUTED, "#5F7599")
    return picture.add(fill(track, picture.linear(*face)),
                       stroke(track, lighter(CYAN, 0.4) if on else LINE, 3),
                       fill(cut_box(x, 14, x + 66, 74, 15), picture.linear(*knob)),
                       stroke(f"M{x + 26},33v22m14,0v-22", LINE, 4, opacity=0.5))


def disc(size, use, face, edge, width):
    picture = Picture(size, note=use)
    outline = circle(size / 2, size / 2, size / 2 - width / 2 - 1)
    return picture.add(fill(outline, picture.linear(*face)), stroke(outline, picture.linear(*edge), width))


def slider_knob():
    picture = Picture(96)
    outline = star(48, 48, (44,), 8, 22.5)
    return picture.add(fill(outline, picture.linear(WHITE, MUTED)), stroke(outline, GROUND, 4),
                       fill(star(48, 48, (21,), 8, 22.5), picture.linear(darker(CYAN, 0.3), CYAN)))


def glow():
    picture = Picture(256, note="white, to tint")
    return picture.add(fill(circle(128, 128, 128), picture.glow(WHITE)))


def rays():
    picture = Picture(512, note="white, to tint and turn behind a reward")
    wedges = "".join(polygon([(256, 256), polar(256, 256, 256, a - 7), polar(256, 256, 256, a + 7)])
                     for a in range(0, 360, 30))
    return picture.add(fill(wedges, picture.radial((0, WHITE, 0.9), (0.5, WHITE, 0.4), (1, WHITE, 0))),
                       fill(circle(256, 256, 170), picture.glow(WHITE, 0.7)))


def hand():
    picture = Picture(256, note="the fingertip is at (102, 14) from the top left", view=(100, 100))
    glove = ("M33,13a7,7 0 0 1 14,0V38a6,6 0 0 1 12,3a6,6 0 0 1 12,4a6,6 0 0 1 12,4V64Q83,76 75,84H42"
             "Q30,74 17,56C13,49 21,43 27,49L33,56Z")
    cuff = box(38, 82, 41, 13, 3)
    return picture.add(stroke(glove + cuff, GROUND, 6), fill(glove, picture.linear(WHITE, WHITE, "#BFD2EA")),
                       stroke("M47,38V52M59,41V53M71,45V55", MUTED, 2),
                       fill(cuff, picture.linear(CYAN, darker(CYAN, 0.3))))


def arrow():
    picture = Picture(192, note="points down", view=(100, 100))
    outline = "M34,8H66V48H88L50,92L12,48H34Z"
    return picture.add(stroke(outline, GROUND, 8), fill(outline, picture.linear("#FFE38F", AMBER, "#F08016")),
                       stroke("M38,46V12H62", WHITE, 2.5, opacity=0.7))


def divider():
    picture = Picture(256, 4, "a rule that fades at both ends; white, to tint")
    paint = picture.linear((0, WHITE, 0), (0.25, WHITE, 1), (0.75, WHITE, 1), (1, WHITE, 0), to=(1, 0))
    return picture.add(fill(box(0, 0, 256, 4), paint))


def fade():
    picture = Picture(8, 256, "dark at the top, clear at the bottom: under text that lies over the field")
    return picture.add(fill(box(0, 0, 8, 256), picture.linear((0, GROUND, 0.9), (1, GROUND, 0))))


def ribbon():
    picture = Picture(256, 96, "**nine-slice, border 64 left and right, 0 above and below**; a label")
    band = box(28, 4, 200, 74)
    return picture.add(fill("M2,20H54V92H2L18,56ZM254,20H202V92H254L238,56Z", darker(RED, 0.35)),
                       fill("M28,78H54V92ZM228,78H202V92Z", darker(RED, 0.65)),
                       fill(band, picture.linear(lighter(RED, 0.15), darker(RED, 0.18))),
                       group(stroke("M30,6H226", WHITE, 3), stroke("M30,76H226", BLACK, 3), opacity=0.3))


def assets():
    pictures = {
        "panel": panel(),
        "inset": plate(96, 28, "a well for lists and text input", 18, ("#080D18", "#0E1729"),
                       ("#1A2A48", LINE)),
        "hud_panel": plate(96, 28, "translucent: counters and labels", 20, (PANEL, GROUND), ("#4A74B0", LINE),
                           opacity=0.85),
        "title_bar": title_bar(),
        "card": plate(128, 36, "an entry in a list or shop", 24, ("#2A4677", "#1A2C4E"), ("#5C8BCB", LINE)),
        "card_gold": plate(128, 36, "a featured entry", 24, ("#6B3F9B", "#2B2358"), ("#FFE38F", AMBER), 4),
        "frame": plate(128, 36, "a white outline, to tint", 24, (WHITE, WHITE), (WHITE, WHITE), 4, opacity=0),
        "plate": plate(128, 36, "solid white, to tint or mask", 24, (WHITE, WHITE), (WHITE, WHITE)),
        "picture_frame": picture_frame(),
        "top_bar": strip(61, "lit lower edge"),
        "bottom_bar": strip(0, "lit upper edge"),
        "button_disabled": button("#4B566B", "any button that is switched off"),
    }
    for name, colour, cut in (("primary", AMBER, 26), ("plain", PLAIN, 26), ("danger", RED, 26),
                              ("buy", darker(GREEN, 0.18), 26), ("icon", "#263F69", 20)):
        use = f"the lower {BUTTON_LIP} pixels are its lip"
        pictures[f"button_{name}"] = button(colour, use, cut=cut)
        pictures[f"button_{name}_pressed"] = button(colour, "the face is 7 pixels lower", True, cut)
    pictures |= {
        "tab": tab(False),
        "tab_active": tab(True),
        "bar_frame": plate(48, 16, "inset the fill by 6", 12, ("#060A13", "#0E1729"), (LINE, "#3F679F")),
        "bar_fill": bar_fill("#F2F2F2", "white, to tint"),
        "bar_fill_cyan": bar_fill(CYAN, "progress"),
        "ribbon": ribbon(),
        "toggle_off": toggle(False),
        "toggle_on": toggle(True),
        "slider_knob": slider_knob(),
        "badge": disc(64, "a red disc for counts", (lighter(RED, 0.15), darker(RED, 0.2)), (WHITE, WHITE), 4),
        "circle": disc(256, "a white disc, to tint", (WHITE, WHITE), (WHITE, WHITE), 2),
        "circle_frame": disc(256, "a dark disc with a lit rim", ("#2A4677", "#121D33"), (CYAN, LINE), 8),
        "white": Picture(8, note="solid").add(fill(box(0, 0, 8, 8), WHITE)),
        "glow": glow(),
        "rays": rays(),
        "divider": divider(),
        "fade": fade(),
        "hand": hand(),
        "arrow": arrow(),
        "menu_background": add_space(Picture(1080, 1920, "stars; crop or stretch"), 4),
        "menu_background_wide": add_space(Picture(1280, 720, "the same for landscape", (1920, 1080)), 9),
    }
    for name, picture in pictures.items():
        yield f"pictures/ui/{name}.png", picture
