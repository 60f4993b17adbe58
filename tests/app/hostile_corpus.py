#!/usr/bin/env python3
"""Cuts a recording of incoming messages (one JSON line each: kind, scene,
modal, panel, msg, path) down to the hostile-number sweep's corpus: per
event type or REST path (a match state also by its mode block, a match
event by its code) the first two distinct messages that hold numbers and
the one with the most numbers up to a bound, session tokens blanked; then
every line of the extra file, the messages written by hand in the shape
their handlers read.

    hostile_corpus.py recording.jsonl extra.jsonl > hostile_corpus.jsonl
"""
import json
import sys

MAX_NUMBERS = 60   # a bigger message is cut to its first numbers' worth
# The members of a match state's "boss" block that name its mode.
MODE_KEYS = ("seal", "surv", "tb", "hg", "capt", "zomb", "kart", "rabb", "bula", "clov", "snowf", "magn", "wrig",
             "qel", "rpg")


def numbers(j):
    if isinstance(j, bool):
        return 0
    if isinstance(j, (int, float)):
        return 1
    if isinstance(j, dict):
        return sum(numbers(v) for v in j.values())
    if isinstance(j, list):
        return sum(numbers(v) for v in j)
    return 0


def blank(j):
    if isinstance(j, dict):
        return {k: ("" if k in ("token", "password") else blank(v)) for k, v in j.items()}
    if isinstance(j, list):
        return [blank(v) for v in j]
    return j


def trim(j, budget):
    """The message with arrays cut so that at most `budget` numbers stay."""
    if isinstance(j, dict):
        out = {}
        for k, v in j.items():
            n = numbers(v)
            if n > budget[0]:
                v = trim(v, budget)
                n = numbers(v)
            budget[0] -= min(n, budget[0])
            out[k] = v
        return out
    if isinstance(j, list):
        out = []
        for v in j:
            n = numbers(v)
            if n > budget[0]:
                if budget[0] == 0:
                    break
                v = trim(v, budget)
                n = numbers(v)
            budget[0] -= min(n, budget[0])
            out.append(v)
        return out
    return j


def key(line):
    """An event's type, or a reply's path without its query but for the
    shop's "type", which picks what the reply holds."""
    if line["kind"] == "event":
        msg = line["msg"]
        t = msg.get("t", "")
        if t == "state" and isinstance(msg.get("boss"), dict):
            modes = sorted(k for k in msg["boss"] if k in MODE_KEYS)
            return ("event", t, modes[0] if modes else "")
        if t == "event" and isinstance(msg.get("name"), str):
            return ("event", t, msg["name"].split(":")[0])
        return ("event", t)
    path, _, query = str(line.get("path", "")).partition("?")
    kind = [q for q in query.split("&") if q.startswith("type=")]
    return ("reply", path + ("?" + kind[0] if kind else ""))


def main():
    kept = {}
    with open(sys.argv[1], encoding="utf-8") as f:
        for raw in f:
            try:
                line = json.loads(raw)
            except ValueError:
                continue
            if not isinstance(line.get("msg"), dict):
                continue
            if line.get("kind") == "event" and not isinstance(line["msg"].get("t"), str):
                continue
            line["msg"] = blank(line["msg"])
            if numbers(line["msg"]) > MAX_NUMBERS:
                line["msg"] = trim(line["msg"], [MAX_NUMBERS])
            if numbers(line["msg"]) == 0:
                continue
            k = key(line)
            lst = kept.setdefault(k, [])
            text = json.dumps(line["msg"], sort_keys=True)
            if any(json.dumps(x["msg"], sort_keys=True) == text for x in lst):
                continue
            if len(lst) < 2:
                lst.append(line)
            elif numbers(line["msg"]) > numbers(lst[-1]["msg"]):
                lst[-1] = line
    if len(sys.argv) > 2:
        with open(sys.argv[2], encoding="utf-8") as f:
            for raw in f:
                if raw.strip():
                    line = json.loads(raw)
                    text = json.dumps(line["msg"], sort_keys=True)
                    if not any(json.dumps(x["msg"], sort_keys=True) == text for x in kept.get(key(line), [])):
                        kept.setdefault(("extra",) + key(line), []).append(line)
    for k in sorted(kept, key=lambda x: x[1:] if x[0] == "extra" else x):
        for line in kept[k]:
            out = {"kind": line["kind"], "scene": line.get("scene", 2), "modal": line.get("modal", 0),
                   "panel": line.get("panel", 0), "msg": line["msg"]}
            if line["kind"] == "reply":
                out["path"] = line.get("path", "")
            print(json.dumps(out, ensure_ascii=False, sort_keys=True))


if __name__ == "__main__":
    main()
