#!/usr/bin/python3
"""orca_speech.py ORCA-DEBUG-LOG EXPECTED: checks what Orca said against what the checker
expected it to say. EXPECTED holds one expectation a line, tab-separated: the time span (two
HH:MM:SS.ffffff stamps of this machine's clock, as Orca's log has them), what is checked, and a
regular expression that Orca's utterances in that span, joined by " | ", must match. Prints what Orca said for
each; exit status 1 if an expectation was not met."""
import re
import sys

log, expected = sys.argv[1], sys.argv[2]
speech = []
with open(log, errors="replace") as f:
    for line in f:
        m = re.match(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: (.*)$", line.rstrip("\n"))
        if m:
            # The voice settings Orca logs behind the text are left off, and the quotes.
            said = re.sub(r"\s*\{'.*\}\s*$", "", m.group(2)).strip()
            speech.append((m.group(1), said[1:-1] if said[:1] == said[-1:] == "'" else said))

failed = 0
print("Orca said:")
with open(expected, encoding="utf-8") as f:
    for line in f:
        start, end, what, pattern = line.rstrip("\n").split("\t", 3)
        said = [s for t, s in speech if start <= t <= end]
        # Orca may say a thing in several utterances (a name, then a value).
        match = re.search(pattern, " | ".join(said))
        if match is None:
            failed += 1
            print(f"FAILED: {what}: Orca said {' | '.join(said) or 'nothing'}")
        else:
            print(f"  {what}: '{match.group(0)}'")
print(f"  {len(speech)} utterances in all")
sys.exit(1 if failed else 0)
