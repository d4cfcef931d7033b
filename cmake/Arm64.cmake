# Cross-builds for 64-bit Arm Linux with Debian's aarch64 compiler, against Debian's arm64 libraries unpacked into
# build/arm64-root (./check --arm64 makes it). The tests and tools run there under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE here)
cmake_path(APPEND here .. build arm64-root OUTPUT_VARIABLE root)
cmake_path(NORMAL_PATH root)
if(NOT IS_DIRECTORY ${root}/usr/lib/aarch64-linux-gnu)
    message(FATAL_ERROR "${root} holds no arm64 libraries: ./check --arm64 unpacks them there.")
endif()
set(CMAKE_SYSROOT ${root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${root})
set(ENV{PKG_CONFIG_LIBDIR} ${root}/usr/lib/aarch64-linux-gnu/pkgconfig:${root}/usr/share/pkgconfig)

# Without a reserved range the emulator maps memory anywhere in the machine's address space, and Mesa's software
# renderer then compiles shaders whose code and data lie too far apart for Arm's 4 GiB relative addressing.
find_program(QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64} -R 0x100000000 -L ${root})
