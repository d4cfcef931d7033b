"""Icons: coloured ones for things, white ones for actions. All are drawn on a square of 100 by 100."""

from kit.colour import (ACID, AMBER, CYAN, GREEN, GROUND, LINE, MAGENTA, MUTED, ORANGE, ORCHID, PLATE, RED,
                        STEEL, VIOLET, WHITE, darker, lighter, mix)
from kit.sky import sparkle
from kit.svg import Picture, box, circle, ellipse, fill, group, placed, polar, polygon, star, stroke

OUTLINE = 6  # Every icon has a dark rim, so that it reads on a bright button and on the field alike.
GOLD = "#FFC93C"
BRONZE = "#C9740F"
PINK = "#FF8FB8"
LEATHER = "#A9622F"

SHIELD = "M50,8L84,19V48Q84,77 50,93Q16,77 16,48V19Z"
SPEAKER = "M10,38H26L48,18V82L26,62H10Z"


class Icon:
    """Shapes and lines share one rim round their whole outline; details lie on top and have none."""

    def __init__(self, size=192):
        self.picture = Picture(size, view=(100, 100))
        self._rim, self._face = [], []

    def shape(self, outline, colour=None):
        stops = (WHITE, WHITE, "#C9D9EE") if colour is None else (
            lighter(colour, 0.35), colour, mix(colour, darker(BRONZE if colour == GOLD else colour, 0.3),
                                               0.6))
        self._rim.append(stroke(outline, GROUND, OUTLINE))
        self._face.append(fill(outline, self.picture.linear(*stops), fill_rule="evenodd"))
        return self

    def line(self, outline, width=12, colour="#F2F7FF"):
        self._rim.append(stroke(outline, GROUND, width + OUTLINE))
        return self.mark(outline, width, colour)

    def patch(self, outline, colour, opacity=1):
        return self.detail(fill(outline, colour, opacity=opacity))

    def mark(self, outline, width, colour, opacity=1):
        return self.detail(stroke(outline, colour, width, opacity=opacity))

    def detail(self, element):
        self._face.append(element)
        return self

    def put(self, draw, x=50, y=50, scale=1, turn=0):
        """Lays another drawing on top, with a rim of its own, centred on (x, y)."""
        other = Icon()
        other.picture = self.picture
        draw(other)
        return self.detail(placed(x, y, placed(-50, -50, other.markup()), scale=scale, turn=turn))

    def markup(self):
        return group(*self._rim, *self._face)


def coin(icon):
    icon.shape(circle(50, 50, 42), GOLD).patch(circle(50, 50, 32), BRONZE).patch(circle(50, 52, 30),
                                                                                 "#F2A51E")
    icon.patch(star(50, 54, (22,), 6), BRONZE).patch(star(50, 51, (22,), 6), "#FFE58A")
    icon.patch(star(50, 51, (11,), 6), "#F2A51E").mark("M17,35A36,36 0 0 1 40,15", 4, WHITE, 0.8)


def gem(icon):
    icon.shape("M27,15H73L93,40L50,90L7,40Z", MAGENTA).patch("M27,15L34,40H7Z", WHITE, 0.35)
    icon.patch("M50,15L66,40H34Z", WHITE, 0.55).patch("M73,15L93,40H66Z", WHITE, 0.15)
    icon.patch("M66,40H93L50,90Z", "#6A0F7A", 0.55).patch("M7,40H34L50,90Z", "#8F1A9A", 0.3)
    icon.detail(sparkle(30, 27, 10))


def experience(icon):
    icon.shape(star(50, 50, (45,), 6), CYAN).patch(star(50, 50, (35,), 6), "#1669AD")
    icon.mark("M33,49L50,33L67,49", 8, WHITE).mark("M33,68L50,52L67,68", 8, "#A8E6FF")


def energy(icon):
    icon.shape("M62,5L18,57H44L36,95L82,40H55Z", GREEN).patch("M62,5L18,57H32Z", WHITE, 0.4)


def unit(icon):
    icon.shape("M10,92Q10,68 34,66H66Q90,68 90,92Z", CYAN)
    icon.shape("M23,40Q23,8 50,8Q77,8 77,40V58L62,74H38L23,58Z", PLATE)
    icon.patch("M28,35H72V50L60,57H40L28,50Z", GROUND).patch("M32,39H68V48L59,53H41L32,48Z", CYAN)
    icon.patch(box(45, 8, 10, 21), STEEL).mark("M44,63v5m6,0v-5m6,0v5", 2.5, LINE)


