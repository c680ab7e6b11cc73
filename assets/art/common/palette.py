"""The game's one palette. Every picture takes its colours from here."""

# Colour key of keyed sheets: used nowhere else in the art.
KEY = (255, 0, 255)

OUTLINE = (38, 30, 52)          # dark plum outline around every figure
SHADOW = (0, 0, 0, 70)          # soft drop shadow (drawn before the outline)
WHITE = (255, 255, 255)
INK = (30, 28, 40)

# Bright, friendly main colours (base, light, dark)
RED = ((228, 72, 72), (255, 128, 118), (160, 40, 52))
ORANGE = ((246, 148, 52), (255, 196, 110), (190, 96, 30))
YELLOW = ((250, 214, 64), (255, 238, 140), (196, 150, 30))
GREEN = ((96, 196, 88), (160, 230, 140), (52, 132, 64))
TEAL = ((52, 184, 176), (130, 226, 214), (28, 118, 122))
BLUE = ((70, 132, 226), (140, 186, 255), (40, 78, 160))
PURPLE = ((150, 96, 210), (200, 160, 245), (96, 56, 150))
PINK = ((240, 120, 180), (255, 180, 214), (180, 70, 128))
BROWN = ((160, 106, 66), (206, 156, 108), (104, 66, 40))
GREY = ((150, 150, 164), (200, 200, 212), (96, 96, 112))
SKIN = ((248, 206, 170), (255, 230, 204), (210, 160, 124))

# Letters on the floor and in the word panel: cream tiles with dark ink
LETTER_TILE = ((255, 244, 214), (255, 252, 236), (222, 196, 150))
LETTER_INK = (46, 52, 110)
