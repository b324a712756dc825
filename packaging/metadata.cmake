# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The texts that the packages and the AppStream metadata share, one place for
# each: the summary is the project's description, the long description is
# description.txt, and the licence and the developer are named here. The
# metadata is made from its template with them, so its English description
# is description.txt.
set(SORVENKA_SUMMARY "${PROJECT_DESCRIPTION}")
set(SORVENKA_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
set(SORVENKA_LICENSE GPL-3.0-or-later)
set(SORVENKA_DEVELOPER "The Sorvenka developers")

# Each paragraph of the text becomes a <p>, its lines indented as the
# template's Russian ones are.
file(READ ${SORVENKA_DESCRIPTION_FILE} text)
string(STRIP "${text}" text)
string(REPLACE "&" "&amp;" text "${text}")
string(REPLACE "<" "&lt;" text "${text}")
string(REPLACE ">" "&gt;" text "${text}")
string(REGEX REPLACE "\n\n+" "\r" text "${text}")
string(REPLACE "\n" "\n      " text "${text}")
string(REPLACE "\r" "\n    </p>\n    <p>\n      " text "${text}")
set(SORVENKA_DESCRIPTION_XML "    <p>\n      ${text}\n    </p>")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SORVENKA_DESCRIPTION_FILE})

# AppStream 1.0 (Debian 13) names the developer in <developer id="…"> with
# its <name>s and calls the older <developer_name> deprecated; AppStream 0.16
# (Debian 12) knows only <developer_name>. The metadata takes the form the
# AppStream of the build machine reads (the newer one when there is none);
# 1.0 still reads the older form, so a package made on Debian 12 names its
# developer on Debian 13 too.
set(developer "${SORVENKA_DEVELOPER}")
set(developer_ru "Разработчики Сорвенки")
find_program(SORVENKA_APPSTREAMCLI appstreamcli)
set(appstream_version 1.0)
if(SORVENKA_APPSTREAMCLI)
    execute_process(COMMAND ${SORVENKA_APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_says ERROR_QUIET)
    if(appstream_says MATCHES "([0-9]+\\.[0-9]+[0-9.]*)")
        set(appstream_version ${CMAKE_MATCH_1})
    endif()
endif()
if(appstream_version VERSION_LESS 1.0)
    set(SORVENKA_DEVELOPER_XML "  <developer_name>${developer}</developer_name>
  <developer_name xml:lang=\"ru\">${developer_ru}</developer_name>")
else()
    # The id is the reverse-DNS prefix the program's own id has.
    string(REGEX REPLACE "\\.[^.]*$" "" developer_id ${SORVENKA_APP_ID})
    set(SORVENKA_DEVELOPER_XML "  <developer id=\"${developer_id}\">
    <name>${developer}</name>
    <name xml:lang=\"ru\">${developer_ru}</name>
  </developer>")
endif()

set(SORVENKA_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${SORVENKA_APP_ID}.metainfo.xml)
configure_file(${SORVENKA_APP_ID}.metainfo.xml.in ${SORVENKA_METAINFO} @ONLY)
