# The two commands a person needs: `make run` and `make test`.
BUILD_TYPE ?= RelWithDebInfo
# CI builds with warnings as errors, in folders of its own, so that switching
# between the two never rebuilds everything.
WERROR := $(if $(CI),ON,OFF)
FLAVOUR := $(if $(CI),-werror)
BUILD_DIR ?= build$(FLAVOUR)
ASAN_DIR := build-asan$(FLAVOUR)
TSAN_DIR := build-tsan$(FLAVOUR)
FUZZ_DIR := build-fuzz$(FLAVOUR)
BENCH_DIR := build-bench
# The build's own progress, without a line for every folder make enters.
MAKEFLAGS += --no-print-directory

.PHONY: setup-run setup configure-game build-game configure build run suite test test-asan test-tsan fuzz bench install package \
	clean sample-words screenshots

# Only what building and playing the game needs.
setup-run:
	@bash scripts/setup-deps.sh run

# That, and everything the tests, fuzzers, benchmarks and packaging use.
setup:
	@bash scripts/setup-deps.sh test

configure-game: setup-run
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLUMBLE_WERROR=$(WERROR) -DLUMBLE_TESTS=OFF >/dev/null

build-game: configure-game
	@cmake --build $(BUILD_DIR) -j$$(nproc) --target lumble sample_words

run: build-game
	@$(BUILD_DIR)/lumble

configure: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DLUMBLE_WERROR=$(WERROR) -DLUMBLE_TESTS=ON >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j$$(nproc)

# The whole suite (CTest) alone.
suite: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j$$(nproc)

# The whole suite, the same under the sanitizers, the threaded code under the
# race detector, and a short run of each fuzz target: what CI runs.
FUZZ_SMOKE_SECONDS ?= 20
test: suite
	@$(MAKE) test-asan
	@$(MAKE) test-tsan
	@$(MAKE) fuzz FUZZ_SECONDS=$(FUZZ_SMOKE_SECONDS)

# The test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: setup
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DLUMBLE_SANITIZE=ON -DLUMBLE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(ASAN_DIR) -j$$(nproc)
	@ctest --test-dir $(ASAN_DIR) --output-on-failure -j$$(nproc) -E '^e2e_'

# The tests of the code that runs on threads of its own (the sound, the voices,
# the speech engines, the results journal), built with ThreadSanitizer; a race
# fails them.
THREADED_TESTS := lumble_sound_tests lumble_audio_tests lumble_speech_tests lumble_results_tests
test-tsan: setup
	@cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DLUMBLE_SANITIZE_THREAD=ON -DLUMBLE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(TSAN_DIR) -j$$(nproc) --target $(THREADED_TESTS)
	@TSAN_OPTIONS="suppressions='$(CURDIR)/tests/tsan_suppressions.txt'" \
		ctest --test-dir $(TSAN_DIR) --output-on-failure -j$$(nproc) -L threads

# Each fuzz target for FUZZ_SECONDS seconds (libFuzzer, clang++).
FUZZ_SECONDS ?= 60
fuzz: setup
	@CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBLE_FUZZ=ON \
		-DLUMBLE_WERROR=$(WERROR) >/dev/null
	@cmake --build $(FUZZ_DIR) -j$$(nproc)
	@bash tools/run_fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# Installs under PREFIX (and DESTDIR, when set).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The Debian package, checked by lintian (whose caches in TMPDIR are removed after).
package: build
	@cd $(BUILD_DIR) && rm -f *.deb && cpack -G DEB >/dev/null && ls *.deb
	@scratch=$$(mktemp -d) && TMPDIR=$$scratch lintian --fail-on error --tag-display-limit 0 $(BUILD_DIR)/*.deb; \
		status=$$?; rm -rf $$scratch; exit $$status

# Speed and memory, each goal printed as a ratio to its floor (release build).
bench: setup
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DLUMBLE_BENCH=ON -DLUMBLE_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_DIR) -j$$(nproc)
	@bash bench/run_bench.sh $(BENCH_DIR)

# Every build folder: this flavour's, then the other flavour's through a second make.
clean:
	@rm -rf $(BUILD_DIR) $(ASAN_DIR) $(TSAN_DIR) $(FUZZ_DIR) $(BENCH_DIR)
ifndef OTHER_FLAVOUR
	@$(MAKE) clean OTHER_FLAVOUR=1 CI=$(if $(CI),,1)
endif

# Rebuilds the sample library's pictures from Debian's Open Clip Art drawings
# (needs openclipart-svg, scour, librsvg2-bin and python3-pil) and its farm
# animals' recordings (needs flite and ffmpeg).
sample-words:
	@/usr/bin/python3 tools/make_sample_words.py words docs/sample-pictures.txt
	@bash tools/make_sample_voices.sh words

# Pictures of the three pages, taken from the real program under Xvfb.
screenshots: setup build-game
	@/usr/bin/python3 tools/take_screenshots.py $(BUILD_DIR)/lumble
