# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The texts that the packages and the AppStream metadata share, one place for
# each: the summary is the project's description, the long description is
# description.txt and the licence is named here. The metadata is made from
# its template with them, so its English description is description.txt.
set(SORVENKA_SUMMARY "${PROJECT_DESCRIPTION}")
set(SORVENKA_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
set(SORVENKA_LICENSE GPL-3.0-or-later)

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

set(SORVENKA_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${SORVENKA_APP_ID}.metainfo.xml)
configure_file(${SORVENKA_APP_ID}.metainfo.xml.in ${SORVENKA_METAINFO} @ONLY)
