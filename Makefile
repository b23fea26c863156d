# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# The build tool below is make too: without its folder chatter.
MAKEFLAGS += --no-print-directory

.PHONY: run test deps configure program build clean

# The program and what it delivers (language libraries, data files), then start it.
run: program
	./$(BUILD)/bin/Kavero

# Everything, with the tests, then all tests.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

deps:
	./scripts/install-deps.sh

# CMake configures a new build folder once; later builds re-run it only when a CMake file
# changed.
configure: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target Kavero

build: configure
	cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD)
