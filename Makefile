# make run: set up, build and start the game.  make test: set up, build and run every test.
# make package: the Debian package of a Release build, in build/release.
JOBS ?= $(shell nproc)
# Warnings stop the build in CI (.ci/run sets WERROR=ON), never a player's make run.
WERROR ?= OFF

.PHONY: run test lint setup build build-asan build-release package clean

run: build
	./build/default/app/huelink

test: build build-asan package lint
	ctest --preset default
	ctest --preset asan

# The format of every C++ file and clang-tidy over the sources.
lint: build
	scripts/lint.sh build/default

setup:
	@scripts/setup.sh

build: setup
	@[ -f build/default/build.ninja ] || cmake --preset default -DHUELINK_WERROR=$(WERROR)
	cmake --build --preset default -j $(JOBS)

build-asan: setup
	@[ -f build/asan/build.ninja ] || cmake --preset asan -DHUELINK_WERROR=$(WERROR)
	cmake --build --preset asan -j $(JOBS)

# The game as a packager builds it: Release, the game and its man page only,
# without the tests and benches. Configured each time with GoogleTest and
# Google Benchmark out of reach, so that the tree shows it needs neither.
build-release: setup
	cmake --preset release --no-warn-unused-cli -DHUELINK_WERROR=$(WERROR) \
	  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
	cmake --build --preset release -j $(JOBS)

package: build-release
	cd build/release && cpack -G DEB

clean:
	rm -rf build
