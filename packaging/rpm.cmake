# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The rpm package, made by cpack -G RPM from the same install rules, names and
# texts as the Debian one. It is meant for ALT and for the Fedora family
# (RED OS among them), whose package names differ.

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE ${SORVENKA_LICENSE})
# ALT sorts packages by group; the others ignore the tag.
set(CPACK_RPM_PACKAGE_GROUP Education)
# The menu entry and the metadata name /usr's places, so it installs there.
# (Of the package generators, the rpm one reads this.)
set(CPACK_PACKAGE_RELOCATABLE OFF)
# xz payloads are read by every rpm still in use, ALT's among them.
set(CPACK_RPM_COMPRESSION_TYPE xz)

# rpm finds the libraries the binary links by itself. The fonts are loaded by
# name at run time: liberation-fonts is the one name both families know, as
# a package on Fedora and RED OS and as what ALT's fonts-ttf-liberation
# provides, so no rich dependency (which ALT's rpm lacks) is needed.
set(CPACK_RPM_PACKAGE_AUTOREQ yes)
set(CPACK_RPM_PACKAGE_REQUIRES liberation-fonts)

# The folders the files go into belong to the system (filesystem, whose
# are the manual pages' folders too, and hicolor-icon-theme); the package
# owns only its own.
set(share /usr/${CMAKE_INSTALL_DATADIR})
set(man /usr/${CMAKE_INSTALL_MANDIR})
set(dirs ${share}/applications ${share}/metainfo ${share}/icons ${share}/icons/hicolor
         ${man} ${man}/man1 ${man}/ru ${man}/ru/man1)
foreach(size IN LISTS SORVENKA_ICON_SIZES ITEMS scalable)
    set(folder ${share}/icons/hicolor/${size})
    if(size MATCHES "^[0-9]+$")
        set(folder ${folder}x${size})
    endif()
    list(APPEND dirs ${folder} ${folder}/apps)
endforeach()
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION ${dirs})
set(CPACK_RPM_USER_FILELIST "%license /usr/${CMAKE_INSTALL_DOCDIR}/copyright"
    "%doc /usr/${CMAKE_INSTALL_DOCDIR}/changelog.gz")
# The same versions as the .deb's changelog, in rpm's own form.
set(CPACK_RPM_CHANGELOG_FILE ${SORVENKA_RPM_CHANGELOG})

# CPack has no variable for weak dependencies other than Suggests, so the
# Recommends lines go into the preamble of the package recipe that rpmbuild
# reads. An unmet recommendation is no error, so each family's Qt Wayland
# plugin is named on its own:
# qt6-qtwayland on Fedora and RED OS, qt6-wayland on ALT. Build-id links
# under /usr/lib/.build-id would be files the Debian package does not have.
# The build time is the package's (packaging/packagetime.cmake), no file is
# dated later, and the host's name, which differs from one machine to the
# next, is none.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible
Recommends: qt6-qtwayland
Recommends: qt6-wayland")
