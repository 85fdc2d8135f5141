# aarch64-linux-gnu.cmake -- cross-building for 64-bit ARM Linux with Debian's cross compiler.
# The arm64 libraries come from Debian's multiarch packages (dpkg --add-architecture arm64), so
# they live beside the host's in /usr/lib/aarch64-linux-gnu; the tests run under qemu user
# emulation (scripts/test-arm64 installs all of it).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Host programs (python for the documentation test, code generators) come from the host; headers,
# libraries and CMake packages only from the arm64 side.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The arm64 loader, libc and libstdc++ are Debian's multiarch ones (/lib/ld-linux-aarch64.so.1,
# /lib/aarch64-linux-gnu), where qemu finds them without a prefix. Not `-L /usr/aarch64-linux-gnu`:
# with a prefix, qemu 7.2 leaves every forked child of a dynamically linked program spinning,
# and the store's and the app's tests fork.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

# pkg-config must answer with the arm64 .pc files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
