#!/usr/bin/env python3
"""Runs every test program of a build once whole (one process for all its cases), several at a time.

Usage: scripts/run-test-programs.py BUILD_DIR [--jobs N] [--timeout SECONDS] [--retry-cases]

The programs, their working folders and environment are those CTest knows (ctest --show-only), so every
case CTest would run is run. In the sanitizer build this stands in for CTest's process per case: starting a
sanitized program with its libraries costs more than most of its cases, and the checks see the same code.
A program's output is kept in BUILD_DIR/test-programs/<name>.log; its failed cases and sanitizer reports
are printed when it fails. With --retry-cases a program that failed whole has its cases run again by CTest,
each in a process of its own, and only their result counts: the outcome is then never weaker than CTest's
alone (whether each program passes whole is checked where the normal build's programs run whole).
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import time


def programs_of(build):
    shown = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                           capture_output=True, text=True).stdout
    programs = {}
    for test in json.loads(shown)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        command = test.get("command")
        if not command:
            raise SystemExit(f"test {test['name']} has no command")
        program = programs.setdefault(command[0], {"cases": 0, "directory": None, "environment": set()})
        program["cases"] += 1
        program["directory"] = properties.get("WORKING_DIRECTORY", build)
        program["environment"].update(properties.get("ENVIRONMENT", []))
    return programs


def run(path, program, logs, timeout):
    environment = dict(os.environ)
    for setting in program["environment"]:
        name, _, value = setting.partition("=")
        environment[name] = value
    log = os.path.join(logs, os.path.basename(path) + ".log")
    start = time.monotonic()
    with open(log, "w") as out:
        try:
            # Disabled cases run too, as CTest runs them.
            status = subprocess.run([path, "--gtest_also_run_disabled_tests"], cwd=program["directory"],
                                    env=environment, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                    timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            out.write(f"\n*** {path}: no end after {timeout} s\n")
            status = "timeout"
    return path, status, time.monotonic() - start, log


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--timeout", type=float, default=1800)
    parser.add_argument("--retry-cases", action="store_true")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = programs_of(build)
    logs = os.path.join(build, "test-programs")
    os.makedirs(logs, exist_ok=True)
    # The programs with the most cases first, so that the longest is not the last to start.
    order = sorted(programs, key=lambda path: -programs[path]["cases"])
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        runs = [pool.submit(run, path, programs[path], logs, args.timeout) for path in order]
        for finished in concurrent.futures.as_completed(runs):
            path, status, seconds, log = finished.result()
            name = os.path.basename(path)
            cases = programs[path]["cases"]
            if status == 0:
                print(f"ok     {name} ({cases} cases, {seconds:.0f} s)", flush=True)
                continue
            failed.append(name)
            print(f"FAILED {name} ({cases} cases, {seconds:.0f} s, status {status}; log: {log})", flush=True)
            with open(log, errors="replace") as text:
                for line in text:
                    if line.startswith("[  FAILED  ]") or "ERROR: " in line or line.startswith(("SUMMARY: ", "***")):
                        sys.stdout.write("    " + line)
            sys.stdout.flush()
    total = sum(p["cases"] for p in programs.values())
    print(f"{len(programs)} test programs, {total} cases: "
          + (f"{len(failed)} failed whole: {' '.join(sorted(failed))}" if failed else "all passed"), flush=True)
    if not failed or not args.retry_cases:
        return 1 if failed else 0
    still = []
    for name in sorted(failed):
        print(f"--- {name}: each case again in a process of its own", flush=True)
        if subprocess.run(["ctest", "--test-dir", build, "-L", f"^{name}$", "-j", str(max(1, args.jobs)),
                           "--output-on-failure"]).returncode != 0:
            still.append(name)
    print("cases failed alone too in: " + " ".join(still) if still else "every case passed alone")
    return 1 if still else 0


if __name__ == "__main__":
    sys.exit(main())
