cmake_minimum_required(VERSION 3.20)

# Every component file of the shipped library is read and written back by
# the native reader and writer, byte for byte.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

file(GLOB_RECURSE components "${LIBRARY}/*.OND")
list(LENGTH components count)
if(count EQUAL 0)
  message(FATAL_ERROR "no component under ${LIBRARY}")
endif()
foreach(component IN LISTS components)
  execute_process(COMMAND "${TOOL}" "${component}" "${WORK}/out.OND" RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${component} not read (${rc}): ${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${component}" "${WORK}/out.OND" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${component} not written back byte for byte")
  endif()
endforeach()
message(STATUS "${count} components written back unchanged")
