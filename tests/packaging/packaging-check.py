#!/usr/bin/env python3
"""The checks of packaging-test.sh that read file formats. One check a run:

    icons HICOLOR NAME              every PNG of the theme is of its folder's size; the SVG parses
    mime-types MIME DESKTOP META    the file types, the desktop entry and the AppStream data name
                                    the same types
    man-page PROGRAM PAGE           the rendered page says what "PROGRAM -?" says
    control INFO UNPACKED ARCH VER  the package's control data (dpkg-deb -I) and its Depends,
                                    which hold the package of every library its files link
    screenshot WINDOW PNG           the X window, grabbed into a PNG; it must show something

A failed check prints what is wrong and exits 1.
"""
import ctypes
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zlib


def fail(message):
    sys.exit("packaging check %s: %s" % (sys.argv[1], message))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail("%s is no PNG" % path)
    return struct.unpack(">II", head[16:24])


def icons(hicolor, name):
    sizes = [folder for folder in os.listdir(hicolor) if re.fullmatch(r"\d+x\d+", folder)]
    if not sizes:
        fail("no icon sizes under %s" % hicolor)
    for folder in sizes:
        width, height = (int(n) for n in folder.split("x"))
        found = png_size(os.path.join(hicolor, folder, "apps", name + ".png"))
        if found != (width, height):
            fail("the %s icon is %dx%d" % (folder, found[0], found[1]))
    ElementTree.parse(os.path.join(hicolor, "scalable", "apps", name + ".svg"))


def mime_types(mime, desktop, metainfo):
    namespace = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
    declared = []
    for entry in ElementTree.parse(mime).getroot().findall("m:mime-type", namespace):
        if entry.find("m:comment", namespace) is None or not entry.findall("m:glob", namespace):
            fail("%s has no comment or no glob" % entry.get("type"))
        declared.append(entry.get("type"))
    with open(desktop, encoding="utf-8") as f:
        lines = [line.strip() for line in f if line.startswith("MimeType=")]
    if len(lines) != 1:
        fail("the desktop entry has %d MimeType lines" % len(lines))
    opened = [t for t in lines[0][len("MimeType="):].split(";") if t]
    provided = [e.text for e in ElementTree.parse(metainfo).getroot().iter("mediatype")]
    if sorted(opened) != sorted(declared) or sorted(provided) != sorted(declared):
        fail("declared %s, the desktop entry opens %s, the metainfo provides %s"
             % (declared, opened, provided))


def in_order(words, within, what):
    """Fails unless the words occur in `within` in their order; answers where the last one is."""
    at = 0
    for index, word in enumerate(words):
        while at < len(within) and within[at] != word:
            at += 1
        if at == len(within):
            fail("the page lacks the help's words \"%s\" (%s, in order)"
                 % (" ".join(words[max(0, index - 5):index + 1]), what))
        at += 1
    return at


def man_page(program, page):
    help_text = subprocess.run([program, "-?"], capture_output=True, text=True, check=True).stdout
    environment = dict(os.environ, MANWIDTH="250", LC_ALL="C.UTF-8")
    rendered = subprocess.run(["man", "-l", page], capture_output=True, text=True, check=True,
                              env=environment).stdout
    # The help page in its three parts: the opening sentence, the synopsis, the entries.
    help_lines = [" ".join(line.split()) for line in help_text.splitlines() if line.strip()]
    first = next(i for i, line in enumerate(help_lines) if line.startswith("VerdaneDairy "))
    entries = next(i for i, line in enumerate(help_lines) if line.startswith("sourcefile "))
    if first != 1:
        fail("the help page has more than one line before its synopsis: %s" % help_lines[:first])
    summary, synopsis, rest = help_lines[0], help_lines[first:entries], help_lines[entries:]
    page_lines = [" ".join(line.split()) for line in rendered.splitlines() if line.strip()]
    page_words = rendered.split()
    # The synopsis line by line, then every word of the entries in order and nothing of them
    # changed (a hyphen rendered as a dash, a backslash or a dot lost to roff).
    if synopsis[0] not in page_lines:
        fail("the page has no synopsis line \"%s\"" % synopsis[0])
    start = page_lines.index(synopsis[0])
    if page_lines[start:start + len(synopsis)] != synopsis:
        fail("the page's synopsis is not the help's: %s" % page_lines[start:start + len(synopsis)])
    if summary not in " ".join(page_words):
        fail("the page lacks the help's opening \"%s\"" % summary)
    in_order(" ".join(rest).split(), page_words, "the entries")
    # No switch that the help does not list.
    switch = re.compile(r"(?<![\w/.~])/[A-Z?*][A-Za-z0-9?*]*")
    extra = set(switch.findall(rendered)) - set(switch.findall(help_text))
    if extra:
        fail("the page names switches the help does not: %s" % sorted(extra))


