# The two everyday commands: `make run` and `make test`. Both install what is
# missing first, so they work on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)
FUZZ_SECONDS ?= 30

.PHONY: all deps build build-asan run test test-default test-asan test-windows bench fuzz fuzz-long clean

all: build

deps:
	@bash scripts/deps.sh

build: deps
	cmake --preset default -DWW_WERROR=$(WERROR) >/dev/null
	cmake --build --preset default -j $(JOBS)

build-asan: deps
	cmake --preset asan -DWW_WERROR=$(WERROR) >/dev/null
	cmake --build --preset asan -j $(JOBS)

run: build
	./build/default/src/app/wechselwerk

test-default: build
	ctest --preset default -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

test: test-default test-asan

bench: build
	./build/default/bench/wechselwerk-bench --benchmark_min_time=0.5
	./build/default/bench/wechselwerk-bench-app
	bash bench/cli_vs_awk.sh build/default/src/cli/wechselwerk-umrechnen
	./build/default/bench/wechselwerk-bench-start

# Each libFuzzer target for FUZZ_SECONDS on a copy of its seed corpus; clang
# is installed only for this.
fuzz:
	@bash scripts/deps.sh fuzz
	cmake --preset fuzz -DWW_WERROR=$(WERROR) >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tests/fuzz/run.sh build/fuzz

# Every target until 10 million executions or FUZZ_SECONDS (here 600 unless
# given), whichever comes first; ends with a table of executions and findings.
fuzz-long:
	@bash scripts/deps.sh fuzz
	cmake --preset fuzz -DWW_WERROR=$(WERROR) >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(if $(filter command line environment,$(origin FUZZ_SECONDS)),$(FUZZ_SECONDS),600) \
	  FUZZ_RUNS=10000000 bash tests/fuzz/run.sh build/fuzz

# The Qt-free libraries, the command-line tool and their tests cross-built with
# MinGW-w64 and run under Wine; MinGW and Wine are installed only for this.
test-windows:
	@bash scripts/deps.sh windows
	cmake --preset windows -DWW_WERROR=$(WERROR) >/dev/null
	cmake --build --preset windows -j $(JOBS)
	ctest --preset windows -j $(JOBS)

clean:
	rm -rf build
