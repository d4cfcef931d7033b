"""Writes the assets of one script.

A script offers `assets()`, which yields (path, asset) pairs. An asset has `encode()`, the bytes of its
file, and `describe()`, its line in the catalogue.
"""

import argparse
import importlib
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def imported_sources():
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    return sorted(path for path in (Path(file).resolve() for file in files if file) if ART in path.parents)


def make_rule(target, sources):
    names = [str(path).replace(" ", "\\ ") for path in [target, *sources]]
    return f"{names[0]}: {' '.join(names[1:])}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("module", help="for example pictures.icons")
    parser.add_argument("folder", type=Path, help="the root of the assets")
    parser.add_argument("--manifest", type=Path,
                        help="lists the files made; those no longer made are removed")
    parser.add_argument("--depfile", type=Path, help="tells the build which sources were used")
    options = parser.parse_args()

    if options.manifest and options.manifest.exists():
        previous = options.manifest.read_text().splitlines()
        options.manifest.unlink()
    else:
        previous = []
    made = []
    for name, asset in importlib.import_module(options.module).assets():
        write(options.folder / name, asset.encode())
        made.append(name)
    for name in set(previous) - set(made):
        (options.folder / name).unlink(missing_ok=True)
    if options.manifest:
        write(options.manifest, "".join(f"{name}\n" for name in made).encode())
        if options.depfile:
            write(options.depfile, make_rule(options.manifest, imported_sources()).encode())


if __name__ == "__main__":
    main()
