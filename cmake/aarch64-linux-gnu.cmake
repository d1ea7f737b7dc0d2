# Cross build for 64-bit ARM (Debian arm64) from another Debian machine:
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
# with Debian's cross compiler (g++-aarch64-linux-gnu) and the arm64 libraries through multiarch
# (dpkg --add-architecture arm64; libncurses-dev:arm64, libgtest-dev:arm64), which the compiler
# and CMake find in /usr/lib/aarch64-linux-gnu. The tests run under qemu-user: ctest starts the
# test programs through the emulator below, the test scripts through build-arm64/emulated/.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The cross C library's own root holds the dynamic loader that qemu needs.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
# pkg-config, where installed, reads the arm64 package files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Programs (cmake, gzip) come from this machine, libraries and headers only for arm64.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
