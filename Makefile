# Front end of the build. Every target first makes sure the machine has what it needs.
#   make run    build the 32-bit saver and run it under Wine (a screenshot when there is no display);
#               MODE=/c shows the settings dialog instead of the saver (MODE=/s, the default)
#   make run-workbench  build and run the effects workbench VorteloFx.exe the same way
#   make test   every test layer: native unit tests, Win32 tests under Wine (32 and 64 bit), end-to-end,
#               and a bounded fuzz run of the effects engine (FUZZ_SECONDS, default 60)
#   make dist   the saver and the effects workbench, 32 and 64 bit, in dist/, and the release
#               archive dist/Vortelo-<version>.zip
#   make dist-check  build the release twice from two clones of HEAD and compare the archives
#   make bench  the effects benchmark; make bench-saver  the saver's cycle under Wine
PYTHON := /usr/bin/python3
JOBS ?= $(shell nproc)
PRESETS := native win32 win64
FUZZ_SECONDS ?= 60
MODE ?= /s
# The builds' sub-makes would each print "Entering directory" lines around their progress.
MAKEFLAGS += --no-print-directory

.PHONY: setup build build-fuzz run run-workbench test test-native test-win32 test-win64 test-e2e test-fuzz dist dist-check \
  bench bench-saver clean

setup:
	@tools/setup.sh

build: setup
	@for preset in $(PRESETS); do \
	  cmake --preset $$preset >/dev/null && cmake --build --preset $$preset -j$(JOBS) || exit 1; \
	done

# The effects engine under libFuzzer with AddressSanitizer and UBSan (clang), 64- and 32-bit.
build-fuzz: setup
	@for preset in fuzz fuzz32; do \
	  cmake --preset $$preset >/dev/null && cmake --build --preset $$preset -j$(JOBS) || exit 1; \
	done

run: setup
	@cmake --preset win32 >/dev/null && cmake --build --preset win32 -j$(JOBS) --target Vortelo
	@$(PYTHON) tools/run_saver.py --mode $(MODE) build/win32/Vortelo.scr

run-workbench: setup
	@cmake --preset win32 >/dev/null && cmake --build --preset win32 -j$(JOBS) --target VorteloFx
	@$(PYTHON) tools/run_saver.py --workbench build/win32/VorteloFx.exe

# All layers run even when one fails; the target fails if any did.
test: build build-fuzz
	@failed=""; \
	ctest --preset native -j$(JOBS) || failed="$$failed native"; \
	ctest --preset win32 -j8 || failed="$$failed win32"; \
	ctest --preset win64 -j8 || failed="$$failed win64"; \
	$(PYTHON) -m pytest tests/e2e -q || failed="$$failed e2e"; \
	tools/run_fuzz.sh $(FUZZ_SECONDS) || failed="$$failed fuzz"; \
	if [ -n "$$failed" ]; then echo "make test: failed layers:$$failed"; exit 1; fi; \
	echo "make test: all layers passed"

test-native: setup
	@cmake --preset native >/dev/null && cmake --build --preset native -j$(JOBS) && ctest --preset native -j$(JOBS)

test-win32 test-win64: test-%: setup
	@cmake --preset $* >/dev/null && cmake --build --preset $* -j$(JOBS) && ctest --preset $* -j8

test-fuzz: build-fuzz
	@tools/run_fuzz.sh $(FUZZ_SECONDS)

# The end-to-end tests compare the saver's disks with vortelo-fx's rotation (native build).
test-e2e: setup
	@cmake --preset win32 >/dev/null && cmake --build --preset win32 -j$(JOBS)
	@cmake --preset native >/dev/null && cmake --build --preset native -j$(JOBS) --target vortelo-fx
	@$(PYTHON) -m pytest tests/e2e -q

dist: setup
	@for preset in win32 win64; do \
	  cmake --preset $$preset >/dev/null && cmake --build --preset $$preset -j$(JOBS) --target Vortelo VorteloFx || exit 1; \
	  mkdir -p dist/$$preset && cp build/$$preset/Vortelo.scr build/$$preset/VorteloFx.exe dist/$$preset/; \
	done
	@echo "dist/win32/ (32-bit) and dist/win64/ (64-bit): Vortelo.scr and VorteloFx.exe"
	@$(PYTHON) tools/make_release_archive.py dist build/win32 build/win64

# Two clones of HEAD in two temporary folders, each with its own build folders.
dist-check: setup
	@$(PYTHON) tools/check_release_reproducible.py --jobs $(JOBS)

bench: setup
	@cmake --preset native >/dev/null && cmake --build --preset native -j$(JOBS) --target effects_bench
	@build/native/tests/bench/effects_bench

bench-saver: setup
	@cmake --preset win32 >/dev/null && cmake --build --preset win32 -j$(JOBS) --target saver_bench
	@$(PYTHON) tools/run_saver_bench.py

clean:
	rm -rf build dist
