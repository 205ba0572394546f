#!/usr/bin/env python3
"""makerd: the loopback stand-in of the maker's servers, the web site, the social graph, the store
and the level editor's folder, for tests.

One port on 127.0.0.1 speaks HTTPS and plain HTTP (the first byte of a connection tells them
apart), so a host's scheme can be switched without changing its port. The certificate is signed by
a test CA made in the state folder on first start (openssl); the clients trust that CA only.

The state folder gets:
  ca.pem, ca.key, server.pem, server.key   the test CA and the server's certificate
  services.json                            a services file naming this server for every host
  requests.jsonl                           every request: method, host path, headers, body
  ready.json                               {"port": N}, written once the server listens

Hosts are told apart by the first path segment: /service/, /development/, /web/,
/crossPromotion/, /graph/, /store/, /editor/. Images of the web host ("*.png") are one colour: the
query's "rgb" ("?rgb=e05020") or a blue.

Admin (never logged): POST /__admin/scenario with a JSON object
  {"answers": [{"host": "service", "path": "newsfeed/newsfeed.php", "method": "POST",
                "status": 200, "body": "text" | "json": {...} | "base64": "...",
                "contentType": "application/json", "charset": "utf-8" | null,
                "delay": 2.0, "malformed": true, "gzip": true, "times": 1, "headers": {...}}],
   "reset": true}
sets answers (the newest matching answer wins; "times" uses one up). A redirect is a 3xx "status"
with a "Location" in "headers". Hostile answers are made as they are sent, never kept:
  "size": N        a body of at least N bytes of "0" (with "gzip": a gzip bomb of that size
                   decoded, a thousandth of it sent); "unsized": true sends no Content-Length
  "png": [W, H]    a one-colour PNG of W x H made from one compressed run of rows (16384 x 16384
                   is under a megabyte); with "alpha": true an RGBA one
  "webp": [W, H]   a one-colour lossless WebP of W x H in 34 bytes (each pixel costs no bits)
  "pngbomb": [W, H, N]    an RGB PNG of W x H whose image data inflates to N bytes
                   (2000000000 is under two megabytes), nearly all of it past the rows
  "jpegscans": [W, H, N]  a grey progressive JPEG of W x H with N AC scans of end-of-band runs
                   alone (about 15 bytes each)
  "generate": {"nested": N, "key": "data"} (an object whose "key" holds arrays nested N deep),
                   {"abTests": N, "nameLength": L} (an A/B answer of N tests with names of L
                   bytes), {"newsMessages": N} (a news answer listing N messages; with
                   "pictures": true each has a portrait and a landscape picture on this server,
                   web/news/portrait-I.png and web/news/landscape-I.png).
POST /__admin/reset forgets
them and the request log. GET /__admin/requests answers the log as a JSON array.

With --editor-folder DIR the editor host also serves the property lists of DIR by their plain
names, and its manifests list DIR's levels (dictionaries with "Layers"), "*_d.plist" and
"*_w.plist" files, unless DIR holds manifest files of its own.

Usage: makerd.py --dir STATE [--port N] [--ca-only] [--editor-folder DIR]
"""

import argparse
import base64
import gzip
import http.server
import json
import os
import plistlib
import socket
import socketserver
import ssl
import struct
import subprocess
import sys
import threading
import time
import urllib.parse
import zlib

HOSTS = ["service", "development", "web", "crossPromotion", "graph", "store", "editor"]


def run_openssl(args, cwd):
    subprocess.run(["openssl"] + args, cwd=cwd, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def make_certificates(folder):
    """A test CA and a server certificate for 127.0.0.1 and localhost, made once per folder."""
    if os.path.exists(os.path.join(folder, "server.pem")):
        return
    run_openssl(["req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj",
                 "/CN=makerd test CA", "-keyout", "ca.key", "-out", "ca.pem",
                 "-addext", "basicConstraints=critical,CA:TRUE",
                 "-addext", "keyUsage=critical,keyCertSign,cRLSign"],
                folder)
    run_openssl(["req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj", "/CN=127.0.0.1",
                 "-keyout", "server.key", "-out", "server.csr"], folder)
    with open(os.path.join(folder, "server.ext"), "w") as ext:
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                  "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    run_openssl(["x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                 "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.pem"],
                folder)


