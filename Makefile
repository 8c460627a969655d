# The two everyday commands: `make run` and `make test`. Every build comes from a preset of
# CMakePresets.json: release (build/), strict (build-strict/), sanitize and fuzz.
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test strict sanitize bench bench-start bench-screen-reader reader-runs soak walk package clean fuzz

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset release >/dev/null

build: configure
	@cmake --build --preset release -j $(JOBS)

# Only what playing needs: its packages and the program alone.
run:
	@scripts/install-deps play
	@cmake --preset play >/dev/null
	@cmake --build --preset play -j $(JOBS)
	./build-play/kugelsturm

test: build
	ctest --preset release -j $(JOBS)

# The whole build with every warning as an error (-Wconversion, -Wshadow ...), then its tests.
strict: deps
	@cmake --preset strict >/dev/null
	@cmake --build --preset strict -j $(JOBS)
	ctest --preset strict -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)
	@echo "LeakSanitizer: 100 years of automatic play in the real program"
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 build-sanitize/bench/ui_soak_bench 1

# Twenty automatic runs with all twelve rows, with two busy loops beside the program and Orca:
# Orca must say each start and each stop.
reader-runs: build
	A11Y_BUSY_LOOPS=2 RUNS=20 tests/a11y/screen_reader.sh ./$(BUILD_DIR)/kugelsturm tests/a11y/runs_heard.py

# 1000 years of automatic play; resident memory after every 100 years.
soak: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/ui_soak_bench

bench: build
	./$(BUILD_DIR)/bench/core_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/ui_run_bench

# Start-up: from the start of the process to its first painted window, the program against an
# empty Qt window, offscreen and on a private X display.
bench-start: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/start_bench
	xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb ./$(BUILD_DIR)/bench/start_bench

# The same run with the accessibility bridge on and Orca listening, on a private X display.
# The program's own functions and files that one key press and one draw run (needs valgrind).
walk: deps
	@cmake --preset walk >/dev/null
	@cmake --build --preset walk -j $(JOBS)
	bench/walk_count.sh build-walk/bench/walk_probe

bench-screen-reader: build
	tests/a11y/screen_reader.sh --bench ./$(BUILD_DIR)/bench/ui_run_bench

# The Debian package, e.g. build/kugelsturm_1.0.0_amd64.deb.
package: build
	cd $(BUILD_DIR) && cpack

clean:
	rm -rf $(BUILD_DIR) build-play build-strict build-sanitize build-fuzz

# libFuzzer on every reader of user text (clang, ASan, UBSan): saved findings first, then
# FUZZ_SECONDS spread over the targets. For a longer run: make fuzz FUZZ_SECONDS=3600
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run
