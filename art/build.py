"""Builds the asset root from the drawings, poses and scores in this folder."""

import argparse
import importlib
import multiprocessing
import plistlib
import sys
import tempfile
from pathlib import Path

from kit.catalogue import FRAMES, JOBS, PICTURES
from kit.output import as_image, save, save_sheet
from sheets import SHEETS

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "assets"


def import_sources():
    for source in sorted(ART.glob("*/*.py")):
        importlib.import_module(f"{source.parent.name}.{source.stem}")


def make(name, root):
    """Makes one sheet, picture or job; returns the frames that nobody has drawn."""
    if name in JOBS:
        JOBS[name](root)
    elif name in PICTURES:
        save(PICTURES[name](), root / name)
    else:
        save_sheet({f: as_image(FRAMES[f]()) for f in SHEETS[name] if f in FRAMES}, root / name)
        return [f for f in SHEETS[name] if f not in FRAMES]
    return []


def build(root, patterns):
    names = [n for n in (*JOBS, *SHEETS, *PICTURES) if not patterns or any(p in n for p in patterns)]
    with multiprocessing.get_context("fork").Pool() as pool:
        missing = pool.starmap(make, [(name, root) for name in names], chunksize=1)
    return [f"no drawing for the frame {f}" for frames in missing for f in frames]


def contents(root):
    """Every file under root, and every frame of its sheets."""
    found = {str(path.relative_to(root)) for path in root.rglob("*") if path.is_file()}
    for sheet in found & SHEETS.keys():
        found |= {f"{sheet}: {f}" for f in plistlib.loads((root / sheet).read_bytes())["frames"]}
    return found


def check():
    with tempfile.TemporaryDirectory() as folder:
        problems = build(Path(folder), [])
        built, committed = contents(Path(folder)), contents(ASSETS)
    problems += [f"built but not in assets/: {name}" for name in sorted(built - committed)]
    return problems + [f"in assets/ but not built: {name}" for name in sorted(committed - built)]


def main():
    parser = argparse.ArgumentParser(prog="scripts/assets", description=__doc__)
    parser.add_argument("only", nargs="*", help="build only what has one of these words in its name")
    parser.add_argument("--check", action="store_true", help="build elsewhere and compare with assets/")
    options = parser.parse_args()
    import_sources()
    problems = check() if options.check else build(ASSETS, options.only)
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    main()
