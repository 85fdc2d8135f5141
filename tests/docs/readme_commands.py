#!/usr/bin/env python3
"""readme_commands.py -- runs every command of the README's shell blocks that needs no display.

`scripts/play --headless ARGS` lines run as `EXE --headless ARGS` (the game this build made), in
the repository's root so that the paths the README names are the ones used, with a save folder
of their own (XDG_DATA_HOME) so that no player's save is touched. Lines of the same block share
that save, as a reader typing them one after another would. Each must end with exit code 0 and
write the report it names. Lines that need a window, and the test, benchmark and soak commands
themselves, are listed as passed over.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile


def blocks(readme):
    out, current = [], None
    for line in readme.splitlines():
        if current is None and re.match(r"^```(sh|bash)\s*$", line):
            current = []
        elif current is not None and line.startswith("```"):
            out.append(current)
            current = None
        elif current is not None:
            current.append(line)
    return out


def main():
    readme_path, exe = sys.argv[1], sys.argv[2]
    root = os.path.dirname(os.path.abspath(readme_path))
    with open(readme_path, encoding="utf-8") as f:
        found = blocks(f.read())
    if not found:
        print("readme_commands: no shell block in the README")
        return 1
    ran, failures = 0, []
    for block in found:
        with tempfile.TemporaryDirectory(prefix="blockwild-readme-") as home:
            for raw in block:
                line = raw.split("#", 1)[0].strip()
                if not line:
                    continue
                words = shlex.split(line)
                if words[0] != "scripts/play" or "--headless" not in words:
                    print(f"passed over (needs a window, or is a build/test command): {line}")
                    continue
                env = dict(os.environ, XDG_DATA_HOME=home)
                result = subprocess.run([exe] + words[1:], cwd=root, env=env, capture_output=True, text=True)
                ran += 1
                report = words[words.index("--report") + 1] if "--report" in words else None
                if result.returncode != 0:
                    failures.append(f"{line}: exit code {result.returncode}: {result.stderr.strip()[-400:]}")
                elif report and not os.path.isfile(os.path.join(root, report)):
                    failures.append(f"{line}: wrote no report {report}")
                else:
                    print(f"ran: {line}")
    for f in failures:
        print("FAILED: " + f)
    if ran == 0:
        print("readme_commands: the README has no headless command to run")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
