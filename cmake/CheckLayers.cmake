# SPDX-FileCopyrightText: 2026 The Ornaquil developers <ornaquil@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes a header of a folder above its own. Run as a test:
#   cmake -DSRC=<src folder> -P CheckLayers.cmake
# Each folder may include its own headers and those of the folders listed for it.
set(allowed_platform platform)
set(allowed_controls platform controls layout forms)
set(allowed_layout ${allowed_controls})
set(allowed_forms ${allowed_controls})
set(allowed_generators ${allowed_controls} generators)
set(allowed_media ${allowed_controls} media)
set(allowed_message ${allowed_controls} message)
set(allowed_editor ${allowed_controls} generators editor)
set(allowed_preview ${allowed_controls} message media preview)
set(allowed_app ${allowed_controls} generators media message editor preview app)
# The metafile helper program stands on the platform layer alone.
set(allowed_wmfhelper platform)

set(failures "")
foreach(folder platform controls layout forms generators media message editor preview app
        wmfhelper)
    file(GLOB sources ${SRC}/${folder}/*.cpp ${SRC}/${folder}/*.h)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^#include \"[a-z]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" target "${line}")
            if(NOT target IN_LIST allowed_${folder})
                list(APPEND failures "${source}: ${line}")
            endif()
        endforeach()
        # The platform layer stands in for the operating system and knows no widgets.
        if(folder STREQUAL "platform")
            file(STRINGS ${source} widgets REGEX "^#include <Q(Widget|Application|MessageBox|Dialog)")
            foreach(line IN LISTS widgets)
                list(APPEND failures "${source}: ${line}")
            endforeach()
        endif()
    endforeach()
endforeach()
if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "Includes that point up:\n${text}")
endif()
