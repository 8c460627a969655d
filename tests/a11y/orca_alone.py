#!/usr/bin/python3
"""orca_alone.py ORCA-ARGUMENTS...: runs Debian's Orca (/usr/bin/orca) for this test's private
desktop only. Orca refuses to start while any other Orca of the same user runs anywhere on the
machine (it asks pgrep), and names itself "orca" so that others refuse while it runs: a desktop
session or a second test run would block this one, and this one them. Here it neither looks for
others nor renames itself; everything else is Orca as installed."""
import sys

launcher = "/usr/bin/orca"
scope = {"__name__": "orca_alone", "__file__": launcher}
with open(launcher, encoding="utf-8") as source:
    exec(compile(source.read(), launcher, "exec"), scope)
scope["otherOrcas"] = lambda: []
scope["setProcessName"] = lambda name: None
sys.argv = [launcher] + sys.argv[1:]
sys.exit(scope["main"]())
