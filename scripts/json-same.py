#!/usr/bin/env python3
"""Compares two JSON-lines outputs of marsline-cli line by line.

Lines must be byte-identical, or differ only in how numbers are spelled: each
line must parse to the same keys in the same order, the same strings and the
same numbers as exact doubles. Prints a summary; exits 1 at the first real
difference.

    python3 scripts/json-same.py before.jsonl after.jsonl
"""
import json
import sys


def pairs(items):
    return ("object", items)


def same(a, b, where):
    if type(a) is not type(b):
        return f"{where}: {a!r} != {b!r}"
    if isinstance(a, tuple):  # an object: key order matters
        if [k for k, _ in a[1]] != [k for k, _ in b[1]]:
            return f"{where}: keys {[k for k, _ in a[1]]} != {[k for k, _ in b[1]]}"
        for (k, x), (_, y) in zip(a[1], b[1]):
            problem = same(x, y, f"{where}.{k}")
            if problem:
                return problem
        return None
    if isinstance(a, list):
        if len(a) != len(b):
            return f"{where}: {len(a)} items != {len(b)}"
        for i, (x, y) in enumerate(zip(a, b)):
            problem = same(x, y, f"{where}[{i}]")
            if problem:
                return problem
        return None
    # Python reads decimal numbers correctly rounded, so == is exact double equality.
    return None if a == b else f"{where}: {a!r} != {b!r}"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as f:
        before = f.read().split(b"\n")
    with open(sys.argv[2], "rb") as f:
        after = f.read().split(b"\n")
    if len(before) != len(after):
        print(f"line counts differ: {len(before) - 1} != {len(after) - 1}")
        return 1
    identical = numbers = 0
    for n, (a, b) in enumerate(zip(before, after), 1):
        if a == b:
            identical += a != b""
            continue
        try:
            x = json.loads(a.decode("utf-8"), object_pairs_hook=pairs)
            y = json.loads(b.decode("utf-8"), object_pairs_hook=pairs)
        except ValueError as e:
            print(f"line {n}: {e}")
            return 1
        problem = same(x, y, "$")
        if problem:
            print(f"line {n}: {problem}")
            return 1
        numbers += 1
    print(f"{identical} lines byte-identical, {numbers} the same but for the spelling of numbers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
