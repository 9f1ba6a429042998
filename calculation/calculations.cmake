target_sources(lumaro_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/cataloguefov.cpp ${CMAKE_CURRENT_LIST_DIR}/customsensor.cpp)
