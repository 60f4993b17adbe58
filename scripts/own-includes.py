#!/usr/bin/env python3
"""Compiles each source on its own, and each header alone, as the build by
hand would see them, but only those whose inputs changed since they last
passed.

    scripts/own-includes.py BUILD_DIR KEYS_FILE [--all]

BUILD_DIR is a CMake build (no unity batches, no precompiled header) whose
compile_commands.json lists the sources. A source's key is the hash of what
decides its result: the compiler, its command and its preprocessed text, in
which every header it reaches stands whole. A source whose key is in
KEYS_FILE passed with exactly these inputs and is not compiled again; the
others are compiled (optimized, every warning an error, the object thrown
away) and, once they pass, their keys are written to KEYS_FILE. So a stale
or missing KEYS_FILE only costs time, never a check. --all compiles every
source whatever KEYS_FILE holds.

A header is checked by a file that includes only it, without optimizing:
it must compile with its own includes, whatever its includers put first.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

# Headers that are fragments of a table or a file, not meant to stand alone.
FRAGMENT_SUFFIXES = (".inc",)


def compiler_identity(compiler):
    out = subprocess.run([compiler, "--version"], capture_output=True, text=True, check=True)
    return out.stdout.splitlines()[0]


def normalise(text, root, build):
    # The same tree cloned elsewhere has the same keys.
    return text.replace(build, "@BUILD@").replace(root, "@ROOT@")


def source_jobs(commands):
    jobs = []
    for entry in commands:
        args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        src = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        try:
            o = args.index("-o")
            c = args.index("-c")
        except ValueError:
            continue
        flags = [a for i, a in enumerate(args) if i not in (o, o + 1, c, c + 1)]
        jobs.append({"path": src, "dir": entry["directory"], "flags": flags, "header": False})
    return jobs


def header_jobs(root, build, sources):
    # A header takes the flags of a source in its own folder, or of the
    # nearest folder above that has one: those are its includers' flags.
    # Of a folder's sources, the one that sees the most include folders:
    # a folder may hold a small program beside the ones its headers serve.
    def reach(job):
        return sum(1 for f in job["flags"] if f.startswith(("-I", "-isystem")))
    by_dir = {}
    for job in sources:
        folder = os.path.dirname(job["path"])
        if folder not in by_dir or reach(job) > reach(by_dir[folder]):
            by_dir[folder] = job
    jobs = []
    for top in ("src", "tests", "tools", "bench", "fuzz"):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith((".h", ".hpp")):
                    continue
                folder = dirpath
                while folder not in by_dir and folder.startswith(root) and folder != root:
                    folder = os.path.dirname(folder)
                model = by_dir.get(folder)
                if model is None:
                    continue
                # Unused file-local names are an includer's business; the
                # header itself needs only to compile.
                flags = [f for f in model["flags"] if not f.startswith("-O")]
                flags = flags[:1] + ["-Wno-unused", "-Wno-unused-function", "-Wno-unused-const-variable"] + flags[1:]
                jobs.append({"path": os.path.join(dirpath, name), "dir": model["dir"], "flags": flags, "header": True})
    return jobs


def preprocess_cmd(job):
    if job["header"]:
        return job["flags"] + ["-E", "-x", "c++", "-"]
    return job["flags"] + ["-E", job["path"]]


def compile_cmd(job):
    if job["header"]:
        return job["flags"] + ["-fsyntax-only", "-x", "c++", "-"]
    return job["flags"] + ["-c", job["path"], "-o", os.devnull]


def stub(job):
    # Included from a file of its own, so that "#pragma once" is not the
    # main file's and the header is seen exactly as an includer sees it.
    return ('#include "%s"\n' % job["path"]) if job["header"] else None


def run(cmd, cwd, stdin_text):
    return subprocess.run(cmd, cwd=cwd, input=stdin_text, capture_output=True, text=True,
                          errors="replace")


def key_of(job, ident, root, build):
    pre = run(preprocess_cmd(job), job["dir"], stub(job))
    if pre.returncode != 0:
        return None, pre.stderr
    h = hashlib.sha256()
    h.update(ident.encode())
    h.update(b"\0")
    h.update(normalise(" ".join(compile_cmd(job)), root, build).encode())
    h.update(b"\0")
    h.update(normalise(pre.stdout, root, build).encode())
    return h.hexdigest()[:32], None


def check(job, ident, root, build, known, force):
    key, err = key_of(job, ident, root, build)
    if key is None:
        return job, None, err
    rel = os.path.relpath(job["path"], root)
    if not force and known.get(rel) == key:
        return job, key, None
    out = run(compile_cmd(job), job["dir"], stub(job))
    if out.returncode != 0 or out.stderr.strip():
        return job, None, out.stderr
    return job, key, "compiled"


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.realpath(sys.argv[1])
    keys_file = sys.argv[2]
    force = "--all" in sys.argv[3:]
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    sources = source_jobs(commands)
    if not sources:
        print("no sources in %s" % build, file=sys.stderr)
        return 2
    jobs = sources + header_jobs(root, build, sources)
    ident = compiler_identity(sources[0]["flags"][0])
    known = {}
    if os.path.exists(keys_file):
        with open(keys_file) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2:
                    known[parts[1]] = parts[0]
    workers = int(os.environ.get("ZX_JOBS") or len(os.sched_getaffinity(0)) or 2)
    passed, failed, compiled = {}, [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        futures = [pool.submit(check, j, ident, root, build, known, force) for j in jobs]
        for fut in concurrent.futures.as_completed(futures):
            job, key, note = fut.result()
            rel = os.path.relpath(job["path"], root)
            if key is None:
                failed.append(rel)
                print("FAILED: %s\n%s" % (rel, note), file=sys.stderr, flush=True)
                continue
            passed[rel] = key
            if note == "compiled":
                compiled += 1
    # Only sources of the tree are recorded; generated ones are made anew.
    keep = {p: k for p, k in passed.items() if not p.startswith("..") and not os.path.isabs(p)
            and not os.path.realpath(os.path.join(root, p)).startswith(build + os.sep)}
    with open(keys_file + ".new", "w") as f:
        for p in sorted(keep):
            f.write("%s %s\n" % (keep[p], p))
    os.replace(keys_file + ".new", keys_file)
    print("own includes: %d sources and headers, %d compiled, %d already passed with the same inputs, %d failed"
          % (len(jobs), compiled, len(jobs) - compiled - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
