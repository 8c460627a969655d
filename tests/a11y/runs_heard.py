#!/usr/bin/python3
"""How many automatic runs a screen reader user hears: with all twelve rows filled, RUNS runs
(default 20), every other one halted by "Stop bei 3 Richtigen" and the others by "Stop"; Orca
must say each start and each stop with its figures. Run by screen_reader.sh as its checker
(make reader-runs, with two busy loops beside it); orca_speech.py then counts what was heard."""
import os
import sys
import time

import pyatspi

from screen_reader import (PUSH, Stop, act, check, clock, expect_speech, failures, figures_said,
                           fill_ticket, find_app, halted, one, open_main_window, played, progress,
                           pump, wait_until)
import screen_reader


def one_run(number, at_class, check3):
    if has_tick(check3) != at_class:
        act(check3, "Press")
        wait_until(lambda: has_tick(check3) == at_class, 3)
    pump(1.0)
    said, before = clock(), played()
    act(one("Start", PUSH), "Press")
    expect_speech(f"run {number}: its start", r"Automatik läuft\.", said, 5)
    if not at_class:
        pump(0.5)
        act(one("Stop", PUSH), "Press")
    if not wait_until(lambda: played() > before and halted(), 30):
        raise Stop(f"run {number} did not halt")
    pump(0.3)
    why = r"Angehalten bei 3 Richtigen\. .*" if at_class else r"Angehalten\. "
    expect_speech(f"run {number}: its stop", why + figures_said(), said, 12)
    pump(2.0)


def has_tick(box):
    return box.getState().contains(pyatspi.STATE_CHECKED)


def main():
    screen_reader.app = wait_until(find_app, 30)
    if screen_reader.app is None:
        return 1
    runs = int(os.environ.get("RUNS", "20"))
    began = time.monotonic()
    try:
        open_main_window()
        for n in range(1, 7):
            act(one(f"Zahl {n}", PUSH), "Press")
        fill_ticket()
        act(one("Modus Auto", pyatspi.ROLE_RADIO_BUTTON), "Press")
        check3 = one("Stop bei 3 Richtigen", pyatspi.ROLE_CHECK_BOX)
        wait_until(lambda: check3.getState().contains(pyatspi.STATE_SENSITIVE), 3)
        for number in range(1, runs + 1):
            progress(f"run {number}")
            one_run(number, number % 2 == 1, check3)
    except Stop as stop:
        failures.append(f"stopped: {stop}")
    check(f"{runs} runs made", not failures)
    print(f"{runs} runs in {time.monotonic() - began:.0f} s")
    for line in failures:
        print("FAILED: " + line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
