# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same source makes the same program wherever it is built: the folders
# of the source and of the build tree reach neither the debug information
# nor the file names of the macros, so not the build id either, which is a
# hash over both. The compiler tries the last of these maps first, so the
# build tree's, often inside the source, wins for its own files.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
# moc's files include their headers as app/menuscreen.h, through the include
# root, rather than by a path from the build tree to the source.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
