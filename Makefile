# The two everyday commands: `make run` and `make test`. Both install what is
# missing first, so they work on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)
FUZZ_SECONDS ?= 30

.PHONY: all deps build build-all build-asan run test test-default test-asan test-windows package-windows test-package-windows bench-windows bench fuzz package test-package fuzz-long test-in format format-check clean

# $(call bauen,PRESET,PACKAGE LISTS[,CMAKE OPTIONS]): installs what the lists
# of scripts/deps.sh name and is missing, configures the preset, builds it.
define bauen
@bash scripts/deps.sh $(2)
cmake --preset $(1) -DWW_WERROR=$(WERROR) $(3) >/dev/null
cmake --build --preset $(1) -j $(JOBS)
endef

all: build

deps:
	@bash scripts/deps.sh

# Only the program: configured once (without tests and benchmarks when the
# build directory is new), then only built.
build: deps
	@test -f build/default/CMakeCache.txt || cmake --preset default -DWW_WERROR=$(WERROR) \
		-DWW_BUILD_TESTS=OFF -DWW_BUILD_BENCH=OFF >/dev/null
	cmake --build --preset default --target wechselwerk -j $(JOBS)

run: build
	./build/default/src/qt/wechselwerk

# Everything, with the tests and the benchmarks.
build-all:
	$(call bauen,default,tests wayland,-DWW_BUILD_TESTS=ON -DWW_BUILD_BENCH=ON)

build-asan:
	$(call bauen,asan,tests wayland)

test-default: build-all
	ctest --preset default -j $(JOBS)

test-asan: build-asan
	ctest --preset asan -j $(JOBS)

test: test-default test-asan

bench: build-all
	./build/default/bench/wechselwerk-bench --benchmark_min_time=0.5
	./build/default/bench/wechselwerk-bench-app
	bash bench/cli_vs_awk.sh build/default/src/cli/wechselwerk-umrechnen
	./build/default/bench/wechselwerk-bench-start
	printf '[Einstellungen]\n' >build/default/bench/leer.ini
	./build/default/bench/wechselwerk-bench-abruf-start \
	  werkzeug=build/default/src/cli/wechselwerk-umrechnen,--einstellungen,build/default/bench/leer.ini,--von,DEM,--nach,EUR,100 \
	  mit_abruf=build/default/bench/ww-abruf-probe \
	  mit_gelinkter_libcurl=build/default/bench/ww-abruf-probe-gelinkt

# Each libFuzzer target for FUZZ_SECONDS on a copy of its seed corpus; clang
# is installed only for this.
fuzz:
	$(call bauen,fuzz,fuzz)
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tests/fuzz/run.sh build/fuzz

# Every target until 10 million executions or FUZZ_SECONDS (here 600 unless
# given), whichever comes first; ends with a table of executions and findings.
fuzz-long:
	$(call bauen,fuzz,fuzz)
	FUZZ_SECONDS=$(if $(filter command line environment,$(origin FUZZ_SECONDS)),$(FUZZ_SECONDS),600) \
	  FUZZ_RUNS=10000000 bash tests/fuzz/run.sh build/fuzz

# The Qt-free libraries, the command-line tool and their tests cross-built with
# MinGW-w64 and run under Wine; MinGW and Wine are installed only for this.
test-windows:
	$(call bauen,windows,windows tests)
	ctest --preset windows -j $(JOBS)

# The Windows delivery: the portable zip from the tested cross build
# (build/windows/), the per-user installer from a build of its own that keeps
# the settings in %APPDATA% (build/windows-paket/). Builds only the programs.
package-windows:
	@bash scripts/deps.sh windows windows-paket
	cmake --preset windows -DWW_WERROR=$(WERROR) >/dev/null
	cmake --build --preset windows --target ww_windows_zip -j $(JOBS)
	cmake --preset windows-paket -DWW_WERROR=$(WERROR) >/dev/null
	cmake --build --preset windows-paket --target ww_windows_setup -j $(JOBS)
	@ls -l build/windows/wechselwerk-*-windows-x64.zip build/windows-paket/Wechselwerk-*-Setup.exe

# Both unpacked and installed under Wine, in a prefix of their own.
test-package-windows: package-windows
	bash tests/windows/test_paket.sh build/windows/wechselwerk-*-windows-x64.zip \
		build/windows-paket/Wechselwerk-*-Setup.exe

# Sizes of the Windows programs, the tool's and the window's start under Wine
# on a display of its own, beside the Linux window where build/default has it.
bench-windows:
	@bash scripts/deps.sh windows bench-windows
	cmake --preset windows -DWW_WERROR=$(WERROR) >/dev/null
	cmake --build --preset windows --target wechselwerk-umrechnen wechselwerk -j $(JOBS)
	bash bench/windows_start.sh build/windows

# The Debian package in build/paket/: a release build of its own for /usr
# with Debian's hardening flags, stripped, dependencies from dpkg-shlibdeps.
# Its version names the release, so one left from another would be a second.
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	$(call bauen,paket,paket, \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)")
	@rm -f build/paket/wechselwerk_*.deb
	cd build/paket && cpack

# lintian, then both programs from the unpacked package as an unprivileged user.
test-package: package
	bash tests/paket/test_paket.sh build/paket

# Every C++ file git knows, through the project's .clang-format.
format:
	@bash scripts/deps.sh format
	bash scripts/format.sh apply

format-check:
	@bash scripts/deps.sh format
	bash scripts/format.sh check

# TARGET (default test) on a fresh root of the Debian release DEBIAN (default
# trixie), made with debootstrap and cached outside the checkout; needs root.
# Not part of CI: a first root costs minutes, and every run installs anew.
DEBIAN ?= trixie
TARGET ?= test
test-in:
	JOBS=$(JOBS) bash scripts/in_debian.sh $(DEBIAN) $(TARGET)

clean:
	rm -rf build