def library_packages(deb_root):
    """The packages holding the libraries the package's ELF files link, found as dpkg finds them."""
    cache = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True, check=True).stdout
    paths = {}
    for line in cache.splitlines():
        found = re.match(r"\s*(\S+) \((libc6,x86-64|[^)]*)\) => (\S+)", line)
        if found and found.group(1) not in paths:
            paths[found.group(1)] = found.group(3)
    packages = {}
    for folder, _, files in os.walk(deb_root):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                if f.read(4) != b"\x7fELF":
                    continue
            dynamic = subprocess.run(["readelf", "-d", path], capture_output=True, text=True,
                                     check=True).stdout
            for needed in re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic):
                library = os.path.realpath(paths.get(needed, needed))
                owner = subprocess.run(["dpkg", "-S", library], capture_output=True, text=True)
                if owner.returncode != 0:
                    owner = subprocess.run(["dpkg", "-S", paths.get(needed, needed)],
                                           capture_output=True, text=True)
                if owner.returncode != 0:
                    fail("no package holds %s, which %s links" % (needed, name))
                package = owner.stdout.split(":")[0]
                packages.setdefault(package, set()).add(name)
    return packages


def control(info, deb_root, architecture, version):
    with open(info, encoding="utf-8") as f:
        text = f.read()
    members = re.findall(r"^\s+\d+ bytes,\s+\d+ lines\s+\*?\s*(\S+)", text, re.M)
    if sorted(members) != ["control", "md5sums"]:
        fail("the control archive holds %s: a package without maintainer scripts leaves nothing "
             "behind when it is removed" % members)
    fields = dict(re.findall(r"^ ([A-Za-z-]+): (.*)$", text, re.M))
    expected = {"Package": "verdanedairy", "Version": version, "Architecture": architecture,
                "Section": "science",
                "Recommends": "parallel, python3, libsecret-1-0, xdg-utils"}
    for key, value in expected.items():
        if fields.get(key) != value:
            fail("%s is \"%s\", not \"%s\"" % (key, fields.get(key), value))
    for key in ("Maintainer", "Description", "Installed-Size", "Homepage"):
        if not fields.get(key):
            fail("no %s" % key)
    depends = [re.split(r"[ (]", d.strip())[0] for d in fields.get("Depends", "").split(",")]
    for dev in [d for d in depends if d.endswith("-dev")]:
        fail("Depends names the development package %s" % dev)
    for needed in ("qt6-qpa-plugins", "fonts-liberation"):
        if needed not in depends:
            fail("Depends lacks %s, which the window loads" % needed)
    for package, users in sorted(library_packages(deb_root).items()):
        if package not in depends:
            fail("Depends lacks %s, whose library %s links" % (package, ", ".join(sorted(users))))


def screenshot(window, output):
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        fail("no X display")

    class XImage(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                    ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                    ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                    ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
                    ("blue_mask", ctypes.c_ulong)]

    xlib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
    xlib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                           ctypes.c_int, ctypes.c_int] + [ctypes.c_void_p] * 3

    def geometry(drawable):
        root = ctypes.c_ulong()
        values = [ctypes.c_int(), ctypes.c_int()] + [ctypes.c_uint() for _ in range(4)]
        if not xlib.XGetGeometry(display, drawable, ctypes.byref(root),
                                 *(ctypes.byref(v) for v in values)):
            fail("no window %s" % drawable)
        return root.value, values[2].value, values[3].value

    # The window's part of the screen, read from the screen itself: a window that reaches past
    # the screen's edge cannot be read on its own.
    root, width, height = geometry(int(window))
    _, screen_width, screen_height = geometry(root)
    left, top, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    xlib.XTranslateCoordinates(display, int(window), root, 0, 0, ctypes.byref(left),
                               ctypes.byref(top), ctypes.byref(child))
    x, y = max(left.value, 0), max(top.value, 0)
    width = min(left.value + width, screen_width) - x
    height = min(top.value + height, screen_height) - y
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    z_pixmap = 2
    image = xlib.XGetImage(display, root, x, y, width, height, ctypes.c_ulong(-1).value,
                           z_pixmap)
    if not image or image.contents.bits_per_pixel != 32:
        fail("the window's image is not of 32-bit pixels")
    picture = image.contents
    raw = ctypes.string_at(picture.data, picture.bytes_per_line * picture.height)
    rows = []
    colours = set()
    for row in range(picture.height):
        line = raw[row * picture.bytes_per_line:row * picture.bytes_per_line + 4 * picture.width]
        # Pixels are blue, green, red and a spare byte, least significant first.
        rgb = bytearray()
        for at in range(0, len(line), 4):
            rgb += bytes((line[at + 2], line[at + 1], line[at]))
        colours.update(bytes(rgb[i:i + 3]) for i in range(0, len(rgb), 3 * 37))
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)
    with open(output, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
    # A window that shows its tree, menus and pages has many colours; an empty one a few.
    if picture.width < 600 or picture.height < 400 or len(colours) < 8:
        fail("the window is %dx%d with %d colours: %s" % (picture.width, picture.height,
                                                          len(colours), output))


def main():
    checks = {"icons": icons, "mime-types": mime_types, "man-page": man_page,
              "control": control, "screenshot": screenshot}
    if len(sys.argv) < 2 or sys.argv[1] not in checks:
        sys.exit(__doc__)
    checks[sys.argv[1]](*sys.argv[2:])


if __name__ == "__main__":
    main()
