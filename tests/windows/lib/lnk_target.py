# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#
# usage: lnk_target.py SHORTCUT.lnk
# Prints the Windows path a shortcut (a Shell Link file) starts: the local base path of its link
# information, in its Unicode form where the file has one.
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO = 0x1, 0x2


def c_string(data, at, wide):
    if wide:
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[at:end].decode("utf-16-le")
    return data[at:data.index(b"\0", at)].decode("mbcs" if sys.platform == "win32" else "latin-1")


def target(data):
    header_size, = struct.unpack_from("<I", data, 0)
    flags, = struct.unpack_from("<I", data, 20)
    at = header_size
    if flags & HAS_ID_LIST:
        id_list_size, = struct.unpack_from("<H", data, at)
        at += 2 + id_list_size
    if not flags & HAS_LINK_INFO:
        raise SystemExit("the shortcut has no link information")
    info = at
    info_header_size, = struct.unpack_from("<I", data, info + 4)
    base_path_offset, = struct.unpack_from("<I", data, info + 16)
    if info_header_size >= 0x24:
        unicode_offset, = struct.unpack_from("<I", data, info + 28)
        if unicode_offset:
            return c_string(data, info + unicode_offset, True)
    return c_string(data, info + base_path_offset, False)


with open(sys.argv[1], "rb") as link:
    print(target(link.read()))
