"""The list of what is compiled into the game: which file stands behind each resource path."""

from pathlib import Path
from xml.etree import ElementTree

from . import files
from .problems import BuildError

# These folders reach the game only through the files generated from them.
_SOURCE_FOLDERS = {"content", "settings", "texts"}


def ready_made(assets: Path) -> dict[str, Path]:
    """The files that go in as they are: pictures at the root, other folders under their names."""
    resources = {}
    for folder in sorted(assets.glob("[!.]*")):
        if folder.is_dir() and folder.name not in _SOURCE_FOLDERS:
            root = folder if folder.name == "pictures" else assets
            for file in files.files_under(folder):
                resources[file.relative_to(root).as_posix()] = file
    return resources


def write_qrc(qrc: Path, *groups: dict[str, Path]) -> None:
    resources: dict[str, Path] = {}
    for group in groups:
        for alias, file in group.items():
            if resources.setdefault(alias, file) != file:
                raise BuildError(f'{resources[alias]}: "{alias}" is also the path of {file}')

    root = ElementTree.Element("RCC")
    listing = ElementTree.SubElement(root, "qresource", prefix="/assets")
    for alias in sorted(resources):
        ElementTree.SubElement(listing, "file", alias=alias).text = str(resources[alias].absolute())
    ElementTree.indent(root)
    # Written even when it is unchanged: its date tells the build that a listed file may be new.
    files.write(qrc, ElementTree.tostring(root, encoding="utf-8") + b"\n")