def key(icon):
    icon.line("M44,56L84,16M80,20L91,31M67,33L76,42", 10, GOLD)
    icon.shape(circle(31, 69, 23) + circle(29, 71, 9), GOLD).mark("M15,62Q19,53 29,52", 3, WHITE, 0.8)


def star_icon(icon, colour=GOLD):
    icon.shape(star(50, 54, (46, 23), 5), colour)
    for angle in range(0, 360, 72):
        facet = polygon([(50, 54), polar(50, 54, 46, angle), polar(50, 54, 23, angle + 36)])
        icon.patch(facet, BRONZE if colour == GOLD else GROUND, 0.35)


def biomass(icon):
    icon.shape("M50,5C60,26 84,40 84,62A34,31 0 0 1 16,62C16,40 40,26 50,5Z", mix(VIOLET, ORCHID, 0.5))
    for x, y, radius in ((45, 66, 15), (67, 56, 7), (52, 39, 6), (66, 76, 4)):
        icon.patch(circle(x, y, radius), ACID)
        icon.patch(circle(x - radius / 3, y - radius / 3, radius / 3), WHITE, 0.7)


def sword(icon):
    icon.line("M50,72V92", 8, LEATHER).shape("M50,-3L59,10V68H41V10Z", PLATE)
    icon.patch("M50,-3L59,10V68H50Z", STEEL, 0.6).line("M35,70H65", 8, GOLD).shape(circle(50, 95, 6), GOLD)


def battle(icon):
    icon.put(sword, turn=-45).put(sword, turn=45)


def arena_coin(icon):
    icon.shape(star(50, 50, (45,), 8, 22.5), RED).patch(star(50, 50, (35,), 8, 22.5), "#8E1F35")
    icon.put(battle, scale=0.62)


def arena(icon):
    icon.line("M27,21H11Q10,46 33,50M73,21H89Q90,46 67,50", 6, AMBER).shape(box(43, 58, 14, 20), AMBER)
    icon.shape("M24,10H76V32Q76,60 50,65Q24,60 24,32Z", GOLD).shape("M32,77H68L74,92H26Z", RED)
    icon.patch(star(50, 35, (15, 7), 5), BRONZE).mark("M31,17V34", 3.5, WHITE, 0.7)


def shop(icon):
    icon.shape(box(16, 40, 68, 49), PLATE).patch(box(24, 58, 26, 20, 2), CYAN).patch(box(57, 58, 19, 31),
                                                                                     LINE)
    for i in range(5):
        outline = f"M{18 + 12.8 * i},13h12.8L{24.4 + 17.2 * i},40a8.6,10 0 0 1 -17.2,0Z"
        icon.shape(outline, PLATE if i % 2 else RED)


def puzzle(icon):
    icon.shape("M12,28H33C24,4 60,4 51,28H72V49C96,40 96,76 72,67V88H51C59,65 25,65 33,88H12V67"
               "C35,75 35,41 12,49Z", GREEN).mark("M17,42V33H30", 3, WHITE, 0.6)


def settings(icon):
    icon.shape(star(50, 50, (44, 44, 32, 32), 8, -5.6) + circle(50, 50, 14))


def clock(icon):
    icon.shape(circle(50, 50, 42), CYAN).patch(circle(50, 50, 33), WHITE).mark("M50,28V51L65,61", 7, LINE)


def lock(icon):
    icon.line("M32,46V30a18,18 0 0 1 36,0V46", 10, MUTED).shape(box(17, 43, 66, 48, 8), GOLD)
    icon.patch(circle(50, 62, 8) + box(46.5, 68, 7, 12, 2), "#6B3D08")


def ad(icon):
    icon.shape(box(7, 18, 86, 64, 9), CYAN).patch(box(21, 24, 58, 52, 4), "#14548F")
    icon.patch("M41,35L66,50L41,65Z", WHITE)
    icon.patch("".join(box(x, y, 7, 8, 2) for x in (10.5, 82.5) for y in (26, 39, 53, 66)), GROUND)


def slash(icon):
    icon.line("M18,16L82,84", 8, RED)


def no_ads(icon):
    icon.put(ad, scale=0.7).put(lambda sign: sign.line(circle(50, 50, 41) + "M21,21L79,79", 8, RED))


