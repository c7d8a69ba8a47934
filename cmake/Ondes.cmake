# One static library per source folder: every .cpp of the folder (and of its
# sub-folders when RECURSE is given) goes in.
function(ondes_library name folder)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  endif()
  if(NOT sources)
    # A layer whose first class has not landed yet still links.
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${sources}" "namespace {}\n")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  ondes_library_header(${name} "${ARG_LIBS}")
endfunction()

# The standard and Qt headers most of a layer's files read, compiled once per
# library: parsing them was about half of a source file's compile time. The
# model's libraries get no Widgets header, as the layers require.
function(ondes_library_header name libs)
  set(headers <QByteArray> <QImage> <QList> <QString> <QStringList> <algorithm> <boost/container/devector.hpp>
    <cstdint> <functional> <memory> <optional> <tsl/robin_map.h> <tsl/robin_set.h> <vector>)
  if("Qt6::Widgets" IN_LIST libs)
    list(APPEND headers <QDialog> <QLabel> <QMenu> <QPainter> <QPushButton> <QWidget>)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Test and benchmark code is compiled without the sanitizers: they would only
# check the tests themselves, and they double the compile time of every test
# file. The program's libraries they link stay instrumented.
function(ondes_uninstrumented name)
  if(ONDES_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=all)
  endif()
endfunction()

# GoogleTest and the Qt headers every test file reads, compiled once and
# shared by the test executables, which all have the same flags: parsing them
# was about a third of a test file's compile time. The target holds only the
# precompiled header.
function(ondes_test_header)
  if(TARGET ondes_test_pch)
    return()
  endif()
  file(WRITE "${CMAKE_BINARY_DIR}/ondes_test_pch.cpp" "namespace {}\n")
  add_library(ondes_test_pch STATIC "${CMAKE_BINARY_DIR}/ondes_test_pch.cpp")
  target_link_libraries(ondes_test_pch PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
  ondes_uninstrumented(ondes_test_pch)
  target_precompile_headers(ondes_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> <QApplication> <QByteArray>
    <QImage> <QString> <QStringList> <QWidget> <functional> <memory> <vector>)
endfunction()

# One test executable per test folder, registered as one CTest test: starting
# an application object per test case would cost more than the tests.
# With RECURSE the tests of its sub-folders join it; all find its helper headers.
function(ondes_test name folder)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  set(glob GLOB)
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ondes_testsupport GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  add_dependencies(${name} ondes_data)
  ondes_uninstrumented(${name})
  ondes_test_header()
  target_precompile_headers(${name} REUSE_FROM ondes_test_pch)
  # Most of a test file's build is the headers it shares with its folder.
  if(ONDES_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY "${ONDES_RUNTIME_DIR}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ONDES_VERIFY_UNDO=1")
endfunction()

# The include folders of the given Qt modules (QtWidgets/ of Widgets ...),
# whose file names are the headers of each module.
function(ondes_qt_header_folders result)
  set(folders "")
  foreach(module ${ARGN})
    get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir ${dirs})
      if(dir MATCHES "/Qt${module}$" AND IS_DIRECTORY "${dir}")
        list(APPEND folders "${dir}")
      endif()
    endforeach()
  endforeach()
  set(${result} "${folders}" PARENT_SCOPE)
endfunction()

# Writes what the include_stack test checks: the stack of ONDES_STACK, the
# first library above the model (ONDES_WIDGETS_FROM), the include folders of
# the Qt modules the model must not see and of those it uses, the files of
# each library of this folder (relative to it) and the libraries each links.
function(ondes_stack_map file)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  ondes_qt_header_folders(widget_folders Widgets PrintSupport)
  ondes_qt_header_folders(model_folders Core Gui)
  string(CONCAT text "set(STACK_SOURCE_DIR \"${CMAKE_CURRENT_SOURCE_DIR}\")\nset(STACK_LEVELS \"${ONDES_STACK}\")\n"
    "set(STACK_WIDGETS_FROM \"${ONDES_WIDGETS_FROM}\")\nset(STACK_WIDGET_HEADER_FOLDERS \"${widget_folders}\")\n"
    "set(STACK_MODEL_HEADER_FOLDERS \"${model_folders}\")\n")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(files "")
    foreach(source ${sources})
      cmake_path(IS_PREFIX CMAKE_CURRENT_SOURCE_DIR "${source}" NORMALIZE inside)
      if(inside)
        file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
        list(APPEND files "${relative}")
      endif()
    endforeach()
    get_target_property(links ${target} LINK_LIBRARIES)
    string(APPEND text "list(APPEND STACK_LIBRARIES ${target})\nset(STACK_FILES_${target} \"${files}\")\n"
      "set(STACK_LINKS_${target} \"${links}\")\n")
  endforeach()
  file(WRITE "${file}" "${text}")
endfunction()
