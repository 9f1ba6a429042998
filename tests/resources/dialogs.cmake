# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
lumaro_add_test(dialog_template_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialogs_test.cpp LIBRARIES lumaro_dialogs)