def repeated_deflate(piece):
    """Raw deflate data of `piece` that stands alone (a full flush), and the stream's last block:
    the data repeated N times then the last block inflate to `piece` N times."""
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    return compressor.compress(piece) + compressor.flush(zlib.Z_FULL_FLUSH), compressor.flush(zlib.Z_FINISH)


def png_bytes(width, height, rgb, alpha=False):
    """A plain RGB (or opaque RGBA) PNG of one colour; a huge one costs no more than its compressed
    size."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    pixel = bytes(rgb) + (b"\xff" if alpha else b"")
    row = b"\x00" + pixel * width
    rows = max(r for r in range(1, 65) if height % r == 0)
    block, last = repeated_deflate(row * rows)
    adler = 1
    for _ in range(height // rows):
        adler = zlib.adler32(row * rows, adler)
    idat = b"\x78\xda" + block * (height // rows) + last + struct.pack(">I", adler & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)) +
            chunk(b"IDAT", idat) + chunk(b"IEND", b""))


def webp_lossless(width, height, rgb):
    """An opaque lossless WebP of one colour: each of its five prefix codes holds one symbol, which
    takes no bits, so the pixels cost nothing however many there are."""
    bits = []

    def put(value, count):
        bits.extend((value >> i) & 1 for i in range(count))

    put(width - 1, 14)
    put(height - 1, 14)
    put(0, 1)  # no alpha
    put(0, 3)  # version 0
    put(0, 3)  # no transform, no colour cache, no meta prefix codes
    red, green, blue = rgb
    for symbol in (green, red, blue, 255, 0):  # green, red, blue, alpha, distance
        put(0b101, 3)  # a simple code of one eight-bit symbol
        put(symbol, 8)
    bits += [0] * (-len(bits) % 8)
    data = b"\x2f" + bytes(sum(bits[i + j] << j for j in range(8)) for i in range(0, len(bits), 8))
    chunk = b"VP8L" + struct.pack("<I", len(data)) + data + (b"\x00" if len(data) % 2 else b"")
    return b"RIFF" + struct.pack("<I", 4 + len(chunk)) + b"WEBP" + chunk


def png_bomb(width, height, inflated):
    """An RGB PNG of W x H whose one IDAT inflates to `inflated` bytes of zeros (about a thousandth
    of that sent): the rows the header asks for come first, the rest is data past the image."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    piece = bytes(1 << 20)
    block, last = repeated_deflate(piece)
    count = max(1, inflated // len(piece))
    total = count * len(piece)
    # Adler-32 of zeros: a stays 1, b adds 1 a byte.
    adler = ((total % 65521) << 16) | 1
    idat = b"\x78\xda" + block * count + last + struct.pack(">I", adler)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", idat) + chunk(b"IEND", b""))


def jpeg_scans(width, height, scans):
    """A grey progressive JPEG of W x H: one DC scan, then `scans` AC scans of the whole band that
    hold only end-of-band runs (about 14 bytes each), each of which a decoder walks block by block."""
    def segment(marker, data):
        return bytes([0xFF, marker]) + struct.pack(">H", len(data) + 2) + data

    def entropy(bits):
        """Bits (a string of 0 and 1) as entropy-coded bytes: padded with ones, 0xFF stuffed."""
        bits += "1" * (-len(bits) % 8)
        out = bytearray()
        for i in range(0, len(bits), 8):
            byte = int(bits[i:i + 8], 2)
            out.append(byte)
            if byte == 0xFF:
                out.append(0)
        return bytes(out)

    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    # The DC table's one code "0" is a difference of 0. The AC table has the fifteen end-of-band
    # runs, run class r (2^r blocks plus r extra bits) coded as r in four bits.
    dc_scan = entropy("0" * blocks)
    runs = ""
    left = blocks
    while left > 0:
        run = min(left, 32767)
        r = run.bit_length() - 1
        runs += format(r, "04b") + (format(run - (1 << r), "0%db" % r) if r else "")
        left -= run
    ac_scan = entropy(runs)
    header = (b"\xff\xd8" +
              segment(0xDB, b"\x00" + bytes([1] * 64)) +
              segment(0xC2, struct.pack(">BHHB", 8, height, width, 1) + b"\x01\x11\x00") +
              segment(0xC4, b"\x00" + bytes([1] + [0] * 15) + b"\x00") +
              segment(0xC4, b"\x10" + bytes([0, 0, 0, 15] + [0] * 12) + bytes(r << 4 for r in range(15))))
    dc = segment(0xDA, b"\x01\x01\x00\x00\x00\x00") + dc_scan
    ac = segment(0xDA, b"\x01\x01\x00\x01\x3f\x00") + ac_scan
    return header + dc + ac * scans + b"\xff\xd9"


def plist_array(names):
    items = "".join("<string>%s</string>" % n for n in names)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n<plist version="1.0"><array>%s</array></plist>\n'
            % items)


