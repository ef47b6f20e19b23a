# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fails when a test of the build carries no labels, so that `ctest -L` and
# `ctest -LE` always know what a test is. Run as:
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build> -P CheckLabels.cmake
cmake_minimum_required(VERSION 3.22)

execute_process(COMMAND ${CTEST} --show-only=json-v1
                WORKING_DIRECTORY ${BUILD_DIR}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests")
endif()

set(unlabelled "")
string(JSON count LENGTH "${listing}" tests)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${listing}" tests ${i} name)
    set(labelled FALSE)
    string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${i} properties)
    if(NOT none)
        string(JSON entries LENGTH "${properties}")
        if(entries GREATER 0)
            math(EXPR lastEntry "${entries} - 1")
            foreach(j RANGE ${lastEntry})
                string(JSON property GET "${properties}" ${j} name)
                if(property STREQUAL "LABELS")
                    set(labelled TRUE)
                endif()
            endforeach()
        endif()
    endif()
    if(NOT labelled)
        list(APPEND unlabelled ${name})
    endif()
endforeach()

if(unlabelled)
    list(JOIN unlabelled ", " names)
    message(FATAL_ERROR "Tests without labels: ${names}")
endif()
message(STATUS "All ${count} tests carry labels")