def gift(icon):
    icon.line("M50,30C30,0 10,28 50,30C70,0 90,28 50,30", 7, GOLD).shape(box(17, 46, 66, 45, 4), RED)
    icon.shape(box(10, 31, 80, 19, 4), RED).patch(box(17, 50, 66, 5), GROUND, 0.3)
    icon.shape(box(42, 31, 16, 60), GOLD)


def vip(icon):
    icon.shape("M17,74L9,29L32,48L50,18L68,48L91,29L83,74Z", GOLD).shape(box(16, 73, 68, 13, 3), AMBER)
    for x, y in ((11, 28), (50, 17), (89, 28)):
        icon.shape(circle(x, y, 6.5), GOLD)
    icon.patch(star(50, 57, (12, 9), 2), MAGENTA).patch(circle(29, 63, 4) + circle(71, 63, 4), CYAN)


def hint(icon):
    icon.shape(box(37, 70, 26, 22, 7), STEEL).mark("M39,79H61M41,86H59", 2.5, LINE)
    icon.shape("M36,71C36,58 21,54 21,36A29,29 0 0 1 79,36C79,54 64,58 64,71Z", GOLD)
    icon.mark("M45,68L40,44L50,50L60,44L55,68", 3, BRONZE).mark("M30,33Q32,19 46,16", 4, WHITE, 0.8)


def fog(icon):
    icon.shape("M26,62A17,17 0 0 1 25,28A24,24 0 0 1 70,26A18,18 0 0 1 74,62Z")
    icon.line("M14,74H58M72,74H86M26,88H36M50,88H76", 7, MUTED)


def auto(icon):
    for turn in (0, 180):
        icon.put(lambda arc: arc.line("M13,44A38,38 0 0 1 75,22", 9).shape("M88,12L90,41L62,35Z"), turn=turn)
    icon.put(lambda letter: letter.line("M37,65L50,33L63,65M42,57H58", 7, CYAN))


def chest(icon):
    icon.shape("M9,48V36Q9,16 29,16H71Q91,16 91,36V48Z", "#3D74C4").shape(box(11, 48, 78, 39, 4), "#2F5BA0")
    icon.shape(box(20, 15, 11, 73, 2), GOLD).shape(box(69, 15, 11, 73, 2), GOLD)
    icon.mark("M10,49H90", 3, GROUND).mark("M36,23H64", 3, WHITE, 0.4)
    icon.put(lambda clasp: clasp.shape(star(50, 50, (21,), 6), GOLD).patch(circle(50, 50, 8), "#14548F"),
             y=51, scale=0.65)


def piggy_bank(icon):
    icon.put(coin, 47, 19, 0.34).put(pig)


def pig(icon):
    icon.line("M30,76V87M62,76V87", 12, darker(PINK, 0.15)).line("M13,54Q4,52 8,44", 3, PINK)
    icon.shape("M60,36L74,23L78,46Z", darker(PINK, 0.1)).shape(ellipse(47, 58, 36, 27), PINK)
    icon.shape(box(77, 50, 16, 19, 6), darker(PINK, 0.1)).patch(circle(69, 51, 3.5), GROUND)
    icon.mark("M38,38H55", 4, "#8A2F58").mark("M20,54Q22,45 29,41", 3, WHITE, 0.6)


def sack(icon, colour):
    icon.shape("M28,40Q6,62 12,82Q16,93 50,93Q84,93 88,82Q94,62 72,40Z", colour)
    icon.shape(box(21, 33, 58, 12, 6), lighter(colour, 0.2)).mark("M30,47H70", 3, GOLD)


def crate(icon):
    icon.shape("M7,55H93L88,93H12Z", "#2F5BA0").shape(box(5, 52, 90, 9, 2), GOLD)
    icon.shape(box(18, 60, 9, 33), GOLD).shape(box(73, 60, 9, 33), GOLD)


