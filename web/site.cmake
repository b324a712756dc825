# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the site together (cmake -P, from web/CMakeLists.txt, which passes the
# places): the pages and their scripts, the program, the icons, the
# manifest, the service worker with the list of what it keeps, the licence,
# the source archive, and .br and .gz copies beside the files a first visit
# fetches, for servers that send them. The site is made beside the old one
# and then takes its place, so a server pointed at it never sees half of it.
cmake_minimum_required(VERSION 3.25)
include(${PAGE}/captions.cmake)

set(new ${SITE}.new)
file(REMOVE_RECURSE ${new})
file(MAKE_DIRECTORY ${new}/icons ${new}/licenses ${new}/source)

# --- Icons: the start screen's owl on a square, without its white backdrop ----------

file(READ ${PICTURE} svg)
string(REGEX REPLACE "[ \t]*<rect x=\"0\" y=\"0\" width=\"([0-9]+)\" height=\"([0-9]+)\" fill=\"#ffffff\"/>\n" "" svg "${svg}")
string(REGEX MATCH "viewBox=\"0 0 ([0-9]+) ([0-9]+)\"" box "${svg}")
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
if(width GREATER height)
    set(side ${width})
else()
    set(side ${height})
endif()
math(EXPR left "(${width} - ${side}) / 2")
math(EXPR top "(${height} - ${side}) / 2")
string(REGEX REPLACE "width=\"[0-9]+\" height=\"[0-9]+\" viewBox=\"[^\"]*\""
       "width=\"${side}\" height=\"${side}\" viewBox=\"${left} ${top} ${side} ${side}\"" svg "${svg}")
file(WRITE ${new}/icons/sorvenka.svg "${svg}")
set(icons icons/sorvenka.svg)
foreach(size 32 192 512)
    # In 256 colours, a third of the size: the browser fetches them with the page.
    execute_process(COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${new}/icons/full-${size}.png
                            ${new}/icons/sorvenka.svg COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${PNGQUANT} --quality=70-95 --speed=1 --strip --force
                            --output=${new}/icons/sorvenka-${size}.png ${new}/icons/full-${size}.png
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${new}/icons/full-${size}.png)
    list(APPEND icons icons/sorvenka-${size}.png)
endforeach()

# --- The program, the scripts and the pages -----------------------------------------

file(COPY_FILE ${PROGRAM} ${new}/sorvenka.wasm)
file(COPY_FILE ${CLASS_PROGRAM} ${new}/class.wasm)
foreach(name IN LISTS SCRIPTS)
    file(COPY_FILE ${PAGE}/${name} ${new}/${name})
endforeach()
set(SOURCE_ARCHIVE sorvenka-${VERSION}-source.zip)
set(pages "")
foreach(entry IN LISTS PAGES)
    string(REGEX REPLACE ":.*" "" template "${entry}")
    string(REGEX REPLACE ".*:" "" place "${entry}")
    read_page_captions(${PAGE}/${template} "${CAPTION_HEADERS}")
    configure_file(${PAGE}/${template} ${new}/${place} @ONLY)
    list(APPEND pages ${place})
endforeach()
configure_file(${PAGE}/manifest.webmanifest.in ${new}/manifest.webmanifest @ONLY)

# --- Licence and source ---------------------------------------------------------------

execute_process(
    COMMAND ${GIT} -C ${SOURCE_DIR} archive --format=zip --prefix=sorvenka-${VERSION}/
            -o ${new}/source/${SOURCE_ARCHIVE} HEAD
    COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${LICENSE} ${new}/licenses/GPL-3.0-or-later.txt)
set(licence_texts licenses/GPL-3.0-or-later.txt)

# --- The service worker: what it keeps, under a name that changes with them ---------

# The licence page and text too, so that the page's link leads somewhere with
# no network as well. The source archive, ten times the rest, is kept once
# it has been fetched (sw.js), not on every pupil's first visit.
set(kept ${pages} sorvenka.wasm class.wasm ${SCRIPTS} manifest.webmanifest ${icons} ${licence_texts})
set(hashes "")
set(KEPT_FILES "    './',\n")
foreach(name IN LISTS kept)
    file(SHA256 ${new}/${name} hash)
    string(APPEND hashes "${hash} ${name}\n")
    string(APPEND KEPT_FILES "    './${name}',\n")
    # A page in a folder of its own is asked for by its folder too, as links name it.
    if(name MATCHES "/index\\.html$")
        string(REGEX REPLACE "index\\.html$" "" folder "${name}")
        string(APPEND KEPT_FILES "    './${folder}',\n")
    endif()
endforeach()
string(SHA256 CACHE_ID "${hashes}")
string(SUBSTRING "${CACHE_ID}" 0 16 CACHE_ID)
configure_file(${PAGE}/sw.js.in ${new}/sw.js @ONLY)

# --- Precompressed copies, made again only when their file changed ----------------

file(MAKE_DIRECTORY ${COMPRESSED})
set(compressed ${pages} sorvenka.wasm class.wasm ${SCRIPTS} sw.js manifest.webmanifest icons/sorvenka.svg ${licence_texts})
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
