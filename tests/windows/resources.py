# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: resources.py ZOLVENDA.exe MANIFEST ICO NAME VERSION
# zolvenda.exe as Explorer and Windows' loader read it: a windowed program (no console), whose
# resources hold the manifest as configured, every picture of the game's icon file, and the
# version information of the identity (the name and the version as Explorer's file properties
# show them, UTF-16). Prints each fault and exits 1 where there is one.
import struct
import sys

WINDOWS_GUI = 2


def subsystem(image):
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise SystemExit(f"{sys.argv[1]} is no PE file")
    optional = pe + 24
    return struct.unpack_from("<H", image, optional + 68)[0]


def icon_pictures(ico):
    count = struct.unpack_from("<H", ico, 4)[0]
    for entry in range(count):
        size, offset = struct.unpack_from("<II", ico, 6 + 16 * entry + 8)
        yield ico[offset:offset + size]


def faults(image, manifest, ico, name, version):
    if subsystem(image) != WINDOWS_GUI:
        yield f"the subsystem is {subsystem(image)}, not the windowed one ({WINDOWS_GUI})"
    if manifest not in image:
        yield "the manifest is not among the resources as configured"
    for number, picture in enumerate(icon_pictures(ico)):
        if picture not in image:
            yield f"picture {number} of the icon file is not among the resources"
    for key, value in (("ProductName", name), ("ProductVersion", version),
                       ("FileVersion", version)):
        if (key + "\0").encode("utf-16-le") not in image or \
                (value + "\0").encode("utf-16-le") not in image:
            yield f"no version information {key} {value}"


def main(exe, manifest, ico, name, version):
    with open(exe, "rb") as f:
        image = f.read()
    with open(manifest, "rb") as f:
        manifest_bytes = f.read()
    with open(ico, "rb") as f:
        ico_bytes = f.read()
    found = list(faults(image, manifest_bytes, ico_bytes, name, version))
    for fault in found:
        print(f"FAIL: {fault}")
    print(f"{len(found)} failure(s)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:6]))
