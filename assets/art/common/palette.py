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

# Helpers that pick tones from a (base, light, dark) triple
def base(t):
    return t[0]


def light(t):
    return t[1]


def dark(t):
    return t[2]


# Sheet colour-key helpers: art never uses the key colour itself; a drawn
# pixel that would equal it is nudged to this neighbour.
KEY_NUDGE = (250, 6, 250)

# Soft cream "paper" and navy used by titles and panels on the screens
CREAM = (255, 248, 228)
NAVY = (40, 52, 112)
SKY = ((150, 208, 255), (204, 234, 255), (96, 160, 226))

# Neutral plate under every object of vblx_obj (it sits on all four tile sets)
PLATE = ((222, 214, 200), (242, 236, 224), (178, 166, 150))

# Level themes. Each tuple is (base, light, dark) like the main colours.
# Tutorial: sunny garden / meadow with hedges
GRASS = ((132, 206, 96), (176, 230, 128), (92, 164, 70))
HEDGE = ((54, 150, 74), (100, 194, 96), (30, 98, 56))
PATH = ((236, 212, 156), (250, 234, 192), (198, 168, 112))
FLOWER = ((255, 120, 160), (255, 236, 120), (255, 255, 255))   # petals, heart, spare
# sp00 (levels 5-6): toy castle / stone
STONE = ((188, 178, 198), (222, 214, 230), (132, 122, 150))
BANNER = ((228, 72, 72), (70, 132, 226), (250, 214, 64))        # red, blue, gold toy paint
# flagstones a step darker and warmer than the walls' light stone and the object
# plate, so walls, floor and objects read apart
FLAGSTONE = ((194, 174, 152), (216, 198, 176), (150, 130, 110))
# sp02 (level 7): ice cave / crystals
ICE = ((150, 214, 240), (214, 242, 255), (86, 150, 200))
CRYSTAL = ((170, 140, 240), (226, 210, 255), (106, 84, 190))
SNOW = ((226, 238, 250), (250, 252, 255), (180, 200, 226))
# sp03 (level 8): night factory / neon
METAL = ((86, 96, 128), (128, 140, 176), (52, 58, 86))
NIGHT = ((44, 46, 78), (66, 70, 110), (28, 28, 52))
NEON_PINK = (255, 92, 200)
NEON_CYAN = (80, 240, 255)
NEON_LIME = (190, 255, 90)

# ---- Start-up, HUD and screen pictures (assets/art/screens) ----
# Screen backgrounds: a deep friendly night, plum-blue at the top to violet
SCREEN_TOP = (30, 28, 78)
SCREEN_MID = (56, 44, 116)
SCREEN_LOW = (92, 60, 140)
SCREEN_GLOW = (120, 96, 200)     # soft glows and far hills
SCREEN_HILL = ((64, 52, 122), (92, 80, 160), (44, 36, 92))
# HUD bands (rows of background cell 2): calm plum-blue, white text on it
BAND = ((52, 46, 112), (80, 72, 150), (36, 32, 84))
# Maker logo: ink blue on pure white paper
LOGO_INK = ((36, 44, 110), (70, 86, 170), (22, 26, 70))
LOGO_PAPER = (255, 255, 255)
LOGO_SHEEN = (232, 236, 252)     # faint paper tones inside the logo (never pure white)
# Progress bar: lilac empty groove, teal-green fill
GROOVE = ((222, 218, 238), (240, 238, 250), (186, 180, 212))
# Darkness overlay (object 46)
NIGHT_OVERLAY = (12, 10, 30)
# Fade masks: black = the pixel fades at half speed, white = full speed
MASK_SLOW = (0, 0, 0)
MASK_FAST = (255, 255, 255)
# On-screen keyboard: the gap colour between keys (also the sheet's key
# colour, so it must stay unique in that sheet)
KEYBOARD_GAP = (44, 36, 82)
KEYCAP = ((250, 246, 236), (255, 255, 250), (206, 198, 186))

# More skin tones, so the children of the cast look different
SKIN_TAN = ((222, 168, 124), (240, 198, 160), (180, 126, 90))
SKIN_DEEP = ((150, 98, 66), (184, 132, 96), (108, 66, 44))
# Hair
HAIR_BROWN = ((120, 74, 44), (164, 110, 70), (78, 46, 30))
HAIR_DARK = ((62, 44, 48), (100, 76, 80), (38, 28, 34))
HAIR_GINGER = ((222, 112, 48), (248, 160, 90), (166, 72, 32))
DENIM = ((72, 104, 176), (112, 146, 214), (46, 66, 124))
SUIT_WHITE = ((236, 240, 248), (255, 255, 255), (178, 188, 210))
PENGUIN = ((52, 60, 92), (86, 96, 134), (32, 36, 60))
CHEEK = (255, 150, 160)
GLASS = ((130, 200, 240), (210, 240, 255), (70, 130, 190))
# The garden hedgehog's quills (as in the enemy pack), for the launcher picture
HEDGEHOG = ((120, 84, 60), (170, 126, 90), (80, 54, 40))
