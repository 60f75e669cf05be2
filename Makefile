# Quick start: `make run` builds and starts the editor (`make run FILE=path` opens a file);
# `make test` builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
JOBS ?= $(shell nproc)
FILE ?=
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

RELEASE_DIR := build/release
ASAN_DIR := build/asan
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz

.PHONY: all deps run build install uninstall package package-check test bench fuzz format clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DVESKO_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target zarorevad vesko_desktop_files

# `make install PREFIX=/opt/vare DESTDIR=/tmp/stage`; the manifest of what was written is
# $(RELEASE_DIR)/install_manifest.txt, which `make uninstall` reads.
install: build
	cmake --build $(RELEASE_DIR) --target install

uninstall:
	cmake --build $(RELEASE_DIR) --target uninstall

# A Debian package (build/release/zarorevad_*.deb) with dependencies computed from the libraries.
package: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DVESKO_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target zarorevad vesko_desktop_files
	cd $(RELEASE_DIR) && cpack -G DEB

# Installs the package into a scratch root and runs the installed program from there.
package-check: package
	bash scripts/check-package.sh $(RELEASE_DIR)

run: build
	./$(RELEASE_DIR)/zarorevad $(if $(FILE),"$(FILE)")

test: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" -DVESKO_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DVESKO_TESTS=OFF -DVESKO_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash bench/run.sh $(BENCH_DIR)

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="-O1 -g" -DVESKO_SANITIZE=ON -DVESKO_FUZZ=ON -DVESKO_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $$(cut -d'|' -f1 $(FUZZ_DIR)/fuzzers.txt)
	bash fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

format:
	find foundation settings platform app tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
