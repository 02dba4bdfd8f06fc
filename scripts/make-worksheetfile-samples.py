#!/usr/bin/env python3
"""Writes the sample worksheet files (.tmy) kept in the repository:

  tests/data/badfiles/*.tmy            files the reader must reject
  tests/fuzz/corpus/worksheetfile/*    valid records seeding the fuzzer

The bytes are put together here by hand from the file layout, apart from
the program's own writer, so the samples also check that writer and reader
agree with the layout and not merely with each other. Run once after a
change of the layout; the output is committed. Deterministic.
"""

import os
import random
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BAD = os.path.join(ROOT, "tests", "data", "badfiles")
SEEDS = os.path.join(ROOT, "tests", "fuzz", "corpus", "worksheetfile")


def integer(v):
    return struct.pack("<h", v)


def long(v):
    return struct.pack("<i", v)


def boolean(v):
    return integer(-1 if v else 0)


def text(s):
    b = s.encode("cp1252")
    return struct.pack("<H", len(b)) + b


def tagged(tag, value=None):
    data = {0: lambda v: b"", 2: integer, 3: long, 4: lambda v: struct.pack("<f", v),
            8: text, 11: boolean}[tag](value)
    return struct.pack("<H", tag) + data


def array(elements, lower=0):
    if elements is None:
        return integer(0)
    return struct.pack("<HIi", 1, len(elements), lower) + b"".join(elements)


def control(type_name="", name="", index=0, visible=False, caption="", left=0, top=0,
            width=0.0, height=0.0, items=None, nodes=None, cells=None, item_count=0,
            node_count=0, list_index=0):
    """Every field in order; the ones not given stay zero or empty."""
    return b"".join([
        text(type_name), text(name), integer(index), boolean(True), boolean(False),
        integer(0), text(caption), long(left), long(top),
        struct.pack("<d", width), struct.pack("<d", height), boolean(visible),
        text(""), text("Arial"), struct.pack("<f", 9.0), boolean(False), boolean(False),
        long(0), text(""), long(0), long(0), long(0), long(0), integer(1), long(0),
        integer(item_count), array(items), integer(list_index), integer(node_count),
        array(nodes), array(cells),
    ])


def values(title="Tallymoor"):
    v = [tagged(0)] * 71
    v[1], v[2], v[3] = tagged(2, 3), tagged(2, 0), tagged(2, 55)
    v[4] = tagged(8, title)
    v[15], v[16], v[17] = tagged(3, 0), tagged(4, 12.0), tagged(8, "Arial")
    v[18], v[20] = tagged(8, "QuickFacts"), tagged(11, True)
    return b"".join(v)


def header(kind="QuickFacts"):
    return text(kind) + values()


def record(controls, last_index, kind="QuickFacts"):
    return header(kind) + array(controls) + integer(last_index)


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    label = control("Label", "lblQuestion", 3, True, "Caf\u00e9 \u2013 \u00bd", 12, 14, 40.5, 10.25)
    listbox = control("ListBox", "lstWork", item_count=3,
                      items=[tagged(0) + boolean(i == 1) for i in range(4)])
    tree = control("TreeView", "tvwTypes", node_count=2,
                   nodes=[boolean(True) + boolean(i == 2) for i in range(3)])
    grid = control("VSFlexGrid", "grdQuotes", item_count=2, cells=[integer(1)] * 3)
    spare = control()
    valid = record([label, listbox, tree, grid, spare], 3)

    write(SEEDS, "minimal.tmy", text("HundredTable") + b"\0\0" * 71 + integer(0) + integer(-1))
    write(SEEDS, "one-label.tmy", record([label, spare], 0))
    write(SEEDS, "arrays.tmy", valid)
    write(SEEDS, "lower-bound.tmy",
          header() + struct.pack("<HIi", 1, 2, 5) + label + spare + integer(0))

    write(BAD, "empty.tmy", b"")
    write(BAD, "truncated-text.tmy", text("QuickFacts")[:6])
    write(BAD, "huge-text-length.tmy",
          text("QuickFacts") + tagged(0) + struct.pack("<HH", 8, 0xFFFF) + b"Tallymoor")
    write(BAD, "huge-control-count.tmy",
          header() + struct.pack("<HIi", 1, 0xFFFFFFFF, 0) + b"\0" * 40 + integer(0))
    write(BAD, "huge-item-count.tmy",
          header() + array([control("ListBox", "lstWork", item_count=2)[:-10]
                            + struct.pack("<HIi", 1, 0x7FFFFFFF, 0) + b"\0" * 8]) + integer(0))
    write(BAD, "dimensions-2.tmy",
          header() + struct.pack("<HIiIi", 2, 2, 0, 2, 0) + spare * 4 + integer(0))
    write(BAD, "unknown-tag.tmy", text("QuickFacts") + tagged(0) + struct.pack("<Hh", 7, 3)
          + b"\0\0" * 69 + integer(0) + integer(-1))
    write(BAD, "item-unknown-tag.tmy",
          record([control("ListBox", "lstWork", item_count=1,
                          items=[struct.pack("<H", 9) + boolean(False)] * 2), spare], 0))
    write(BAD, "lastindex-beyond.tmy", record([label, spare], 2))
    write(BAD, "lastindex-unsized.tmy", record(None, 0))
    write(BAD, "lastindex-negative.tmy", record([label, spare], -2))
    write(BAD, "truncated-in-controls.tmy", valid[:len(valid) - 40])
    write(BAD, "header-then-garbage.tmy",
          header() + b"This is not a worksheet, only text after a good header.")
    write(BAD, "random.tmy", random.Random(1252).randbytes(300))


if __name__ == "__main__":
    main()
