#!/usr/bin/env python3
"""Checks that the project's libraries depend one way.

Every source folder has a level (LEVELS, lowest first). A library may include headers of, and link
targets of, folders of lower levels and of its own level only; folders of one level must not form a
cycle. tests/, tools/ and bench/ may use anything, and no library may use them. A folder with sources
that has no level fails the check, so that a new folder is placed before it grows.

    python3 scripts/check-levels.py [ROOT]      check the tree (default: the repository)
    python3 scripts/check-levels.py --self-test check that planted faults are found
"""

import os
import re
import sys
import tempfile

# Lowest first. A folder stands for itself and every folder below it that is not listed on its own.
LEVELS = [
    ["platform/base"],
    ["platform/ui", "platform/net", "platform/color", "platform/shell"],
    ["platform/qt"],
    # The program's string tables, and the deliverable libraries that need nothing of the system.
    ["resources", "password", "comm", "Spot/hvspot", "shellext"],
    ["ColorSubstitution"],
    ["optionmodel"],
    ["optionvalues"],
    ["optionrules"],
    ["helpers"],
    # The settings files and destinations: the sheet and the pages read them, the program drives them.
    ["settings"],
    ["controls"],
    ["sheet"],
    ["pages/job", "pages/color"],
    ["app"],
]
UNRESTRICTED = ["tests", "tools", "bench"]
SKIPPED = {".git", "data", "cmake", "scripts"}
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".c", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
# CMake commands whose words name the targets a folder links.
LINK_COMMANDS = re.compile(r"\b(hv_folder_library|target_link_libraries|set|list)\s*\(([^)]*)\)", re.S)
DEFINE_COMMANDS = re.compile(r"\b(hv_folder_library|add_library|add_executable)\s*\(\s*([A-Za-z0-9_.+-]+)")

RANK = {folder: rank for rank, folders in enumerate(LEVELS) for folder in folders}


def owner(path):
    """The listed folder a repository path belongs to (longest match), or None."""
    best = None
    for folder in list(RANK) + UNRESTRICTED:
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def source_files(root):
    for base, dirs, files in os.walk(root):
        rel_base = os.path.relpath(base, root).replace(os.sep, "/")
        if rel_base == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED and not d.startswith("build")]
            rel_base = ""
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES) or name == "CMakeLists.txt":
                yield (rel_base + "/" + name).lstrip("/")


def resolve(root, including, target):
    """The repository path an include names: beside the including file first, then from the root."""
    for candidate in (os.path.join(os.path.dirname(including), target), target):
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def collect(root):
    """Edges (from folder, to folder, where) of the includes and CMake links, and the unplaced files."""
    edges, unplaced, targets, cmake_files = [], [], {}, []
    for path in source_files(root):
        folder = owner(path)
        if folder is None:
            if path != "CMakeLists.txt":
                unplaced.append(path)
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        if path.endswith("CMakeLists.txt"):
            text = re.sub(r"#.*", "", text)
            cmake_files.append((path, folder, text))
            for match in DEFINE_COMMANDS.finditer(text):
                targets[match.group(2)] = folder
            continue
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                included = resolve(root, path, match.group(1))
                if included is not None and owner(included) is not None:
                    edges.append((folder, owner(included), f"{path}:{number}: #include {match.group(1)}"))
    for path, folder, text in cmake_files:
        for match in LINK_COMMANDS.finditer(text):
            for word in match.group(2).split():
                if word in targets:
                    edges.append((folder, targets[word], f"{path}: links {word}"))
    return edges, unplaced


def cycles(edges):
    """The folder cycles of the graph, each as a list of folders (strongly connected components)."""
    graph = {}
    for a, b, _ in edges:
        if a != b:
            graph.setdefault(a, set()).add(b)
            graph.setdefault(b, set())
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def check(root):
    """The faults of the tree at root, as lines of text."""
    edges, unplaced = collect(root)
    faults = [f"{path}: its folder has no level in scripts/check-levels.py" for path in unplaced]
    for a, b, where in edges:
        if a in UNRESTRICTED or a == b:
            continue
        if b in UNRESTRICTED:
            faults.append(f"{where}: {a} uses {b}, which no library may use")
        elif RANK[b] > RANK[a]:
            faults.append(f"{where}: {a} uses {b}, a higher level")
    for component in cycles([e for e in edges if e[0] not in UNRESTRICTED and e[1] not in UNRESTRICTED]):
        members = set(component)
        faults.append("cycle between " + ", ".join(component) + ":")
        faults += [f"  {where}" for a, b, where in edges if a in members and b in members and a != b]
    return faults


def self_test():
    """Plants an upward include, a cycle, an upward link and an unplaced folder in small trees."""
    cases = {
        "a clean tree": ({"optionvalues/v.cpp": '#include "optionmodel/m.h"\n', "optionmodel/m.h": ""}, False),
        "an upward include": ({"optionmodel/m.cpp": '#include "optionvalues/v.h"\n', "optionvalues/v.h": ""}, True),
        "a cycle": (
            {"pages/job/a.cpp": '#include "pages/color/b.h"\n', "pages/job/a.h": "",
             "pages/color/b.cpp": '#include "pages/job/a.h"\n', "pages/color/b.h": ""},
            True,
        ),
        "an upward link": (
            {"optionmodel/CMakeLists.txt": "hv_folder_library(optionmodel LIBS hvbase optionvalues)\n",
             "optionvalues/CMakeLists.txt": "hv_folder_library(optionvalues LIBS optionmodel)\n"},
            True,
        ),
        "a test header in a library": ({"sheet/s.cpp": '#include "tests/t.h"\n', "tests/t.h": ""}, True),
        "an unplaced folder": ({"newfolder/n.cpp": ""}, True),
    }
    failed = False
    for name, (files, should_fail) in cases.items():
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(text)
            faults = check(root)
        if bool(faults) != should_fail:
            print(f"self-test: {name}: {'missed' if should_fail else 'refused'}: {faults}")
            failed = True
    print("self-test " + ("failed" if failed else "passed"))
    return 1 if failed else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(root)
    for fault in faults:
        print(fault)
    print("library levels: " + (f"{len(faults)} fault(s)" if faults else "one way, no cycle"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
