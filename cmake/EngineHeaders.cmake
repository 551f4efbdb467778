# Compiles two one-line sources with an engine's include folders (INCLUDES,
# joined by "|"): QtCore's headers must be found, QtWidgets' must not.
string(REPLACE "|" ";" dirs "${INCLUDES}")
list(TRANSFORM dirs PREPEND "-I")

function(probe header result)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/engine_probe.cpp "#include <${header}>\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -fsyntax-only ${dirs} engine_probe.cpp
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  set(${result} ${rc} PARENT_SCOPE)
  set(probe_error "${err}" PARENT_SCOPE)
endfunction()

probe(QtCore/QObject core_rc)
if(NOT core_rc EQUAL 0)
  message(FATAL_ERROR "QtCore headers not found:\n${probe_error}")
endif()
probe(QtWidgets/QWidget widgets_rc)
if(widgets_rc EQUAL 0)
  message(FATAL_ERROR "An engine source can include <QtWidgets/QWidget>")
endif()
if(NOT probe_error MATCHES "QtWidgets/QWidget: No such file")
  message(FATAL_ERROR "Unexpected failure:\n${probe_error}")
endif()
