cmake_minimum_required(VERSION 3.20)

# Every component file of the shipped library is read and written back by
# the native reader and writer, byte for byte.

include("${CMAKE_CURRENT_LIST_DIR}/WrittenBack.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

file(GLOB_RECURSE components "${LIBRARY}/*.OND")
list(LENGTH components count)
if(count EQUAL 0)
  message(FATAL_ERROR "no component under ${LIBRARY}")
endif()
foreach(component IN LISTS components)
  expect_written_back("${component}" "${WORK}/out.OND")
endforeach()
message(STATUS "${count} components written back unchanged")
