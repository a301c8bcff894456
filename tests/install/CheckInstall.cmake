# SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks the tree a Linux desktop expects: the
# program, its data folder, the menu entry, the icons, the metainfo and the man page.
# Run by CTest: cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVERSION=... -DBINDIR=...
#                     -DDATADIR=... -DMANDIR=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(desktop_file "${DATADIR}/applications/${APP_ID}.desktop")
set(metainfo "${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
set(expected
    "${BINDIR}/ornaquil"
    "${DATADIR}/ornaquil/header.txt" "${DATADIR}/ornaquil/sig.txt"
    "${DATADIR}/ornaquil/htmltags.txt" "${DATADIR}/ornaquil/ornaquil.htm"
    "${DATADIR}/ornaquil/ornaquil_de.htm" "${DATADIR}/ornaquil/ornaquil_nl.htm"
    "${desktop_file}" "${metainfo}" "${MANDIR}/man1/ornaquil.1"
    "${MANDIR}/de/man1/ornaquil.1" "${MANDIR}/nl/man1/ornaquil.1"
    "${DATADIR}/doc/ornaquil/copyright"
    "${DATADIR}/icons/hicolor/scalable/apps/ornaquil.svg")
# Metafiles are drawn by a helper program that has to lie beside the program.
if(WMF)
    list(APPEND expected "${BINDIR}/ornaquil-wmf")
endif()
foreach(f IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${f}")
        message(SEND_ERROR "not installed: ${f}")
    endif()
endforeach()

# Each PNG icon holds the size of its folder (width and height from the PNG header).
foreach(size 16 32 48 64 128 256)
    set(icon "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/ornaquil.png")
    if(NOT EXISTS "${icon}")
        message(SEND_ERROR "not installed: ${icon}")
        continue()
    endif()
    file(READ "${icon}" header OFFSET 16 LIMIT 8 HEX)
    math(EXPR expected_hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${expected_hex}" 2 -1 digits)
    string(LENGTH "${digits}" n)
    math(EXPR pad "8 - ${n}")
    string(REPEAT "0" ${pad} zeros)
    if(NOT header STREQUAL "${zeros}${digits}${zeros}${digits}")
        message(SEND_ERROR "${icon} is not ${size}x${size} (header ${header})")
    endif()
endforeach()

# The menu entry and the metainfo pass the desktop's own validators.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/${desktop_file}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "error|warning")
    message(SEND_ERROR "desktop-file-validate:\n${out}")
endif()
find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${PREFIX}/${metainfo}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(SEND_ERROR "appstreamcli validate:\n${out}")
endif()

# The installed program answers from its installed place.
execute_process(COMMAND "${PREFIX}/${BINDIR}/ornaquil" --version
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Ornaquil ${VERSION}\n.*License GPL-3.0-or-later")
    message(SEND_ERROR "installed ornaquil --version gave ${rc}: ${out}${err}")
endif()

# The installed metafile helper starts (its libraries are found) and refuses an empty input.
if(WMF)
    execute_process(COMMAND "${PREFIX}/${BINDIR}/ornaquil-wmf" --cpu 2 --memory 536870912
        INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 1)
        message(SEND_ERROR "installed ornaquil-wmf gave ${rc} for an empty input: ${err}")
    endif()
endif()
