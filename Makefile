BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# make fuzz-smoke: seconds per fuzz target, and how many run at a time.
FUZZ_SECONDS ?= 30
FUZZ_PARALLEL ?= 2
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Extra cache settings for one run, e.g. CMAKE_EXTRA=-DLEXMERA_WERROR=ON; without them
# -Werror and line tables are switched off again, so a CI run does not stay in a
# developer's build/.
CMAKE_EXTRA ?=

# The sanitizer build: a debug build, so our assertions run too, and any finding stops the
# test that made it. It runs no benchmark, so it builds none, nor tests the package. Leak checks stay on: the suite runs clean under them.
SANITIZE := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
ASAN_ENV := ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
            UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The fuzz build for long runs: every file instrumented for coverage and both sanitizers,
# optimised a little (fuzzing wants speed) but with our assertions on. The sanitizer build
# is instrumented the same way and builds the fuzz targets too, for make fuzz-smoke.
FUZZ_SANITIZE := -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer \
                 -fno-sanitize-recover=undefined

.PHONY: deps configure build run run-assistant package test asan-build asan fuzz fuzz-run fuzz-smoke bench format tidy clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DLEXMERA_WERROR=OFF -DLEXMERA_LINE_TABLES=OFF $(CMAKE_EXTRA)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/lexmera

run-assistant: build
	$(BUILD)/bin/lexmera-assistant

# The Debian package, lexmera_<version>_<arch>.deb in the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

asan-build: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE) -fsanitize=fuzzer-no-link" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)" \
	    -DLEXMERA_TEST_TIMEOUT=300 -DLEXMERA_FUZZ=ON -DLEXMERA_BENCH=OFF -DLEXMERA_PACKAGE_TEST=OFF -DLEXMERA_WERROR=OFF -DLEXMERA_LINE_TABLES=OFF $(CMAKE_EXTRA)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

asan: asan-build
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen $(ASAN_ENV) ctest --output-on-failure -j $(JOBS)

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	    -DCMAKE_CXX_FLAGS="$(FUZZ_SANITIZE)" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
	    -DLEXMERA_FUZZ=ON -DLEXMERA_TESTS=OFF -DLEXMERA_BENCH=OFF -DLEXMERA_WERROR=OFF -DLEXMERA_LINE_TABLES=OFF $(CMAKE_EXTRA)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	bash fuzz/make-seeds.sh $(FUZZ_BUILD)/seeds

# Each fuzz target for FUZZ_SECONDS, FUZZ_PARALLEL at a time; fails on any finding.
# fuzz-smoke runs those of the sanitizer build, fuzz-run those of the optimised one.
fuzz-smoke: asan-build
	bash fuzz/make-seeds.sh $(ASAN_BUILD)/seeds
	bash fuzz/run.sh $(ASAN_BUILD) $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

fuzz-run: fuzz
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

# Only the benchmark programs: build/bench/ also holds CMake's and moc's folders.
bench: build
	@set -e; for b in $$(find $(BUILD)/bench -maxdepth 1 -type f -executable -name 'bench_*' | sort); do \
	    QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} "$$b"; \
	done

# Formats every source file as .clang-format says (make test checks it).
format:
	find src tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# Runs clang-tidy (.clang-tidy) over every source file of ours; it should say nothing.
tidy: build
	run-clang-tidy -p $(BUILD) -quiet -j $(JOBS) '$(CURDIR)/(src|tests|bench)/'

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
