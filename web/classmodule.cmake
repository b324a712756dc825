# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The class page's WebAssembly module, class.wasm: the reader of core/ that
# the class page's script (class.js) drives. It is a module apart, so that a
# pupil's download does not carry the teacher's reader, and it is made for
# speed rather than size: a term's chat of 10 MB is read in a quarter of
# the time the drill's size-made code would take. So the content and the
# run rules are compiled once more for it. Included from web/CMakeLists.txt,
# after the drill's module, whose link options it takes.

set(class_sources "")
foreach(library sorvenka_content sorvenka_core)
    get_target_property(folder ${library} SOURCE_DIR)
    get_target_property(names ${library} SOURCES)
    list(TRANSFORM names PREPEND ${folder}/)
    list(APPEND class_sources ${names})
endforeach()

# The build type's -Os would win over the -O2 below in emscripten's reading;
# the drill's module names its own level.
string(REPLACE "-Os" "" CMAKE_CXX_FLAGS_MINSIZEREL "${CMAKE_CXX_FLAGS_MINSIZEREL}")
add_executable(sorvenka-class pageimports.h pageio.h pageio.cpp classentry.cpp ${class_sources})
set_target_properties(sorvenka-class PROPERTIES OUTPUT_NAME class SUFFIX .wasm)
set(speed_flags -O2 -flto -fno-exceptions -fno-rtti)
target_compile_options(sorvenka-class PRIVATE ${speed_flags})
get_target_property(module_link_options sorvenka-page LINK_OPTIONS)
# The later level is the one the link's optimisation takes.
target_link_options(sorvenka-class PRIVATE ${module_link_options} ${speed_flags})