def html_page(title, text, links):
    anchors = "".join('<p><a href="%s">%s</a></p>' % (href, label) for href, label in links)
    return ("<!DOCTYPE html><html><head><title>%s</title></head><body><h1>%s</h1><p>%s</p>%s"
            "<script>document.title = 'scripts never run';</script></body></html>" % (title, title, text, anchors))


def json_answer(value, status=200):
    return {"status": status, "json": value}


def generated_body(recipe):
    """A large hostile answer described by a few numbers (see "generate" above)."""
    if "nested" in recipe:
        depth = int(recipe["nested"])
        return b'{"' + recipe.get("key", "data").encode() + b'":' + b"[" * depth + b"]" * depth + b"}"
    if "abTests" in recipe:
        length = int(recipe.get("nameLength", 16))
        tests = {str(i).rjust(length, "t"): {"value": 1} for i in range(int(recipe["abTests"]))}
        return json.dumps({"new_test_values": tests}).encode()
    if "newsMessages" in recipe:
        base = recipe.get("pictureBase")
        messages = [{"id": i, "campaign": 70, "urgent": 0, "prio": 1, "upsell_link": "https://example.org/%d" % i,
                     "portrait_content": base + "portrait-%d.png" % i if base else "",
                     "landscape_content": base + "landscape-%d.png" % i if base else ""}
                    for i in range(1, int(recipe["newsMessages"]) + 1)]
        return json.dumps({"error_code": 0, "data": {"messages": messages}}).encode()
    return b""


def query_colour(query, fallback=(40, 120, 200)):
    """The colour an image's "rgb" query asks for ("rgb=e05020"), so that pictures tell images apart."""
    text = query.get("rgb", [""])[0]
    try:
        if len(text) == 6:
            return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))
    except ValueError:
        pass
    return fallback


def default_answer(host, path, method, query):
    """What each path answers before a scenario says otherwise (see SERVICES.md)."""
    if host in ("service", "development"):
        if path == "newsfeed/newsfeed.php":
            return json_answer({"error_code": 0, "data": {"config": {"urgent_message_delay": 30,
                                                                     "latest_version": "1.0"},
                                                          "messages": [], "popups": []}})
        if path == "newsfeed_statisticsV2.php":
            return {"status": 200, "body": ""}
        if path == "ab_testing/ab_testing.php":
            return json_answer({"new_test_values": {}})
        if path == "properties/get_properties.php":
            return json_answer({})
    if host == "crossPromotion" and path in ("invoke_cp_V2.php", "invoke_cp_V2_sb.php"):
        return json_answer({"error_code": 0, "data": {}})
    if host == "web":
        if path.startswith("mobile/moregames"):
            family = query.get("model", [""])[0]
            return {"status": 200, "contentType": "text/html", "charset": "utf-8",
                    "body": html_page("More games", "Games for your %s." % family,
                                      [("appStore.php?id=12345", "Skyline Drift"),
                                       ("/web/smartphone-information", "About us")])}
        if path.startswith("smartphone-information"):
            return {"status": 200, "contentType": "text/html", "charset": "utf-8",
                    "body": html_page("About us", "A small studio.", [])}
        if path.endswith(".png"):
            portrait = "portrait" in path
            return {"status": 200, "contentType": "image/png",
                    "bytes": png_bytes(64 if portrait else 96, 96 if portrait else 64, query_colour(query))}
    if host == "graph":
        if path == "oauth/access_token":
            return json_answer({"access_token": "Tmakerd-login", "expires_in": 5183999})
        if path == "fql":
            return json_answer({"data": []})
        if path == "me/friends":
            return json_answer({"data": []})
        if path == "me":
            return json_answer({"id": "1000", "name": "Test Player"})
        if path.startswith("picture/"):
            return {"status": 200, "contentType": "image/png", "bytes": png_bytes(100, 100, (200, 80, 40))}
        if path and "/" not in path:
            return json_answer({"installed": True, "name": "Friend " + path})
    if host == "editor":
        served = editor_folder_answer(path)
        if served:
            return served
        manifests = {"levelListManifest.plist": ["standard.plist"],
                     "difficultyManifest.plist": ["standard_d"],
                     "worldManifest.plist": ["standard_w"]}
        if path in manifests:
            return {"status": 200, "contentType": "application/x-plist", "body": plist_array(manifests[path])}
    if host == "store":
        return json_answer({"items": []})
    return {"status": 404, "contentType": "text/plain", "body": "not found"}


