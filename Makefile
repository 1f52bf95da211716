# A thin front for CMake. Each target first installs the packages that it lacks.
#
#   make           the five programs, in build/bin
#   make demo      the sample campaign through all five, in build/demo
#   make test      the tests
#   make sanitize  the tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   make lint      the format and clang-tidy checks
#   make format    reformats the sources
#   make bench     time and memory of each program at its limits

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
WERROR ?= OFF

CONFIGURE = cmake -S . --log-level=WARNING -DVOMBRI_WERROR=$(WERROR)
SOURCES = $(shell find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
MAKEFLAGS += --no-print-directory

.PHONY: all demo test sanitize lint format bench clean
.NOTPARALLEL:

all:
	@scripts/setup.sh build
	$(CONFIGURE) -B build
	cmake --build build -j $(JOBS) --target programs

demo: all
	examples/demo.sh build/bin build/demo

test:
	@scripts/setup.sh build test
	$(CONFIGURE) -B build -DBUILD_TESTING=ON
	cmake --build build -j $(JOBS)
	ctest --test-dir build -j $(JOBS) --output-on-failure --no-tests=error

sanitize:
	@scripts/setup.sh build test
	$(CONFIGURE) -B build/sanitize -DBUILD_TESTING=ON -DVOMBRI_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build build/sanitize -j $(JOBS)
	ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure --no-tests=error

lint:
	@scripts/setup.sh build lint
	$(CONFIGURE) -B build
	@echo clang-format; clang-format --dry-run --Werror $(SOURCES)
	@echo clang-tidy; printf '%s\n' $(filter-out %_test.cpp,$(filter %.cpp,$(SOURCES))) \
		| xargs -P $(JOBS) -n 1 clang-tidy -p build --quiet --extra-arg=-fno-caret-diagnostics

format:
	@scripts/setup.sh lint
	@clang-format -i $(SOURCES)

bench: all
	cmake --build build -j $(JOBS) --target bench
	build/bench/bench

clean:
	rm -rf build