def pack(piece, size, cloth):
    """A handful, a sack or a crate of coins or gems."""
    heaps = (((50, 38, 0.5), (29, 63, 0.5), (69, 65, 0.54)),
             ((50, 18, 0.3), (35, 28, 0.3), (65, 28, 0.3), (50, 33, 0.3)),
             [(50 + 18 * (i - row / 2), 17 + 11 * row, 0.29) for row in range(4) for i in range(row + 1)])

    def draw(icon):
        for index, (x, y, scale) in enumerate(heaps[size]):
            icon.put(piece, x, y, scale, turn=(index * 23) % 50 - 22)
        if size == 1:
            icon.put(lambda other: sack(other, cloth)).put(piece, 50, 69, 0.36)
        if size == 2:
            icon.put(piece, 16, 51, 0.24).put(piece, 84, 51, 0.24).put(crate).put(piece, 50, 76, 0.28)
        icon.detail(sparkle(17, 24, 7) + sparkle(84, 20, 5) + sparkle(90, 33, 3))
    return draw


def wings(icon, colour, droop):
    for side in (-1, 1):
        for row in (3, 2, 1, 0):
            top, reach = 36 + 9 * row, 47 - 5 * row
            tip = top - 15 + 4 * row + droop
            feather = [(10, top), (reach, tip), (reach - 5, tip + 11), (10, top + 12)]
            icon.put(lambda other: other.shape(polygon((50 + side * x, y) for x, y in feather), colour))


def victory(icon):
    wings(icon, GOLD, 0)
    icon.put(lambda shield: shield.shape(SHIELD, GOLD), y=54, scale=0.72)
    icon.put(lambda field: field.shape(SHIELD, "#2F7BD6"), y=54, scale=0.55).put(star_icon, y=52, scale=0.33)
    icon.put(vip, y=15, scale=0.3)


def defeat(icon):
    wings(icon, "#5F6C86", 15)
    icon.put(lambda shield: shield.shape(SHIELD, STEEL), scale=0.72)
    icon.put(lambda field: field.shape(SHIELD, "#B8323F"), scale=0.55)
    icon.patch("M53,18L43,38L54,48L44,62L50,83L50,63L61,47L50,37L59,20Z", GROUND)


def chevron(turn):
    return lambda icon: icon.put(lambda arm: arm.line("M36,18L68,50L36,82", 14), turn=turn)


def crossed(draw):
    return lambda icon: icon.put(draw).put(slash)


def sound(icon):
    icon.shape(SPEAKER).line("M61,37Q70,50 61,63M74,24Q94,50 74,76", 7)


def music(icon):
    icon.line("M36,74V24M80,66V16", 7).shape("M33,20L83,9V27L33,38Z")
    icon.shape(ellipse(25, 76, 14, 12)).shape(ellipse(69, 68, 14, 12))


def hammer(icon):
    icon.line("M50,34V94", 11, LEATHER).shape("M22,10H68L82,22V36H22Z", PLATE).patch(box(22, 10, 9, 26),
                                                                                     STEEL)


def pick(icon):
    icon.line("M50,20V96", 10, LEATHER).shape("M8,36Q50,-12 92,36Q50,16 8,36Z", PLATE)


