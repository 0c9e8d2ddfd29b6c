# Two commands set everything up on a fresh Debian 12 machine:
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run the tests
# and one puts the program in the desktop's menu for the current user:
#   make install            into PREFIX (default ~/.local); make uninstall

BUILD    ?= build
JOBS     ?= $(shell nproc)
# What the program is built from and runs on.
PACKAGES := cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
            libjpeg62-turbo-dev libexif-dev libpng-dev libgif-dev libexpat1-dev libssl-dev \
            nlohmann-json3-dev fonts-wine fonts-dejavu-core fonts-wqy-microhei \
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
# What the tests and benchmarks add.
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream xvfb xauth \
                 libatspi2.0-dev at-spi2-core dbus-daemon fonts-tlwg-loma-otf fonts-lohit-deva
FUZZ_PACKAGES := clang libclang-rt-14-dev
FORMAT_PACKAGES := clang-format
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# make run, install and dist build the program alone; make test and make
# bench build the tests and benchmarks beside it (CMake's BUILD_TESTING).
TESTING  := OFF
test bench: TESTING := ON

# Fuzzing: each target runs FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).
FUZZ_SECONDS ?= 20
FUZZERS  := fuzz_bank fuzz_level fuzz_versionlines fuzz_jpeg fuzz_exchange

# make install / make uninstall PREFIX=/some/where for another place.
PREFIX   ?= $(HOME)/.local

.PHONY: all deps fuzz-deps install-packages configure build run test bench sanitize fuzz format clean \
        install uninstall dist

all: build

deps:
	@$(MAKE) --no-print-directory install-packages \
	    WANTED="$(PACKAGES) $(if $(filter ON,$(TESTING)),$(TEST_PACKAGES))"

fuzz-deps:
	@$(MAKE) --no-print-directory install-packages WANTED="$(PACKAGES) $(FUZZ_PACKAGES)"

install-packages:
	@missing=$$(for p in $(WANTED); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$(TESTING)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/vantor

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The install rules are CMake's (packaging/CMakeLists.txt); uninstall follows
# the record that install leaves in PREFIX/lib/vantor.
install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	cmake -DPREFIX="$(PREFIX)" -P packaging/Uninstall.cmake

# build/vantor-1.0beta-linux-<machine>.tar.gz: the program tree, to unpack anywhere.
dist: build
	cmake --build $(BUILD) --target dist

bench: build
	@for b in $$(find $(BUILD)/bench -maxdepth 2 -type f -name 'bench_*' -perm -u+x | sort); do \
	    echo "== $$b"; $$b || exit 1; \
	done

# The whole test suite under AddressSanitizer and UBSan, in its own folder.
sanitize: TESTING := ON
sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DBUILD_TESTING=ON \
	    -DVANTOR_BENCHMARKS=OFF
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(JOBS)

# libFuzzer over every input parser; new inputs land in build-fuzz/corpus,
# the seeds in tests/fuzz/corpus stay as they are.
fuzz: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	    -DVANTOR_FUZZ=ON
	cmake --build build-fuzz --target $(FUZZERS) -j $(JOBS)
	@for f in $(FUZZERS); do \
	    mkdir -p build-fuzz/corpus/$$f build-fuzz/crashes/$$f; \
	    echo "== $$f for $(FUZZ_SECONDS) s"; \
	    build-fuzz/tests/fuzz/$$f build-fuzz/corpus/$$f tests/fuzz/corpus/$$f \
	        -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -print_final_stats=1 \
	        -artifact_prefix=build-fuzz/crashes/$$f/ || exit 1; \
	done

# The lines changed since SINCE (a commit, by default the last one) put in
# the code's style (.clang-format); files new to git need a git add first.
# Only changed lines, so that a change does not restyle what it did not touch.
SINCE ?= HEAD
format:
	@$(MAKE) --no-print-directory install-packages WANTED="$(FORMAT_PACKAGES)"
	git clang-format --force $(SINCE)

clean:
	rm -rf $(BUILD)
