lumaro_add_test(dialog_template_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialogs_test.cpp LIBRARIES lumaro_dialogs)
