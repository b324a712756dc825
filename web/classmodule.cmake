# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The class page's WebAssembly module, class.wasm: the reader of core/ that
# the class page's script (class.js) drives, built as the drill's module is
# (its flags are taken from it) but apart, so that a pupil's download does
# not carry the teacher's reader. Included from web/CMakeLists.txt.

add_executable(sorvenka-class pageimports.h classentry.cpp)
target_link_libraries(sorvenka-class PRIVATE sorvenka_core)
set_target_properties(sorvenka-class PROPERTIES OUTPUT_NAME class SUFFIX .wasm)
get_target_property(module_compile_options sorvenka-page COMPILE_OPTIONS)
get_target_property(module_link_options sorvenka-page LINK_OPTIONS)
target_compile_options(sorvenka-class PRIVATE ${module_compile_options})
target_link_options(sorvenka-class PRIVATE ${module_link_options})
