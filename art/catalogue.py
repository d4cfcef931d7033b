"""Rewrites the catalogue at the end of README.md from the scripts. Run it after changing what they make."""

import importlib
import itertools
from pathlib import Path, PurePosixPath

ART = Path(__file__).resolve().parent
MARKER = "<!-- Written by catalogue.py from here on. -->\n"


def all_assets():
    """Yields every (path, asset) of the project."""
    for folder in ("pictures", "models", "sounds"):
        for script in sorted((ART / folder).glob("*.py")):
            yield from importlib.import_module(f"{folder}.{script.stem}").assets()


def catalogue(assets):
    """One table for each folder; neighbours with the same description share a row."""
    folders = {}
    for name, asset in assets:
        path = PurePosixPath(name)
        folders.setdefault(path.parent, []).append((path.name, asset.describe()))
    lines = []
    for folder, files in folders.items():
        lines += ["", f"### {folder}/", "", "| File | |", "|---|---|"]
        for description, group in itertools.groupby(files, key=lambda file: file[1]):
            lines.append(f"| {' '.join(f'`{name}`' for name, _ in group)} | {description} |")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    readme = ART / "README.md"
    readme.write_text(readme.read_text().split(MARKER)[0] + MARKER + catalogue(all_assets()))
