#!/usr/bin/env python3
"""Draws every picture of the game and packs the sheets.

usage: build.py DATA_DIR PACKTOOL WORK_DIR [--only MODULE ...]

Every module assets/art/<group>/<name>.py (groups: play, screens, ...) that
defines build(ctx) is run, group by group in name order, except the groups of
LAST, which run after all the others because they cut their pictures out of
the packs the others have written. A module calls:
    ctx.pack(name, image, cell_w, cell_h, count=None)
        -> blocs/<name>.lpm from a PIL image (saved as 24-bit RGB PNG)
    ctx.picture(relpath, image)
        -> a picture file in the data directory (PNG, or BMP by extension)
    ctx.work(name) -> a path in the work directory for intermediate files
Modules share drawing helpers from assets/art/common/.
"""
import importlib.util
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)


class Context:
    def __init__(self, data_dir, packtool, work_dir):
        self.data_dir = data_dir
        self.packtool = packtool
        self.work_dir = work_dir
        self.made = []

    def work(self, name):
        return os.path.join(self.work_dir, name)

    def pack(self, name, image, cell_w, cell_h, count=None):
        if image.mode != "RGB":
            image = image.convert("RGB")
        png = self.work(name + ".png")
        image.save(png, optimize=True)
        out = os.path.join(self.data_dir, "blocs", name + ".lpm")
        args = [self.packtool, "lpm", out, png, str(cell_w), str(cell_h)]
        if count is not None:
            args.append(str(count))
        subprocess.run(args, check=True)
        self.made.append(out)

    def picture(self, relpath, image):
        out = os.path.join(self.data_dir, relpath)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        if relpath.lower().endswith(".bmp"):
            image.convert("RGB").save(out, format="BMP")
        else:
            image.save(out, optimize=True)
        self.made.append(out)


# The manual's pictures are cut from the finished packs.
LAST = ("manual",)


def modules(only):
    groups = sorted(os.listdir(HERE), key=lambda g: (g in LAST, g))
    for group in groups:
        folder = os.path.join(HERE, group)
        if group in ("common", "__pycache__") or not os.path.isdir(folder):
            continue
        for fname in sorted(os.listdir(folder)):
            if fname.endswith(".py") and not fname.startswith("_"):
                name = fname[:-3]
                if only and name not in only:
                    continue
                yield group, name, os.path.join(folder, fname)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    data_dir, packtool, work_dir = sys.argv[1:4]
    only = sys.argv[5:] if len(sys.argv) > 4 and sys.argv[4] == "--only" else []
    os.makedirs(work_dir, exist_ok=True)
    ctx = Context(data_dir, packtool, work_dir)
    for group, name, path in modules(only):
        spec = importlib.util.spec_from_file_location(f"{group}_{name}", path)
        mod = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(mod)
        if hasattr(mod, "build"):
            mod.build(ctx)
    print(f"art: {len(ctx.made)} files")


if __name__ == "__main__":
    main()
