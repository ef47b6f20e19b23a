# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every include and every link points down the layers:
#   app/ -> form/ -> ui/ and game/
#   app/ -> desktop/
# ui/, desktop/ and game/ know nothing of each other or of the layers above
# them, and game/ is plain C++ without Qt. Inside a folder, too, includes point one
# way: no two files' modules (Label.h and Label.cpp are one module) include
# each other, directly or round a loop. In form/ the parts of the window may
# know TForm1, which owns them. Run as:
#   cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
#
# Each rule: a folder, then what its sources must not include or link.
cmake_minimum_required(VERSION 3.22)

set(rules
    "game|app/ form/ ui/ desktop/ <Q"
    "ui|app/ form/ game/ desktop/"
    "desktop|app/ form/ ui/ game/"
    "form|app/")
set(libraries app form ui desktop game)

set(faults "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(GET parts 1 forbidden)
    string(REPLACE " " ";" forbidden "${forbidden}")

    file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            foreach(target IN LISTS forbidden)
                if(target STREQUAL "<Q")
                    set(pattern "#[ \t]*include[ \t]*<Q")
                else()
                    set(pattern "#[ \t]*include[ \t]*[\"<]${target}")
                endif()
                if(line MATCHES "${pattern}")
                    file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
                    list(APPEND faults "${where}: ${line}")
                endif()
            endforeach()
        endforeach()
    endforeach()

    # The folder's library links nothing from a layer above or beside it.
    file(READ "${SOURCE_DIR}/${folder}/CMakeLists.txt" build)
    foreach(target IN LISTS forbidden)
        string(REGEX REPLACE "/$" "" layer "${target}")
        if(layer IN_LIST libraries AND build MATCHES "target_link_libraries[^)]*ternolax_${layer}[ \t\n)]")
            list(APPEND faults "${folder}/CMakeLists.txt links ternolax_${layer}")
        endif()
    endforeach()
endforeach()

# Includes inside each folder: module -> the modules of the same folder it
# includes, followed round until nothing new is reached.
set(owners "form|TForm1")
foreach(folder app form ui desktop game)
    set(exempt "")
    foreach(owner IN LISTS owners)
        if(owner MATCHES "^${folder}\\|(.*)$")
            set(exempt "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    set(modules "")
    foreach(source IN LISTS sources)
        get_filename_component(module "${source}" NAME_WE)
        list(APPEND modules ${module})
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"${folder}/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE ".*\"${folder}/([^\".]*)[^\"]*\".*" "\\1" included "${line}")
            if(NOT included STREQUAL module AND NOT included STREQUAL exempt)
                list(APPEND edges_${folder}_${module} ${included})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES modules)
    foreach(module IN LISTS modules)
        set(reach "${edges_${folder}_${module}}")
        set(seen "")
        while(reach)
            list(POP_FRONT reach next)
            if(next IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${next})
            list(APPEND reach ${edges_${folder}_${next}})
        endwhile()
        if(module IN_LIST seen)
            list(APPEND faults "${folder}/${module} includes what includes it back")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "Layers point the wrong way:\n  ${report}")
endif()
message(STATUS "Every include and link points down: app -> form -> ui, game; app -> desktop")
