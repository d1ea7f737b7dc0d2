# Cross build for 64-bit ARM (Debian arm64) from another Debian machine:
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
# with Debian's cross compiler (g++-aarch64-linux-gnu) and the arm64 libraries through multiarch
# (dpkg --add-architecture arm64; libncurses-dev:arm64, libgtest-dev:arm64, libstdc++6:arm64),
# which the compiler and CMake find in /usr/lib/aarch64-linux-gnu. The tests run under qemu-user: ctest starts the
# test programs through the emulator below, the test scripts through build-arm64/emulated/.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The programs run on the arm64 run-time libraries of multiarch (libc6, libstdc++6, libncursesw6
# :arm64 in /lib/aarch64-linux-gnu, the loader /lib/ld-linux-aarch64.so.1), as on an arm64
# machine. Not on the cross compiler's root /usr/aarch64-linux-gnu: its loader is of another
# glibc release than the multiarch libc.so.6 it would load, and with that mix a forked child
# hangs (death tests, the print spooler).
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
# pkg-config, where installed, reads the arm64 package files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Programs (cmake, gzip) come from this machine, libraries and headers only for arm64.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
