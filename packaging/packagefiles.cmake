# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the files it has put together for a package, before it packs
# them (CPACK_PRE_BUILD_SCRIPTS): every file and folder gets the package's
# time (packaging/packagetime.cmake), as the install rules copy the times of
# the source's files and of the build's, which differ from one checkout and
# one build to the next.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