# ---- The level editor's folder (--editor-folder) ------------------------------------------------
# Kept apart from the answers above: a folder of plain property lists, served read-only by name.

EDITOR_FOLDER = None
MANIFESTS = ("levelListManifest.plist", "difficultyManifest.plist", "worldManifest.plist")


def editor_plain_name(name):
    """Only a file directly inside the folder: no separators, no way up, nothing hidden."""
    return bool(name) and "/" not in name and "\\" not in name and ".." not in name and not name.startswith(".")


def editor_manifest(name):
    """The folder's own manifest, or one made from the files it holds."""
    names = sorted(n for n in os.listdir(EDITOR_FOLDER) if n.endswith(".plist") and n not in MANIFESTS)
    if name == "difficultyManifest.plist":
        return [n for n in names if n.endswith("_d.plist")]
    if name == "worldManifest.plist":
        return [n for n in names if n.endswith("_w.plist")]
    levels = []
    for n in names:
        try:
            with open(os.path.join(EDITOR_FOLDER, n), "rb") as source:
                root = plistlib.load(source)
        except Exception:
            continue
        if isinstance(root, dict) and "Layers" in root:
            levels.append(n)
    return levels


def editor_folder_answer(path):
    if EDITOR_FOLDER is None or not editor_plain_name(path):
        return None
    file = os.path.join(EDITOR_FOLDER, path)
    if os.path.isfile(file):
        with open(file, "rb") as source:
            return {"status": 200, "contentType": "application/x-plist", "bytes": source.read()}
    if path in MANIFESTS:
        return {"status": 200, "contentType": "application/x-plist", "body": plist_array(editor_manifest(path))}
    return None


