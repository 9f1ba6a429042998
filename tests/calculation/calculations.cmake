# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
lumaro_add_test(calculation_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cataloguefov_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/movingtarget_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/customsensor_test.cpp
  LIBRARIES lumaro_core)
