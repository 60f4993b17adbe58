#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets that have no folder under
fuzz/corpus/: one folder per target under the given directory, each seed
taken from the cases of the unit tests (responses of the HTTP tests, frames
of the WebSocket tests, events of the dispatcher tests, settings files of the
input tests).

    fuzz/make_seeds.py build/fuzz/seeds
    build/fuzz/fuzz/fuzz_http build/fuzz/corpus/http build/fuzz/seeds/http
"""
import json
import os
import struct
import sys


def varint(n):
    out = b""
    while True:
        b = n & 0x7F
        n >>= 7
        if n:
            out += bytes([b | 0x80])
        else:
            return out + bytes([b])


def pstr(s):
    if isinstance(s, str):
        s = s.encode()
    return varint(len(s)) + s


def fdp(*fields):
    """Strings in FuzzedDataProvider's escaped form: each ends at a lone
    backslash followed by any byte."""
    out = b""
    for f in fields:
        if isinstance(f, str):
            f = f.encode()
        out += f.replace(b"\\", b"\\\\") + b"\\ "
    return out


def ws_frame(opcode, payload, fin=True, mask=None):
    if isinstance(payload, str):
        payload = payload.encode()
    head = bytes([(0x80 if fin else 0) | opcode])
    n = len(payload)
    m = 0x80 if mask else 0
    if n <= 125:
        head += bytes([m | n])
    elif n <= 65535:
        head += bytes([m | 126]) + struct.pack(">H", n)
    else:
        head += bytes([m | 127]) + struct.pack(">Q", n)
    if mask:
        head += mask
        payload = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
    return head + payload


def seeds_ws():
    return {
        "text": ws_frame(1, '{"t":"a"}') + ws_frame(1, "not json"),
        "long": ws_frame(1, json.dumps({"t": "big", "s": "b" * 300})),
        "fragments": ws_frame(1, '{"t":"', fin=False) + ws_frame(9, "p") + ws_frame(0, 'b"}'),
        "masked": ws_frame(1, '{"t":"chat","text":"xin chào"}', mask=b"\x01\x02\x03\x04"),
        "ping_close": ws_frame(9, "ping") + ws_frame(10, "") + ws_frame(8, "\x03\xe8"),
        "too_big": bytes([0x81, 127]) + struct.pack(">Q", 1 << 40),
    }


def http_prefix(offset=0, refuse=False, limit=0):
    return struct.pack("<q", offset) + bytes([1 if refuse else 0, limit])


def seeds_http():
    cases = {
        "length": b"HTTP/1.1 200 OK\r\nContent-Length:   12\r\n\r\nhello world!",
        "past_length": b"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n0123456789",
        "to_close": b"HTTP/1.1 200 OK\r\n\r\n" + b'{"ok":true,"items":[1,2]}',
        "chunked": b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n",
        "chunked_ext": b"HTTP/1.1 200 OK\r\nTRANSFER-ENCODING: gzip, Chunked\r\n\r\n1a;name=v\r\n"
        + b"a" * 26 + b"\r\n0\r\n\r\n",
        "bad_chunk": b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc",
        "short": b"HTTP/1.1 500 Oops\r\nContent-Length: 10\r\n\r\n01234",
        "no_end": b"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n",
        "json_reply": b'HTTP/1.1 200 OK\r\nContent-Length: 26\r\n\r\n{"ok":false,"error":"NO"}\n',
    }
    out = {k: http_prefix() + v for k, v in cases.items()}
    out["range"] = http_prefix(offset=100) + (
        b"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 100-199/200\r\nContent-Length: 4\r\n\r\nabcd")
    out["range_wrong"] = http_prefix(offset=100) + (
        b"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0100-199/200\r\n\r\nabcd")
    out["refused"] = http_prefix(refuse=True, limit=1) + cases["chunked"]
    return out


def seeds_handle():
    events = [
        {"t": "hello_ok", "id": "p1", "profile": {"name": "An", "level": 3, "gold": 10}, "channel": "C01"},
        {"t": "channel_list", "channels": [{"id": "C01", "tab": "free", "name": "Kênh 1", "n": 3, "max": 100}]},
        {"t": "channel_ok", "id": "C01", "tab": "free", "name": "Kênh 1"},
        {"t": "channel_users", "users": [{"name": "An", "level": 3, "cid": "C01"}], "n": 1},
        {"t": "chat", "scope": "world", "name": "Bo", "text": "chào", "ts": 1},
        {"t": "chat_history", "scope": "world", "items": [{"name": "Bo", "text": "a"}]},
        {"t": "mega", "from": "Bo", "text": "loa", "style": 1},
        {"t": "room_list", "rooms": [{"code": "R1", "mode": "BOSS", "cap": 4, "map": "m1", "locked": False}]},
        {"t": "room_update", "rev": 1, "room": {"code": "R1", "mode": "CAPT"},
         "players": [{"id": "p1", "team": 1, "slot": 0}]},
        {"t": "room_joined", "code": "R1"},
        {"t": "friends", "friends": [{"name": "An", "zedire": True}, {"name": "Bo"}]},
        {"t": "pm", "from": "Bo", "to": "An", "text": "hi"},
        {"t": "invite", "from": "Bo", "code": "R1"},
        {"t": "profile", "profile": {"level": 4}},
        {"t": "error", "code": "TOKEN_INVALID"},
        {"t": "pong", "c": 5},
        {"t": "match_over", "reason": "lost"},
        {"t": "kicked"},
    ]
    lines = "\n".join(json.dumps(e, ensure_ascii=False) for e in events).encode()
    out = {"lobby_lines": b"\x00\x02" + lines, "room_lines": b"\x00\x03" + lines}
    for i, e in enumerate(events):
        out["ev%02d" % i] = bytes([0, 1 + i % 8]) + json.dumps(e, ensure_ascii=False).encode()
    push = pstr("K") + pstr(json.dumps({"t": "gift_notice", "n": 2}))
    out["frames"] = b"\x01\x02" + struct.pack("<HH", 0x0315, len(push)) + push
    for t in ("queue_status", "ladder_wait", "ladder_stat", "channel_users", "emote", "mega"):
        push = pstr("K") + routed_event(t, "1e300")
        out["push_" + t] = b"\x01\x02" + struct.pack("<HH", 0x0315, len(push)) + push
    out.update(seeds_handle_routed())
    return out


# Every event type the dispatcher routes (handle and the plaza's handler).
ROUTED = [
    "hello_ok", "channel_ok", "ladder_wait", "ladder_stat", "channel_list", "room_list", "channel_users",
    "chat_history", "chat", "guild", "guild_list", "note_new", "lcard", "gift_notice", "guild_ok", "friends",
    "friend_event", "friend_ok", "pm", "mega", "profile", "omaps", "maps", "emote", "invite", "invite_ok",
    "room_joined", "queue_status", "queue_left", "match_found", "room_update", "match_start", "loadout", "dart",
    "scan", "useres", "pong", "state", "pfix", "event", "match_over", "match_link", "match_result", "quest_done",
    "stage_result", "rpg_map", "rpg_result", "rpg_boxes", "rpg_box_open", "bonus_key", "bonus_offer",
    "bonus_result", "tower_result", "kicked", "left", "error", "sq_join", "sq_user", "sq_move", "sq_fix",
    "sq_gone", "sq_counts", "sq_info", "sq_items", "sq_invite", "sq_err", "fish", "fish_box", "fish_rank",
]

# Numbers no reader may convert blindly, as JSON text: 1e300, 3e9, 2^63,
# -2^63-1 (a float), 2^64, a half and -1.
HOSTILE = ["1e300", "-1e300", "3e9", "9223372036854775808", "-9223372036854775809.0",
           "18446744073709551616", "0.5", "-1", "9223372036854775807", "-9223372036854775808"]


def routed_event(t, num):
    """One event of type t whose numeric members (those the handlers read
    under these names) all hold the JSON number text num."""
    keys = ["n", "count", "st", "secs", "grade", "wp", "gud", "style", "level", "c", "x", "y", "ts", "keys",
            "rev", "cap", "slot", "team", "hp", "score", "gold", "exp", "rank", "i", "hit", "remaining"]
    body = ", ".join('"%s": %s' % (k, num) for k in keys)
    extra = ', "profile": {"level": %s, "lad": {"g": %s, "wp": %s, "w": %s, "l": %s}, "inventory": ' \
            '{"item:eggbasket": %s}, "stats": {"wins": %s, "played": %s}}' % ((num,) * 8)
    extra += ', "area": [%s, %s, %s, %s], "boards": [[%s, %s]], "players": [{"id": "p1", "level": %s}]' % (
        (num,) * 7)
    if t == "chat":
        extra += ', "scope": "square"'
    return ('{"t": "%s", %s%s}' % (t, body, extra)).encode()


def seeds_handle_routed():
    out = {}
    for i, t in enumerate(ROUTED):
        out["routed_%s" % t] = bytes([0, 2 + i % 7]) + routed_event(t, "7")
        out["hostile_%s" % t] = bytes([0, 2 + i % 7]) + b"\n".join(routed_event(t, n) for n in HOSTILE)
    return out


def seeds_frames():
    """Framed streams ([u32 length][u16 opcode][flag][payload], little-endian)
    whose records hold varints at their ends, behind read programs."""
    def frame(op, payload):
        return struct.pack("<IHB", len(payload) + 3, op, 0) + payload
    big = b"\xff" * 9 + b"\x01"           # 2^64 - 1 as a varint
    top = b"\x80" * 9 + b"\x01"           # 2^63
    ops = bytes(range(8)) * 4
    streams = {
        "small": frame(0x0315, pstr("K") + pstr('{"t":"queue_status","count":1e300}')),
        "varints": frame(0x0102, varint(300) + big + top + varint(0)),
        "nested": frame(0x2003, pstr(varint(5) + pstr("abc") + big) + top),
        "two": frame(1, b"\x01") + frame(2, big + big),
        "bad_length": struct.pack("<IHB", 0xFFFFFFFF, 1, 0) + b"x",
    }
    return {k: bytes([len(ops)]) + ops + v for k, v in streams.items()}


def seeds_settings():
    files = ["KEYMAP1 2 4 5 80 79", "một\r\nhai\nba", "PADMAP1 1 3 0 1 22 OFF 1", "MACCTRL1 1", "1 0 1",
             "40 60", "3", "1", "0"]
    return {"all": fdp(*files), "empty": fdp(*[""] * 9), "missing": fdp(*["-"] * 9),
            "short": fdp("KEYMAP1 16 4", "", "PADMAP1 7 99 -5", "MACCTRL1 x", "0", "500 -3", "9", "2", "")}


def seeds_bnet_client():
    # Structured inputs: any bytes pick steps; a few lengths suffice.
    return {"a": bytes(range(0, 256, 3)), "b": bytes([0, 7, 9, 3, 200] * 40), "c": b"\x09" * 64}


def seeds_avatar():
    return {"a": bytes(range(256)), "b": b"\x01" * 200, "c": bytes([3, 2, 1, 0] * 64)}


def seeds_from_frame():
    def raw(op, payload):
        return struct.pack("<HH", op, len(payload)) + payload
    push = lambda kind, body: pstr(kind) + pstr(body)
    return {
        "push_object": b"\x00" + raw(0x0315, push("K", '{"a":1}')),
        "push_typed": b"\x00" + raw(0x0315, push("K", '{"t":"x","a":[1,{"b":null}]}')),
        "push_null": b"\x00" + raw(0x0315, push("K", "null")) + raw(0x0315, push("", "{}")),
        "push_cut": b"\x00" + raw(0x0315, bytes([1, 0x4B])),
        "structured": b"\x01" + bytes(range(1, 200)),
        **seeds_from_frame_modes_two(),
        **seeds_from_frame_boss_views(),
    }


def seeds_from_frame_modes_two():
    """State frames carrying the rabbit, bula, clover, lava-nest, snowball and
    kart blocks of the translator tests."""
    def state(mode, block):
        # ts, clock, five empty lists, two empty byte runs, no labels, no grid
        head = bytes(8) + bytes(1) + bytes(5) + bytes(2) + bytes(1) + bytes(1)
        payload = head + struct.pack("<H", mode) + pstr(block)
        return b"\x00" + struct.pack("<HH", 0x2003, len(payload)) + payload
    h = bytes.fromhex
    return {
        "mode_rabbit": state(0x2180, h("78 28 02 08 05 02 03 01 07 02 61 62 03 06 04 05 01 02 06 0E 00 01 03 02 70 31")),
        "mode_bula": state(0x21A0, h("14 01 02 02 02 06 02 04 02 01 07 0A 02 4F 02 02 01 00 01 03 78 30 31 01 03 05 03 02")),
        "mode_clover": state(0x21B0, h("00 01 02 01 0E 01 04 02 70 31 06 01 08 09 02 03 08 01 FA 01 4F 01 02 00"
                                       " 02 09 05 F4 03 01 43 00 00 06 0E 0B 04 00 01 4D 02 70 31 02 70 32 06")),
        "mode_lava": state(0x21D0, h("78 01 02 02 0C 01 04 02 70 31 06 02 04 07 08 02 03 08 09 04 05 01 C8 01 04 06"
                                     " 01 05 02 70 31 F4 03 01 04 09 00 01 4B")),
        "mode_snow": state(0x21C0, h("01 0B 02 70 32 01 02 03 04 05 06 FF 08 F4 03 02 0B 01 00 01 48 02 70 31 00 02 70 32"
                                     " 0D 02 00 01 52 02 70 31 05 02 04 06 08 0A")),
        "mode_kart": state(0x2170, h("03 05 01 01 61 01 08 01 61 02 04 06 08 01 01")),
    }


def seeds_from_frame_boss_views():
    """Raw mode frames of the boss-map, wriggle, adventure and stage blocks
    (inside empty state frames) and the stage and bonus-key event frames."""
    def raw(op, payload):
        return struct.pack("<HH", op, len(payload)) + payload

    def state(mode, block):
        return raw(0x2003, struct.pack("<Q", 1000) + bytes(10) + struct.pack("<H", mode) + pstr(block))
    obj = bytes([0, 0, 0, 0, 0, 0xFA, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 4, 1, 0x7A])
    qel = (pstr("M") + pstr("N") + bytes(5) + b"\x02" + b"\x01" + pstr(obj) + b"\x01" + pstr(bytes([2, 1, 0, 4]))
           + bytes(3) + b"\x02" + b"\x01" + pstr(bytes([1, 7, 1, 1, 4, 3, 4, 5, 100])) + bytes(8)
           + pstr('{"left":5}') + b"\x01" + pstr("bgm"))
    wfx = bytes([7, 0xF4, 3, 1, 0x73, 1, 2, 0])
    wrig = pstr(qel) + bytes([1, 1, 10, 2, 2, 4, 6, 0, 1, 3, 1, 0x61, 1, 1, 14, 0, 1]) + pstr(wfx) + b"\x01\x04"
    rpg = pstr(qel) + bytes([1, 1, 6, 2, 4, 6, 8, 1, 0x4E, 0, 0, 1, 7, 1, 0x6B, 3, 1, 2, 4, 5, 0, 0, 0,
                             1, 6, 1, 0x70, 0, 1, 1, 2, 1, 2, 1, 0x70])
    stage = bytes([4]) + b"BM04" + bytes([0, 0, 0xA6, 0x13]) + bytes(4) + bytes([7, 1, 0, 1, 6, 1, 0x6D, 0x1E, 9, 1, 1])
    return {
        "qel_state": b"\x00" + state(0x2200, qel),
        "wrig_state": b"\x00" + state(0x2190, wrig),
        "rpg_state": b"\x00" + state(0x2300, rpg),
        "stage_state": b"\x00" + state(0x23F0, stage),
        "mode_events": b"\x00" + raw(0x23F8, bytes([0, 2, 0, 0, 0, 1, 0, 1, 4, 0, 1, 6, 1, 7]))
        + raw(0x21F0, bytes([6, 1, 2]) + b"hi") + raw(0x21F1, bytes([4, 2]) + b"b1"),
        "boss_views_structured": b"\x01" + bytes([26, 0] * 40) + bytes(range(1, 120)),
    }


def seeds_pack():
    sheet = {"frames": [{"l": 0, "t": 0, "r": 8, "b": 8}, {"l": 8, "t": 0, "r": 16, "b": 8, "ax": 4, "ay": 8,
                                                          "ob": [1, 1, 7, 7]}]}
    manifest = json.dumps({"S": sheet, "A": {"frames": []}, "Character/C06-Walk_ALayerStatic": sheet})
    deco = json.dumps({"D1": {"down": [{"src": "d", "frames": [[0, 0, 4, 4, 0, 0]]}], "st": {"down": [[0, 3]]}}})
    return {"manifest": b"\x00" + manifest.encode(), "deco": b"\x00" + deco.encode(),
            "secondary": b"\x02" + bytes(range(256)), "repack": b"\x03" + bytes([5, 9, 9, 4] * 30)}


def seeds_modes_one():
    # Structured inputs whose last bytes (read first, from the end) pick the
    # mode-block frame (24) and one of its eight blocks.
    body = bytes(range(1, 120)) + bytes([3, 1, 0, 2] * 10)
    return {"modes_one_%d" % m: b"\x01" + body + bytes([m, 24]) for m in range(8)}


# The hostile-number sweep's messages, recorded from the whole-client tests
# and written by hand in the shape their handlers read.
CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "app", "hostile_corpus.jsonl")


def seeds_draw():
    """One seed per message of the sweep's corpus, in the scene, dialog and
    panel it was recorded in, and the same message with all its numbers
    1e300."""

    def hostile(j):
        if isinstance(j, bool):
            return j
        if isinstance(j, (int, float)):
            return 1e300
        if isinstance(j, dict):
            return {k: hostile(v) for k, v in j.items()}
        if isinstance(j, list):
            return [hostile(v) for v in j]
        return j

    out = {}
    with open(CORPUS, encoding="utf-8") as f:
        for n, raw in enumerate(f):
            if not raw.strip():
                continue
            line = json.loads(raw)
            view = bytes([line.get("scene", 2) % 9, line.get("modal", 0), line.get("panel", 0) % 6])
            for tag, msg in (("", line["msg"]), ("_hostile", hostile(line["msg"]))):
                if line["kind"] == "reply":
                    text = json.dumps({"path": line.get("path", ""), "reply": msg}, ensure_ascii=False)
                else:
                    text = json.dumps(msg, ensure_ascii=False)
                out["corpus_%03d%s" % (n, tag)] = view + text.encode() + b"\n"
    return out


def seeds_from_frame_all():
    return {**seeds_from_frame(), **seeds_modes_one()}


TARGETS = {
    "from_frame": seeds_from_frame_all,
    "pack": seeds_pack,
    "ws": seeds_ws,
    "http": seeds_http,
    "handle": seeds_handle,
    "settings": seeds_settings,
    "bnet_client": seeds_bnet_client,
    "avatar": seeds_avatar,
    "frames": seeds_frames,
    "draw": seeds_draw,
}


def write_dict(root):
    """A libFuzzer dictionary for handle and draw: every routed type and the hostile
    numbers, so mutations reach them without guessing."""
    lines = ['t_%s="\\"%s\\""' % (t, t) for t in ROUTED]
    lines += ['n_%d="%s"' % (i, n) for i, n in enumerate(HOSTILE)]
    lines += ['k_t="\\"t\\":"']
    for target in ("handle", "draw"):
        with open(os.path.join(root, target + ".dict"), "w") as f:
            f.write("\n".join(lines) + "\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "seeds"
    for name, make in TARGETS.items():
        d = os.path.join(root, name)
        os.makedirs(d, exist_ok=True)
        for seed, data in make().items():
            with open(os.path.join(d, seed), "wb") as f:
                f.write(data)
    write_dict(root)


if __name__ == "__main__":
    main()
