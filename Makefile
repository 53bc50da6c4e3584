# make run: set up, build and start the game.  make test: set up, build and run every test.
JOBS ?= $(shell nproc)

.PHONY: run test setup build build-asan clean

run: build
	./build/default/app/huelink

test: build build-asan
	ctest --preset default
	ctest --preset asan

setup:
	@scripts/setup.sh

build: setup
	@[ -f build/default/build.ninja ] || cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-asan: setup
	@[ -f build/asan/build.ninja ] || cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

clean:
	rm -rf build
