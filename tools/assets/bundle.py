"""Lets the files of a binary resource bundle that have the same bytes share one copy of them.

Regional variants speak most locations just as their language does, and the resource compiler
stores a copy for every path. Only uncompressed bundles of format 2 or 3 are handled: a header of
offsets, the file data, the names, and a tree of fixed-size nodes that point into both.
"""

import struct
from pathlib import Path

from . import files
from .problems import BuildError

_HEADER = struct.Struct(">4sIIII")  # magic, format, then where the tree, the data and the names start
_NODE = struct.Struct(">IHIIQ")  # name, flags, locale or child count, data or first child, date
_LENGTH = struct.Struct(">I")
_DIRECTORY = 0x02
_COMPRESSED = 0x01 | 0x04


def share_identical_files(bundle: Path) -> None:
    content = bundle.read_bytes()
    magic, version, tree, data, names = _HEADER.unpack_from(content)
    if magic != b"qres" or version not in (2, 3) or not data <= names <= tree:
        raise BuildError(f"{bundle}: is not a resource bundle of format 2 or 3")

    nodes = [list(_NODE.unpack_from(content, offset))
             for offset in range(tree, len(content), _NODE.size)]
    copies: dict[bytes, int] = {}
    kept = bytearray()
    for node in nodes:
        if node[1] & _DIRECTORY:
            continue
        if node[1] & _COMPRESSED:
            raise BuildError(f"{bundle}: holds compressed files, which cannot be shared")
        start = data + node[3]
        [length] = _LENGTH.unpack_from(content, start)
        blob = content[start:start + _LENGTH.size + length]
        if blob not in copies:
            copies[blob] = len(kept)
            kept += blob
        node[3] = copies[blob]

    # Format 3 has a word of flags between the offsets and the data.
    flags = content[_HEADER.size:data]
    new_data = _HEADER.size + len(flags)
    new_names = new_data + len(kept)
    new_tree = new_names + (tree - names)
    files.write(bundle, b"".join([
        _HEADER.pack(magic, version, new_tree, new_data, new_names), flags, kept,
        content[names:tree], *(_NODE.pack(*node) for node in nodes)]))