THINGS = {
    "coin": coin, "gem": gem, "experience": experience, "energy": energy, "unit": unit, "key": key,
    "star": star_icon, "star_empty": lambda i: star_icon(i, LINE), "biomass": biomass,
    "arena_coin": arena_coin, "battle": battle, "shop": shop, "arena": arena, "puzzle": puzzle,
    "clock": clock, "lock": lock, "ad": ad, "no_ads": no_ads, "gift": gift, "vip": vip, "hint": hint,
    "info": lambda i: i.shape(circle(50, 50, 42), "#2F9BE6").mark("M50,47V72M50,28v0.1", 12, WHITE),
    "warning": lambda i: i.shape("M45,11H55L94,80L89,88H11L6,80Z", GOLD).mark("M50,35V58M50,75v0.1", 10,
                                                                              GROUND),
    "shield": lambda i: i.shape(SHIELD, CYAN).patch("M50,8L84,19V48Q84,77 50,93Z", GROUND, 0.2),
    "health": lambda i: i.shape("M50,89C-14,46 18,-6 50,28C82,-6 114,46 50,89Z", RED),
    "ore": lambda i: i.shape("M8,70L20,36L46,18L76,28L93,64L76,85H26Z", "#7C7488")
    .patch("M46,18L76,28L93,64L76,85L58,52Z", GROUND, 0.3).shape("M24,48L42,36L52,52L36,66Z", ORANGE)
    .shape("M60,60L74,48L82,64L68,75Z", ORANGE).shape("M52,28L66,32L62,44Z", ORANGE),
    "crystal": lambda i: i.shape("M34,88L10,56L10,36L28,44L48,88ZM66,88L90,60L91,42L73,48L52,88Z", "#2F9BE6")
    .shape("M41,91L32,30L50,6L68,30L59,91Z", CYAN).patch("M50,6L32,30L41,91H50Z", WHITE, 0.4),
    "move": lambda i: i.line("M50,24V76M24,50H76", 10, CYAN)
    .shape("M50,6L67,26H33ZM50,94L67,74H33ZM6,50L26,33V67ZM94,50L74,33V67Z", CYAN),
    "attack": lambda i: i.line(circle(50, 50, 31) + "M50,8V30M50,92V70M8,50H30M92,50H70", 8, RED)
    .shape(circle(50, 50, 7)),
    "stop": lambda i: i.shape(star(50, 50, (45,), 8, 22.5), RED).patch(box(34, 34, 32, 32, 4), WHITE),
    "build": lambda i: i.put(hammer, 48, 52, turn=40),
    "gather": lambda i: i.put(pick, 48, 52, turn=40),
    "heal": lambda i: i.shape("M36,10H64V36H90V64H64V90H36V64H10V36H36Z", GREEN),
    "rally": lambda i: i.shape(ellipse(28, 87, 17, 6), STEEL).shape("M28,13H88L73,33L88,53H28Z", AMBER)
    .line("M28,10V85", 7),
    "eject": lambda i: i.line("M14,58V86H86V58", 9).shape("M50,7L78,38H60V70H40V38H22Z", CYAN),
    "upgrade": lambda i: i.shape("M50,7L86,36V56L50,28L14,56V36Z", GREEN)
    .shape("M50,44L86,73V93L50,65L14,93V73Z", GREEN),
    "cancel": lambda i: i.line("M22,22L78,78M78,22L22,78", 17, RED),
}

ACTIONS = {
    "settings": settings, "fog": fog, "auto": auto, "sound": sound, "sound_off": crossed(sound),
    "music": music, "music_off": crossed(music),
    "close": lambda i: i.line("M24,24L76,76M76,24L24,76", 15),
    "back": lambda i: i.line("M46,20L16,50L46,80M18,50H84", 14),
    "check": lambda i: i.line("M16,53L40,76L85,26", 15),
    "plus": lambda i: i.line("M50,18V82M18,50H82", 17),
    "minus": lambda i: i.line("M18,50H82", 17),
    "pause": lambda i: i.shape(box(22, 16, 20, 68, 4) + box(58, 16, 20, 68, 4)),
    "play": lambda i: i.shape("M26,13L87,50L26,87Z"),
    "exit": lambda i: i.line("M52,14H16V86H52M40,50H86M70,32L88,50L70,68", 10),
    "home": lambda i: i.shape("M50,9L93,50H80V88H60V62H40V88H20V50H7Z"),
    "menu": lambda i: i.line("M17,24H83M17,50H83M17,76H83", 12),
    "restart": lambda i: i.line("M81,62A33,33 0 1 1 72,27", 12).shape("M88,12V46H54Z"),
    "vibration": lambda i: i.shape(box(31, 12, 38, 76, 7)).patch(box(37, 21, 26, 52, 2), LINE)
    .line("M18,30L10,40L18,50L10,60L18,70M82,30L90,40L82,50L90,60L82,70", 5),
    "language": lambda i: i.shape(circle(50, 50, 42))
    .mark(ellipse(50, 50, 19, 41) + "M9,50H91M50,9V91M19,25Q50,37 81,25M19,75Q50,63 81,75", 4, LINE),
    "chevron_right": chevron(0), "chevron_down": chevron(90), "chevron_left": chevron(180),
    "chevron_up": chevron(270),
}

GOODS = {"chest": chest, "piggy_bank": piggy_bank} | {
    f"{name}_{size}": pack(piece, index, cloth)
    for name, piece, cloth in (("coins", coin, LEATHER), ("gems", gem, "#5A48B8"))
    for index, size in enumerate(("small", "medium", "large"))
}


def assets():
    for drawings, size, note in ((THINGS, 192, "coloured"), (ACTIONS, 192, "white, may be tinted"),
                                 (GOODS, 320, "shop goods"),
                                 ({"victory": victory, "defeat": defeat}, 512, "result emblems")):
        for name, draw in drawings.items():
            icon = Icon(size)
            draw(icon)
            icon.picture.note = note
            yield f"pictures/icons/{name}.png", icon.picture.add(icon.markup())
