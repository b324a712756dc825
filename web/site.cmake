# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the site together (cmake -P, from web/CMakeLists.txt, which passes the
# places): the page and the program, the icons, the manifest, the service
# worker with the list of what it keeps, the licences, the source archive,
# and .br and .gz copies beside the big files for servers that send them.
# The site is made beside the old one and then takes its place, so a server
# pointed at it never sees half of it.
cmake_minimum_required(VERSION 3.25)

set(new ${SITE}.new)
file(REMOVE_RECURSE ${new})
file(MAKE_DIRECTORY ${new}/icons ${new}/licenses/Qt ${new}/source)

# --- What the page runs ---------------------------------------------------------

# The scripts and the program, which the service worker keeps and the server
# sends packed.
set(scripts page.js reader.js qtloader.js sorvenka.js sorvenka.wasm)
file(COPY ${PAGE}/page.js ${PAGE}/reader.js ${PROGRAM}/qtloader.js ${PROGRAM}/sorvenka.js ${PROGRAM}/sorvenka.wasm
     DESTINATION ${new})
file(COPY_FILE ${ICONS}/scalable/apps/sorvenka.svg ${new}/icons/sorvenka.svg)
foreach(size 32 192 512)
    file(COPY_FILE ${ICONS}/${size}x${size}/apps/sorvenka.png ${new}/icons/sorvenka-${size}.png)
endforeach()
# The loading bar counts the program's bytes as they arrive, unpacked.
file(SIZE ${new}/sorvenka.wasm WASM_BYTES)
configure_file(${PAGE}/index.html.in ${new}/index.html @ONLY)
configure_file(${PAGE}/manifest.webmanifest.in ${new}/manifest.webmanifest @ONLY)

# --- Licences and source ----------------------------------------------------------

set(SOURCE_ARCHIVE sorvenka-${VERSION}-source.zip)
execute_process(
    COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=zip --prefix=sorvenka-${VERSION}/
            -o ${new}/source/${SOURCE_ARCHIVE} HEAD
    COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${LICENSE} ${new}/licenses/GPL-3.0-or-later.txt)
file(COPY_FILE ${FONT_LICENSE} ${new}/licenses/LiberationSans.txt)
set(licence_texts licenses/GPL-3.0-or-later.txt licenses/LiberationSans.txt)
file(GLOB qt_license_files LIST_DIRECTORIES false RELATIVE ${QT_LICENSES} ${QT_LICENSES}/*)
list(SORT qt_license_files)
set(QT_LICENSE_LINKS "")
foreach(name IN LISTS qt_license_files)
    file(COPY_FILE ${QT_LICENSES}/${name} ${new}/licenses/Qt/${name})
    list(APPEND qt_licence_texts licenses/Qt/${name})
    string(APPEND QT_LICENSE_LINKS "  <li><a href=\"Qt/${name}\">${name}</a></li>\n")
endforeach()
file(READ ${QT_LICENSES}/SOURCE.txt QT_SOURCE)
string(STRIP "${QT_SOURCE}" QT_SOURCE)
string(REPLACE "&" "&amp;" QT_SOURCE "${QT_SOURCE}")
string(REPLACE "<" "&lt;" QT_SOURCE "${QT_SOURCE}")
configure_file(${PAGE}/licenses.html.in ${new}/licenses/index.html @ONLY)

# --- The service worker: what it keeps, under a name that changes with them ---------

set(kept index.html ${scripts} manifest.webmanifest
    icons/sorvenka.svg icons/sorvenka-32.png icons/sorvenka-192.png icons/sorvenka-512.png)
# The licences and the source too, so that the page's one link leads
# somewhere with no network as well.
list(APPEND kept licenses/index.html ${licence_texts} source/${SOURCE_ARCHIVE} ${qt_licence_texts})
set(hashes "")
set(KEPT_FILES "    './',\n")
foreach(name IN LISTS kept)
    file(SHA256 ${new}/${name} hash)
    string(APPEND hashes "${hash} ${name}\n")
    # The licence page is asked for by its folder, as the link names it.
    string(REGEX REPLACE "/index\\.html$" "/" url "${name}")
    string(APPEND KEPT_FILES "    './${url}',\n")
endforeach()
string(SHA256 CACHE_ID "${hashes}")
string(SUBSTRING "${CACHE_ID}" 0 16 CACHE_ID)
configure_file(${PAGE}/sw.js.in ${new}/sw.js @ONLY)

# --- Precompressed copies, made again only when their file changed ----------------

file(MAKE_DIRECTORY ${COMPRESSED})
# The licence texts too: the service worker fetches them all on a first visit.
set(compressed ${scripts} ${licence_texts} ${qt_licence_texts})
foreach(name IN LISTS compressed)
    file(SHA256 ${new}/${name} hash)
    if(NOT EXISTS ${COMPRESSED}/${hash}.br)
        execute_process(COMMAND ${BROTLI} --quality=11 --force --output=${COMPRESSED}/${hash}.br.new ${new}/${name}
                        COMMAND_ERROR_IS_FATAL ANY)
        file(RENAME ${COMPRESSED}/${hash}.br.new ${COMPRESSED}/${hash}.br)
    endif()
    if(NOT EXISTS ${COMPRESSED}/${hash}.gz)
        execute_process(COMMAND ${GZIP} -9 --no-name --stdout ${new}/${name}
                        OUTPUT_FILE ${COMPRESSED}/${hash}.gz.new COMMAND_ERROR_IS_FATAL ANY)
        file(RENAME ${COMPRESSED}/${hash}.gz.new ${COMPRESSED}/${hash}.gz)
    endif()
    file(COPY_FILE ${COMPRESSED}/${hash}.br ${new}/${name}.br)
    file(COPY_FILE ${COMPRESSED}/${hash}.gz ${new}/${name}.gz)
endforeach()

file(REMOVE_RECURSE ${SITE})
file(RENAME ${new} ${SITE})
