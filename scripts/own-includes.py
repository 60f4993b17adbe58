#!/usr/bin/env python3
"""Checks that each source compiles on its own, and each header alone, with
no unity batch and no precompiled header, every warning an error, in each
configuration that compiles it differently.

    scripts/own-includes.py KEYS_FILE [--all] NAME=BUILD_DIR [NAME=BUILD_DIR ...]

Each BUILD_DIR is a configured CMake build (no unity batches, no
precompiled header) whose compile_commands.json lists the sources; NAME
names its configuration. The first configuration checks every source it
compiles and every header of the tree (tracked, or new and not ignored).
A later one checks the sources whose preprocessor flags (defines, include
folders, forced includes, the language standard) differ there from the
first's, and those only it compiles: the rest would be read exactly as the
first read them.

The compiler's front end does the check (-fsyntax-only): a name used without
its header, a header leaned on through another file, and every warning the
parser gives. What only the optimizer sees (-Warray-bounds, -Wstringop-*,
-Wmaybe-uninitialized) is the optimized build's business, which .ci/run
builds with warnings as errors.

Parsing the system's headers (the standard library, SDL, json,
GoogleTest) is most of what a file costs, and it is the same in every file,
so a file whose own includes reach all of a set of them is read after a
precompiled copy of that set. Its verdict is the one it gets without it:
the set is made of headers the file's own include chain opens anyway (as
its preprocessed text, read without the copy, shows), every header of the
tree is checked alone, and a file is read so only when it and every tree
header it reaches have nothing before their last include but other
includes, so that no code and no macro of theirs can stand before what the
copy brings earlier. Any other file is read without it.

A check's key is the hash of what decides its result: the compiler, its
command and the preprocessed text, in which every header reached stands
whole. A check whose key is in KEYS_FILE passed with exactly these inputs
and is not run again; so the file is only a saving: a stale, missing or
half-merged KEYS_FILE costs time, never a check. --all runs every check
whatever KEYS_FILE holds.
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import threading

TOPS = ("src", "tests", "tools", "bench", "fuzz")


def compiler_identity(compiler):
    out = subprocess.run([compiler, "--version"], capture_output=True, text=True, check=True)
    return out.stdout.splitlines()[0]


def normalise(text, root, build):
    # The same tree cloned elsewhere has the same keys.
    return text.replace(build, "@BUILD@").replace(root, "@ROOT@")


def preprocessor_flags(flags):
    """The flags that decide what the preprocessor makes of a file."""
    out, take_next = [], False
    for f in flags:
        if take_next:
            out.append(f)
            take_next = False
        elif f in ("-isystem", "-include", "-iquote", "-I", "-D", "-U"):
            out.append(f)
            take_next = True
        elif f.startswith(("-D", "-U", "-I", "-isystem", "-iquote", "-std=")):
            out.append(f)
    return out


def source_jobs(commands, config, build):
    jobs = {}
    for entry in commands:
        args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        src = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        # The generators' outputs stand in the build folder under generated/;
        # CMake's own files there are not the tree's.
        if src.startswith(build + os.sep) and not src.startswith(os.path.join(build, "generated") + os.sep):
            continue
        try:
            o = args.index("-o")
            c = args.index("-c")
        except ValueError:
            continue
        flags = [a for i, a in enumerate(args) if i not in (o, o + 1, c, c + 1)]
        # A generated source is the same file in every configuration's folder.
        where = ("@BUILD@/" + os.path.relpath(src, build)) if src.startswith(build + os.sep) else src
        jobs[where] = {"path": src, "dir": entry["directory"], "flags": flags, "header": False,
                       "config": config, "build": build}
    return jobs


def strip_comments(text):
    return re.sub(r"//[^\n]*|/\*.*?\*/", " ", text, flags=re.S)


def first_include(job, root):
    """The tree header a source includes before anything else, if any: its
    check reads that header exactly as a file of its own that includes only
    it would (nothing stands before it but the command line), so the
    header needs no check of its own."""
    try:
        with open(job["path"], errors="replace") as f:
            text = strip_comments(f.read(65536))
    except OSError:
        return None
    for line in text.splitlines():
        line = line.strip()
        if not line:
            continue
        m = re.match(r'#\s*include\s*(["<])([^">]+)[">]\s*$', line)
        if not m:
            return None
        quoted, name = m.group(1) == '"', m.group(2)
        dirs = [os.path.dirname(job["path"])] if quoted else []
        flags = job["flags"]
        for i, f in enumerate(flags):
            if f in ("-I", "-iquote") and i + 1 < len(flags):
                if f == "-I" or quoted:
                    dirs.append(flags[i + 1])
            elif f.startswith("-I") and len(f) > 2:
                dirs.append(f[2:])
            elif f.startswith("-iquote") and len(f) > 7 and quoted:
                dirs.append(f[7:])
        for d in dirs:
            path = os.path.realpath(os.path.join(job["dir"], d, name))
            if os.path.isfile(path):
                return path if path.startswith(root + os.sep) else None
        return None
    return None


def tree_headers(root):
    out = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z", "--"]
                         + list(TOPS), cwd=root, capture_output=True, text=True, check=True).stdout
    names = sorted({p for p in out.split("\0") if p.endswith((".h", ".hpp"))})
    return [os.path.join(root, p) for p in names if os.path.exists(os.path.join(root, p))]


def reach(job):
    return sum(1 for f in job["flags"] if f.startswith(("-I", "-isystem")))


def header_model(header, root, sources):
    """The source whose flags a header is read with: one of its own folder,
    or of the nearest folder above that has one (those are its includers'
    flags); for a folder of headers alone, one of the folders below or
    beside it, under the nearest folder above that has any. Of the
    candidates, the one that sees the most include folders: a folder may
    hold a small program beside the ones its headers serve."""
    by_dir = {}
    for job in sources.values():
        folder = os.path.dirname(job["path"])
        if folder not in by_dir or reach(job) > reach(by_dir[folder]):
            by_dir[folder] = job
    folder = os.path.dirname(header)
    while folder.startswith(root) and folder != root:
        if folder in by_dir:
            return by_dir[folder]
        folder = os.path.dirname(folder)
    folder = os.path.dirname(header)
    while folder.startswith(root) and folder != root:
        under = [j for d, j in by_dir.items() if d.startswith(folder + os.sep)]
        if under:
            return max(under, key=reach)
        folder = os.path.dirname(folder)
    return None


def header_job(header, model, config):
    # Unused file-local names are an includer's business; the header itself
    # needs only to compile.
    flags = model["flags"][:1] + ["-Wno-unused", "-Wno-unused-function", "-Wno-unused-const-variable"] \
        + model["flags"][1:]
    return {"path": header, "dir": model["dir"], "flags": flags, "header": True,
            "config": config, "build": model["build"]}


# The sets of system headers read from a precompiled copy, largest first:
# each of json, SDL and GoogleTest costs about a second to parse.
SHARED_SETS = (
    ("<gtest/gtest.h>", "<nlohmann/json.hpp>", "<SDL2/SDL.h>"),
    ("<gtest/gtest.h>", "<nlohmann/json.hpp>"),
    ("<nlohmann/json.hpp>", "<SDL2/SDL.h>"),
    ("<nlohmann/json.hpp>",),
    ("<SDL2/SDL.h>",),
)

# A line marker of the preprocessed text. The first line (the main file,
# no flags) is the only one not after a newline; starting with the newline
# lets the regex engine skip ahead to each marker, several times faster on
# texts of megabytes.
MARKER = re.compile(r'\n# \d+ "([^"]+)"((?: \d)*)$', re.M)

_real = {}


def real(cwd, name):
    """os.path.realpath of a marker's file, looked up once a run: a text
    marks the same few hundred files thousands of times."""
    key = (cwd, name)
    if key not in _real:
        _real[key] = os.path.realpath(os.path.join(cwd, name))
    return _real[key]


def opened_inside(preprocessed, cwd, header):
    """The files the preprocessor entered while inside `header`."""
    out, stack = set(), []
    for m in MARKER.finditer(preprocessed):
        flags = m.group(2).split()
        if m.group(1).startswith("<"):
            continue
        path = real(cwd, m.group(1))
        if "1" in flags:
            if header in stack:
                out.add(path)
            stack.append(path)
        elif "2" in flags:
            while stack and stack[-1] != path:
                stack.pop()
    return out


def opened_files(preprocessed, cwd):
    """Every file the preprocessor entered, from its line markers."""
    out = set()
    for m in MARKER.finditer(preprocessed):
        if "1" in m.group(2).split() and not m.group(1).startswith("<"):
            out.add(real(cwd, m.group(1)))
    return out


_before_last_include = {}


def before_last_include(path):
    """What stands before the file's last #include besides other includes
    and #pragma once: None, "code" (declarations only) or "directives" (a
    macro or a condition)."""
    if path not in _before_last_include:
        try:
            with open(path, errors="replace") as f:
                text = strip_comments(f.read())
        except OSError:
            text = "#"
        lines = [l.strip() for l in text.splitlines() if l.strip()]
        last = max((i for i, l in enumerate(lines) if re.match(r"#\s*include\b", l)), default=-1)
        found = None
        for l in lines[:max(last, 0)]:
            if re.match(r"#\s*(include\b|pragma\s+once\s*$)", l):
                continue
            if l.startswith("#"):
                found = "directives"
                break
            found = "code"
        _before_last_include[path] = found
    return _before_last_include[path]


def shared_signature(job, root):
    """The flags a precompiled copy is made with: the job's, less what names
    the tree (its include folders and its own defines), which no system
    header reads."""
    out, skip = [], False
    for f in job["flags"]:
        if skip:
            skip = False
            continue
        if f in ("-I", "-iquote"):
            skip = True
            continue
        if f.startswith(("-I", "-iquote")) or f.startswith("-DZX_") or f.startswith("-Wno-unused"):
            continue
        out.append(f)
    return tuple(out)


class SharedCopies:
    """The precompiled copies, made once for each set and signature."""

    def __init__(self, folder):
        self.folder = folder
        self.lock = threading.Lock()
        self.made = {}
        os.makedirs(folder, exist_ok=True)

    def get(self, names, signature, cwd):
        key = (names, signature)
        with self.lock:
            if key not in self.made:
                self.made[key] = threading.Event(), None
                mine = True
            else:
                mine = False
            event = self.made[key][0]
        if not mine:
            event.wait()
            return self.made[key][1]
        tag = hashlib.sha256(repr(key).encode()).hexdigest()[:16]
        header = os.path.join(self.folder, tag + ".h")
        with open(header, "w") as f:
            for n in names:
                f.write("#include %s\n" % n)
        made = None
        pre = run(list(signature) + ["-E", header], cwd, None)
        if pre.returncode == 0 and run(list(signature) + ["-x", "c++-header", header, "-o", header + ".gch"],
                                       cwd, None).returncode == 0:
            made = (header, opened_files(pre.stdout, cwd) - {os.path.realpath(header)})
        with self.lock:
            self.made[key] = event, made
        event.set()
        return made


def shared_copy(job, opened, root, copies):
    """The precompiled copy a job is read after, or None. The file read has
    nothing before its last include but includes, so none of its own code
    can lean on what the copy brings before its chain would. A tree header
    it reaches may declare before its last include, since its own check,
    without the copy (it is not such a file), shows those declarations need
    only what it included before them; but no tree file may define a macro
    or test one there, since the copy's headers would have been read
    before."""
    tree = [f for f in opened if f.startswith(root + os.sep)]
    if before_last_include(job["path"]) is not None:
        return None
    if any(before_last_include(f) == "directives" for f in tree):
        return None
    signature = shared_signature(job, root)
    for names in SHARED_SETS:
        # A set whose headers the file does not open is no copy for it:
        # not made for nothing.
        if not all(any(f.endswith("/" + n.strip("<>")) for f in opened) for n in names):
            continue
        made = copies.get(names, signature, job["dir"])
        if made and made[1] <= opened:
            return made
    return None


def copy_vouches_for_first(job, made, text, root):
    """True when a source read after a copy also checks, as its own check
    would, the header it includes first: the header has nothing before its
    last include either, its own chain opens every header of the copy, and
    no tree file inside it defines or tests a macro before its includes."""
    h = job["covers"]
    inside = opened_inside(text, job["dir"], h)
    if before_last_include(h) is not None or not made[1] <= inside:
        return False
    return not any(before_last_include(f) == "directives" for f in inside if f.startswith(root + os.sep))


def preprocess_cmd(job):
    if job["header"]:
        return job["flags"] + ["-E", "-x", "c++", "-"]
    return job["flags"] + ["-E", job["path"]]


def check_cmd(job, shared=None):
    # GCC falls back to the text of a copy it cannot use and says so
    # (-Winvalid-pch), which with warnings as errors fails the check: the
    # check is then run again without it.
    first = ["-include", shared, "-Winvalid-pch"] if shared else []
    # The front end's collector runs whenever its heap has grown past
    # 128 MB by default, which a file of the tree does many times over and
    # for a seventh of its time; with 256 MB it runs a few times at most.
    # It changes no diagnostic.
    first += ["--param", "ggc-min-heapsize=262144"]
    if job["header"]:
        return job["flags"] + first + ["-fsyntax-only", "-x", "c++", "-"]
    return job["flags"] + first + ["-fsyntax-only", job["path"]]


def stub(job):
    # Included from a file of its own, so that "#pragma once" is not the
    # main file's and the header is seen exactly as an includer sees it.
    return ('#include "%s"\n' % job["path"]) if job["header"] else None


def run(cmd, cwd, stdin_text):
    return subprocess.run(cmd, cwd=cwd, input=stdin_text, capture_output=True, text=True,
                          errors="replace")


def record_name(job, root, first):
    rel = os.path.relpath(job["path"], root)
    if rel.startswith("..") or os.path.isabs(rel):
        rel = "@BUILD@/" + os.path.relpath(job["path"], job["build"])
    return rel if job["config"] == first else "%s@%s" % (rel, job["config"])


def key_of(job, ident, root):
    pre = run(preprocess_cmd(job), job["dir"], stub(job))
    if pre.returncode != 0:
        return None, pre.stderr, None
    h = hashlib.sha256()
    h.update(ident.encode())
    h.update(b"\0")
    h.update(normalise(" ".join(check_cmd(job)), root, job["build"]).encode())
    h.update(b"\0")
    h.update(normalise(pre.stdout, root, job["build"]).encode())
    return h.hexdigest()[:32], None, pre.stdout


def check(job, name, ident, root, known, force, copies):
    key, err, text = key_of(job, ident, root)
    if key is None:
        return job, name, None, err
    if not force and known.get(name) == key:
        return job, name, key, None
    made = shared_copy(job, opened_files(text, job["dir"]), root, copies) if copies else None
    out = run(check_cmd(job, made and made[0]), job["dir"], stub(job))
    if made and out.returncode != 0 and "Winvalid-pch" in out.stderr:
        made = None
        out = run(check_cmd(job), job["dir"], stub(job))
    if out.returncode != 0 or out.stderr.strip():
        return job, name, None, out.stderr
    if made and job.get("covers") and not copy_vouches_for_first(job, made, text, root):
        return job, name, key, "checked, not its first header"
    return job, name, key, "checked"


def plan(root, configs):
    """Every check of every configuration, by its record name."""
    first = configs[0][0]
    per_config = []
    for name, build in configs:
        with open(os.path.join(build, "compile_commands.json")) as f:
            per_config.append((name, source_jobs(json.load(f), name, build)))
    if not per_config[0][1]:
        raise SystemExit("no sources in %s" % configs[0][1])
    headers = tree_headers(root)
    jobs = {}
    base_sources = per_config[0][1]
    # A header a source includes first is read through that source, unless
    # that source is read after a precompiled copy: the header then gets its
    # own check (see main).
    covered = {}
    for j in base_sources.values():
        h = first_include(j, root)
        if h:
            j["covers"] = h
            covered.setdefault(h, j)
    covering = {h: header_job(h, j, first) for h, j in covered.items()}
    headers = [h for h in headers if h not in covered]
    base_models = {}
    for h in headers:
        model = header_model(h, root, base_sources)
        if model is None:
            raise SystemExit("%s: no source of the tree gives its flags" % os.path.relpath(h, root))
        base_models[h] = model
    for name, sources in per_config:
        picked = []
        for path, job in sources.items():
            base = base_sources.get(path)
            if base is job or base is None or \
                    preprocessor_flags(base["flags"]) != preprocessor_flags(job["flags"]):
                picked.append(job)
        for h in headers:
            base = base_models[h]
            model = base if name == first else sources.get(base["path"])
            if model is None:
                continue
            if model is base or preprocessor_flags(base["flags"]) != preprocessor_flags(model["flags"]):
                picked.append(header_job(h, model, name))
        for job in picked:
            jobs[record_name(job, root, first)] = job
    return jobs, covering


def main():
    argv = sys.argv[1:]
    force = "--all" in argv
    argv = [a for a in argv if a != "--all"]
    if len(argv) < 2 or any("=" not in a for a in argv[1:]):
        print(__doc__, file=sys.stderr)
        return 2
    keys_file = argv[0]
    configs = [(a.split("=", 1)[0], os.path.realpath(a.split("=", 1)[1])) for a in argv[1:]]
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    jobs, covering = plan(root, configs)
    any_job = next(iter(jobs.values()))
    ident = compiler_identity(any_job["flags"][0])
    known = {}
    if os.path.exists(keys_file):
        with open(keys_file) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2:
                    known[parts[1]] = parts[0]
    # ZX_OWN_SHARED=0 reads every file without the precompiled copies.
    copies = None if os.environ.get("ZX_OWN_SHARED") == "0" else \
        SharedCopies(os.path.join(os.path.dirname(configs[0][1]), "shared-headers"))
    workers = int(os.environ.get("ZX_JOBS") or len(os.sched_getaffinity(0)) or 2)
    passed, failed, checked = {}, [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        pending = {pool.submit(check, j, n, ident, root, known, force, copies) for n, j in jobs.items()}
        while pending:
            done, pending = concurrent.futures.wait(pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for fut in done:
                job, name, key, note = fut.result()
                # A source read after a copy no longer vouches for the header
                # it includes first: that header is checked alone.
                h = job.get("covers")
                if note == "checked, not its first header" and h in covering:
                    hjob = covering.pop(h)
                    hname = record_name(hjob, root, configs[0][0])
                    jobs[hname] = hjob
                    pending.add(pool.submit(check, hjob, hname, ident, root, known, force, copies))
                if key is None:
                    failed.append(name)
                    print("FAILED: %s (%s)\n%s" % (name, job["config"], note), file=sys.stderr, flush=True)
                    continue
                passed[name] = key
                if note and note.startswith("checked"):
                    checked += 1
    # The copies are made again by every run that needs them, and each is
    # over 100 MB.
    if copies:
        shutil.rmtree(copies.folder, ignore_errors=True)
    # The generators' outputs are made anew by every build: not recorded.
    keep = {n: k for n, k in passed.items() if not n.startswith("@BUILD@/")}
    # A header read through the source that includes it first keeps the key
    # its own check last gave: it is needed again the day that source no
    # longer vouches for it, and a stale one is only never matched.
    for hjob in covering.values():
        hname = record_name(hjob, root, configs[0][0])
        if hname in known and not hname.startswith("@BUILD@/"):
            keep[hname] = known[hname]
    with open(keys_file + ".new", "w") as f:
        for n in sorted(keep):
            f.write("%s %s\n" % (keep[n], n))
    os.replace(keys_file + ".new", keys_file)
    print("own includes: %d checks in %d configurations, %d run, %d already passed with the same inputs, %d failed"
          % (len(jobs), len(configs), checked, len(jobs) - checked - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
