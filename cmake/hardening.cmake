# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program is built with the hardening that Debian builds its own packages
# with, as dpkg-buildflags gives it on the build machine: all of its hardening
# features (stack protector, _FORTIFY_SOURCE, format checks, relro and
# immediate binding, and what newer releases add, such as stack clash and
# control-flow protection). Only those: optimisation and debug information
# stay the build type's. A packager's own DEB_BUILD_MAINT_OPTIONS are heard
# after ours, so "hardening=-bindnow" there still takes a feature away.
#
# Not in the sanitizer build, whose instrumentation conflicts with them, nor
# in a cross build (mingw, emscripten), for which dpkg-buildflags speaks of
# the wrong compiler; nor in a Debug build, which has no optimisation for
# _FORTIFY_SOURCE to work with.

option(SORVENKA_HARDENING "Build with the hardening flags of dpkg-buildflags, where it is installed" ON)
# Whether it is, for the packaging tests.
set(SORVENKA_HARDENED OFF)
if(NOT SORVENKA_HARDENING OR SORVENKA_SANITIZE OR CMAKE_CROSSCOMPILING)
    return()
endif()
find_program(SORVENKA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT SORVENKA_DPKG_BUILDFLAGS)
    return()
endif()

# The flags dpkg-buildflags gives for KIND (CPPFLAGS, CXXFLAGS, LDFLAGS) with
# the maintainer options OPTIONS, as a list.
function(sorvenka_dpkg_buildflags kind options out)
    string(STRIP "${options}" options)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${options}"
                ${SORVENKA_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed; -DSORVENKA_HARDENING=OFF builds without it")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# What the hardening features add: the flags with all of them on that are
# not there with all of them off. What the compiler does by default (PIE on
# Debian) dpkg-buildflags leaves to it.
set(SORVENKA_HARDENING_FLAGS "")
# dpkg-buildflags reads one "hardening=" of the options, so a packager's own
# joins ours: "hardening=-bindnow" there makes it "hardening=+all,-bindnow".
set(packager_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
set(asked_hardening "")
if(packager_options MATCHES "(^| )hardening=([^ ]*)")
    set(asked_hardening ",${CMAKE_MATCH_2}")
    string(REGEX REPLACE "(^| )hardening=[^ ]*" "" packager_options "${packager_options}")
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    sorvenka_dpkg_buildflags(${kind} "${packager_options} hardening=+all${asked_hardening}" hardened)
    sorvenka_dpkg_buildflags(${kind} "${packager_options} hardening=-all" plain)
    if(plain)
        list(REMOVE_ITEM hardened ${plain})
    endif()
    set(not_debug "$<NOT:$<CONFIG:Debug>>")
    if(kind STREQUAL LDFLAGS)
        add_link_options("$<${not_debug}:${hardened}>")
    else()
        add_compile_options("$<${not_debug}:${hardened}>")
    endif()
    list(APPEND SORVENKA_HARDENING_FLAGS ${hardened})
endforeach()
list(JOIN SORVENKA_HARDENING_FLAGS " " shown)
message(STATUS "Hardening from dpkg-buildflags: ${shown}")
set(SORVENKA_HARDENED ON)
