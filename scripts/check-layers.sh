#!/usr/bin/env bash
# Checks that every include under src/ points down. Each folder README names the folder's layer
# ("Layer: play") and what it may include ("May include: `platform/`, `core/`, `animals/TypeBird.h`, ...");
# a folder without a README of its own takes its parent's. A README may move single files to another
# layer ("Layer of GameManager, GameManagerLevel: play"); those files may include anything of their layer
# and below. An include fails when its target's layer is above the includer's, or when its folder (or the
# header itself) is not in the includer's "May include" line. A header named there from an upper folder
# (a leaf: type enums, theme ids) must itself include nothing above base.
#
#   scripts/check-layers.sh            lists each failing include, prints the figures, exits 1 on any
#   scripts/check-layers.sh --figures  the figures only, never fails (before/after comparisons)
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PY'
import os, re, sys
from collections import defaultdict

ORDER = ["platform", "sdk", "base", "services", "play", "view", "app"]
RANK = {name: i for i, name in enumerate(ORDER)}
figures_only = "--figures" in sys.argv[1:]

readmes = {}   # folder (relative to src) -> (layer, may-include entries, {stem: layer})
problems = []
for root, dirs, files in os.walk("src"):
    dirs.sort()
    if "README.md" not in files:
        continue
    folder = os.path.relpath(root, "src")
    text = open(os.path.join(root, "README.md"), encoding="utf-8").read()
    layer = re.search(r"^Layer:\s*(\w+)", text, re.M)
    if not layer:
        continue
    if layer.group(1) not in RANK:
        problems.append(f"src/{folder}/README.md: unknown layer '{layer.group(1)}'")
        continue
    may = re.search(r"^May include:(.*)$", text, re.M)
    entries = re.findall(r"`([^`]+)`", may.group(1)) if may else []
    entries = [e.rstrip("/") for e in entries if "/" in e or e in readmes or os.path.isdir("src/" + e)]
    moved = {}
    for names, other in re.findall(r"^Layer of ([\w ,]+):\s*(\w+)", text, re.M):
        for stem in re.split(r"[,\s]+", names.strip()):
            moved[stem] = other
    readmes[folder] = (layer.group(1), entries, moved)

def owner(path):
    """The README folder that governs a file (path relative to src)."""
    folder = os.path.dirname(path)
    while folder and folder not in readmes:
        folder = os.path.dirname(folder)
    return folder if folder in readmes else None

def layer_of(path):
    folder = owner(path)
    if folder is None:
        return None
    stem = os.path.splitext(os.path.basename(path))[0]
    return readmes[folder][2].get(stem, readmes[folder][0])

def allowed(src_folder, target):
    """May the folder's files name this header by its May include line?"""
    for entry in readmes[src_folder][1]:
        if target == entry or target.startswith(entry + "/"):
            return True
    return False

sources = []
for root, dirs, files in os.walk("src"):
    for name in files:
        if name.endswith((".h", ".cpp")):
            sources.append(os.path.relpath(os.path.join(root, name), "src"))
sources.sort()

include_re = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
includes = {}
for path in sources:
    text = open("src/" + path, encoding="utf-8").read()
    includes[path] = [(text.count("\n", 0, m.start()) + 1, m.group(1)) for m in include_re.finditer(text)
                      if os.path.exists("src/" + m.group(1))]

upward = defaultdict(int)
leaves = set()
for path in sources:
    folder = owner(path)
    if folder is None:
        continue
    mine = layer_of(path)
    moved = os.path.splitext(os.path.basename(path))[0] in readmes[folder][2]
    for line, target in includes[path]:
        theirs = layer_of(target)
        tfolder = owner(target)
        if theirs is None or (tfolder == folder and theirs == mine):
            continue
        listed = allowed(folder, target)
        if RANK[theirs] > RANK[mine]:
            if listed and target in readmes[folder][1]:
                leaves.add(target)
                continue
            upward[(mine, theirs)] += 1
            problems.append(f"src/{path}:{line}: includes {target} ({theirs}) from {mine}")
        elif not listed and not moved and RANK[theirs] >= RANK["base"] and tfolder != folder:
            problems.append(f"src/{path}:{line}: includes {target}, not in src/{folder}/README.md's May include")

for leaf in sorted(leaves):
    for line, target in includes.get(leaf, []):
        theirs = layer_of(target)
        if theirs is not None and RANK[theirs] > RANK["base"]:
            problems.append(f"src/{leaf}:{line}: a header used below its layer includes {target} ({theirs})")

# Circles: a class is its .h and .cpp; a circle of classes that spans layers needs an include up.
node = lambda p: os.path.splitext(p)[0]
graph = defaultdict(set)
for path in sources:
    for _, target in includes[path]:
        if node(target) != node(path):
            graph[node(path)].add(node(target))
index, low, stack, on, sccs, counter = {}, {}, [], set(), [], [0]
sys.setrecursionlimit(100000)
def visit(v):
    index[v] = low[v] = counter[0]; counter[0] += 1
    stack.append(v); on.add(v)
    for w in graph[v]:
        if w not in index:
            visit(w); low[v] = min(low[v], low[w])
        elif w in on:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        scc = []
        while True:
            w = stack.pop(); on.discard(w); scc.append(w)
            if w == v:
                break
        if len(scc) > 1:
            sccs.append(scc)
for v in sorted({node(p) for p in sources}):
    if v not in index:
        visit(v)
def layers_of(scc):
    return {layer_of(n + ".h") or layer_of(n + ".cpp") for n in scc} - {None}
across = [s for s in sccs if len(layers_of(s)) > 1]

calls = defaultdict(int)
for path in sources:
    mine = layer_of(path)
    if mine and RANK[mine] < RANK["view"]:
        calls[mine] += len(re.findall(r"\bUIManager::Instance\(\)", open("src/" + path, encoding="utf-8").read()))

if not figures_only:
    for p in problems:
        print(p)
total = sum(upward.values())
print(f"upward includes: {total}" + ("" if not total else " (" + ", ".join(
    f"{a}->{b} {n}" for (a, b), n in sorted(upward.items(), key=lambda kv: (RANK[kv[0][0]], RANK[kv[0][1]]))) + ")"))
biggest = max(across, key=len, default=[])
print(f"circles across layers: {len(across)}" + (f" (largest: {len(biggest)} classes in "
      f"{len({owner(n + '.h') or owner(n + '.cpp') for n in biggest})} folders)" if biggest else ""))
print("UIManager::Instance() below the view: " + (", ".join(f"{k} {v}" for k, v in sorted(
    calls.items(), key=lambda kv: RANK[kv[0]]) if v) or "0"))
sys.exit(0 if figures_only or not problems else 1)
PY
