# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE): the
# package's time is SOURCE_DATE_EPOCH where the caller sets it, else the
# time of the commit the source is at, as it is now rather than when the
# tree was configured. cpack dates the .deb's members with it, and rpmbuild,
# which inherits it, the rpm's build time (packaging/rpm.cmake).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_SORVENKA_GIT)
    execute_process(COMMAND ${CPACK_SORVENKA_GIT} log -1 --format=%ct
                    WORKING_DIRECTORY ${CPACK_SORVENKA_SOURCE_DIR}
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    endif()
endif()