class State:
    def __init__(self, folder):
        self.folder = folder
        self.lock = threading.Lock()
        self.answers = []
        self.requests = []

    def log(self, entry):
        with self.lock:
            self.requests.append(entry)
            with open(os.path.join(self.folder, "requests.jsonl"), "a") as out:
                out.write(json.dumps(entry) + "\n")

    def take_answer(self, host, path, method):
        with self.lock:
            for answer in reversed(self.answers):
                if answer.get("host", host) != host or answer.get("path", path) != path:
                    continue
                if answer.get("method", method).upper() != method:
                    continue
                if "times" in answer:
                    if answer["times"] <= 0:
                        continue
                    answer["times"] -= 1
                return dict(answer)
        return None


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "makerd"

    def log_message(self, format, *args):
        pass

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def do_GET(self):
        self.handle_any("GET")

    def do_POST(self):
        self.handle_any("POST")

    def do_PUT(self):
        self.handle_any("PUT")

    def do_DELETE(self):
        self.handle_any("DELETE")

    def send(self, status, body, content_type, extra_headers=None, compress=False):
        if compress:
            body = gzip.compress(body)
        self.send_response(status)
        if content_type:
            self.send_header("Content-Type", content_type)
        if compress:
            self.send_header("Content-Encoding", "gzip")
        for name, value in (extra_headers or {}).items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def send_generated(self, status, size, content_type, extra_headers, compress, sized):
        """N bytes of "0", gzipped or not, written as they are made; stops when the client leaves."""
        piece = b"0" * 65536
        count = max(1, (size + len(piece) - 1) // len(piece))
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        if compress:
            block, last = repeated_deflate(piece)
            self.send_header("Content-Encoding", "gzip")
            length = 10 + len(block) * count + len(last) + 8
        else:
            length = len(piece) * count
        for name, value in (extra_headers or {}).items():
            self.send_header(name, value)
        if sized:
            self.send_header("Content-Length", str(length))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        try:
            if not compress:
                for _ in range(count):
                    self.wfile.write(piece)
                return
            self.wfile.write(b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03")
            crc = 0
            for _ in range(count):
                self.wfile.write(block)
                crc = zlib.crc32(piece, crc)
            self.wfile.write(last + struct.pack("<II", crc & 0xFFFFFFFF, (len(piece) * count) & 0xFFFFFFFF))
        except OSError:
            self.close_connection = True

    def handle_admin(self, method, path, body):
        state = self.server.state
        if path == "/__admin/requests":
            with state.lock:
                data = json.dumps(state.requests).encode()
            return self.send(200, data, "application/json")
        if path == "/__admin/reset" and method == "POST":
            with state.lock:
                state.answers = []
                state.requests = []
                open(os.path.join(state.folder, "requests.jsonl"), "w").close()
            return self.send(200, b"{}", "application/json")
        if path == "/__admin/scenario" and method == "POST":
            try:
                scenario = json.loads(body or b"{}")
                answers = scenario.get("answers", [])
                if not isinstance(answers, list) or not all(isinstance(a, dict) for a in answers):
                    raise ValueError("answers must be a list of objects")
            except ValueError as error:
                return self.send(400, str(error).encode(), "text/plain")
            with state.lock:
                if scenario.get("reset"):
                    state.answers = []
                state.answers.extend(answers)
            return self.send(200, b"{}", "application/json")
        return self.send(404, b"unknown admin request", "text/plain")

    def handle_any(self, method):
        parsed = urllib.parse.urlsplit(self.path)
        body = self.read_body()
        if parsed.path.startswith("/__admin/"):
            return self.handle_admin(method, parsed.path, body)
        segments = parsed.path.lstrip("/").split("/", 1)
        host = segments[0] if segments[0] in HOSTS else ""
        path = segments[1] if host and len(segments) > 1 else parsed.path.lstrip("/")
        try:
            text = body.decode("utf-8")
            body_field = {"body": text}
        except UnicodeDecodeError:
            body_field = {"bodyBase64": base64.b64encode(body).decode()}
        entry = {"time": time.time(), "scheme": self.server.scheme_of(self.connection), "method": method,
                 "host": host, "path": path, "query": parsed.query,
                 "headers": {k: v for k, v in self.headers.items()}}
        entry.update(body_field)
        self.server.state.log(entry)

        query = urllib.parse.parse_qs(parsed.query)
        answer = self.server.state.take_answer(host, path, method) or default_answer(host, path, method, query)
        if answer.get("delay"):
            time.sleep(float(answer["delay"]))
        compress = bool(answer.get("gzip")) and "gzip" in self.headers.get("Accept-Encoding", "")
        if "size" in answer:
            return self.send_generated(int(answer.get("status", 200)), int(answer["size"]),
                                       answer.get("contentType", "application/json"), answer.get("headers"),
                                       compress, not answer.get("unsized"))
        if "png" in answer:
            width, height = answer["png"]
            answer = dict(answer, contentType="image/png", bytes=png_bytes(int(width), int(height),
                                                                            query_colour(query),
                                                                            bool(answer.get("alpha"))))
        if "webp" in answer:
            width, height = answer["webp"]
            answer = dict(answer, contentType="image/webp",
                          bytes=webp_lossless(int(width), int(height), query_colour(query)))
        if "pngbomb" in answer:
            width, height, inflated = answer["pngbomb"]
            answer = dict(answer, contentType="image/png", bytes=png_bomb(int(width), int(height), int(inflated)))
        if "jpegscans" in answer:
            width, height, scans = answer["jpegscans"]
            answer = dict(answer, contentType="image/jpeg", bytes=jpeg_scans(int(width), int(height), int(scans)))
        if "generate" in answer and answer["generate"].get("pictures"):
            base = "https://127.0.0.1:%d/web/news/" % self.server.server_address[1]
            answer = dict(answer, generate=dict(answer["generate"], pictureBase=base))
        if "generate" in answer:
            data = generated_body(answer["generate"])
            content_type = answer.get("contentType", "application/json")
        elif "json" in answer:
            data = json.dumps(answer["json"]).encode("utf-8")
            content_type = answer.get("contentType", "application/json")
        elif "base64" in answer:
            data = base64.b64decode(answer["base64"])
            content_type = answer.get("contentType", "application/octet-stream")
        elif "bytes" in answer:
            data = answer["bytes"]
            content_type = answer.get("contentType", "application/octet-stream")
        else:
            data = str(answer.get("body", "")).encode("utf-8")
            content_type = answer.get("contentType", "text/plain")
        if answer.get("malformed"):
            data = b'{"error_code": 0, "data": {"messages": [ <not json'
        charset = answer.get("charset")
        if charset and content_type:
            content_type += "; charset=" + charset
        self.send(int(answer.get("status", 200)), data, content_type, answer.get("headers"), compress=compress)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    # The game opens up to fifty connections at once (a batch of graph requests); with the default
    # backlog of five the rest are dropped and retried seconds later.
    request_queue_size = 128

    def __init__(self, address, state, context):
        super().__init__(address, Handler)
        self.state = state
        self.context = context
        self.tls_connections = set()

    def get_request(self):
        connection, address = super().get_request()
        # A TLS client speaks first with a handshake record (0x16); plain HTTP starts with a method.
        connection.settimeout(5)
        try:
            first = connection.recv(1, socket.MSG_PEEK)
        except OSError:
            first = b""
        connection.settimeout(None)
        if first == b"\x16":
            # The handshake runs on the request's own thread, at its first read.
            connection = self.context.wrap_socket(connection, server_side=True, do_handshake_on_connect=False)
        return connection, address

    def handle_error(self, request, client_address):
        pass

    def scheme_of(self, connection):
        return "https" if isinstance(connection, ssl.SSLSocket) else "http"


def write_atomically(path, text):
    temporary = path + ".tmp"
    with open(temporary, "w") as out:
        out.write(text)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description="loopback stand-in of the maker's servers")
    parser.add_argument("--dir", required=True, help="state folder (certificates, logs, services.json)")
    parser.add_argument("--port", type=int, default=0, help="port on 127.0.0.1 (0: any free one)")
    parser.add_argument("--ca-only", action="store_true", help="make the test CA and certificate, then stop")
    parser.add_argument("--editor-folder", help="a folder of plain property lists that the editor host serves")
    options = parser.parse_args()
    if options.editor_folder:
        global EDITOR_FOLDER
        EDITOR_FOLDER = os.path.abspath(options.editor_folder)
    os.makedirs(options.dir, exist_ok=True)
    make_certificates(options.dir)
    if options.ca_only:
        return 0

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(options.dir, "server.pem"), os.path.join(options.dir, "server.key"))
    state = State(options.dir)
    open(os.path.join(options.dir, "requests.jsonl"), "w").close()
    server = Server(("127.0.0.1", options.port), state, context)
    port = server.server_address[1]
    base = "https://127.0.0.1:%d/" % port
    services = {"caFile": os.path.join(os.path.abspath(options.dir), "ca.pem"),
                "hosts": {name: base + name + "/" for name in HOSTS},
                "device": {"hardwareAddress": "AA:BB:CC:DD:EE:FF", "machine": "iPhone5,2",
                           "systemVersion": "6.1", "connection": "wifi"},
                "keys": {"developerKey": "makerd-developer-key", "analyticsToken": "makerd-analytics-token"},
                # The store sheet's products: the more-games page's link among them.
                "storeProducts": ["12345"]}
    write_atomically(os.path.join(options.dir, "services.json"), json.dumps(services, indent=2) + "\n")
    write_atomically(os.path.join(options.dir, "ready.json"), json.dumps({"port": port}) + "\n")
    print("makerd: listening on 127.0.0.1:%d" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
