# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The owl is drawn from its SVG at build time by small Qt SVG tools, so the
# program itself needs no SVG renderer. A cross build cannot run what it
# builds: it runs the tools of a native build of this tree instead, from
# SORVENKA_HOST_TOOLS.

if(CMAKE_CROSSCOMPILING)
    set(SORVENKA_HOST_TOOLS "" CACHE PATH "The build-tools/ directory of a native build of this tree")
    if(NOT EXISTS "${SORVENKA_HOST_TOOLS}")
        message(FATAL_ERROR "A cross build needs SORVENKA_HOST_TOOLS, the build-tools/ directory of a native build")
    endif()
endif()

# sorvenka_add_build_tool(NAME SOURCE...): the tool NAME, to be run in the
# build as $<TARGET_FILE:NAME>.
function(sorvenka_add_build_tool name)
    if(CMAKE_CROSSCOMPILING)
        add_executable(${name} IMPORTED GLOBAL)
        set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${SORVENKA_HOST_TOOLS}/${name})
        return()
    endif()
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE Qt6::Gui Qt6::Svg)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/build-tools)
    # A tool only runs during the build and is never shipped; under the
    # sanitizers a leak report from Qt's platform plugin would fail the build.
    foreach(property COMPILE_OPTIONS LINK_OPTIONS)
        get_target_property(options ${name} ${property})
        if(options)
            list(FILTER options EXCLUDE REGEX "sanitize|omit-frame-pointer")
            set_property(TARGET ${name} PROPERTY ${property} "${options}")
        endif()
    endforeach()
endfunction()
