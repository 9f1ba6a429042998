# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
target_sources(lumaro_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/cataloguefov.cpp ${CMAKE_CURRENT_LIST_DIR}/customsensor.cpp)
