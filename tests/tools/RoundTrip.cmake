cmake_minimum_required(VERSION 3.20)

# The golden file comes back byte for byte; every malformed file is refused
# with a report and leaves the output as it was. The corpus files are bodies without
# head: each is tried as it is (refused for its version) and behind the
# current head, where none is whole: a current file holds every section.

include("${CMAKE_CURRENT_LIST_DIR}/WrittenBack.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

expect_written_back("${GOLDEN}" "${WORK}/golden.OND")

# The length byte of the 37-character head is '%'.
file(WRITE "${WORK}/head" "%Document ONDES format 4.0 ONDS - ONDS")

# The output file already holds a document: a refusal leaves it as it was.
function(expect_refused input)
  file(WRITE "${WORK}/out.OND" "kept")
  execute_process(COMMAND "${TOOL}" "${input}" "${WORK}/out.OND" RESULT_VARIABLE rc ERROR_VARIABLE err)
  file(READ "${WORK}/out.OND" out)
  if(NOT rc EQUAL 1 OR err STREQUAL "" OR NOT out STREQUAL "kept")
    message(FATAL_ERROR "${input}: expected a refusal with its report, got ${rc}: ${err}")
  endif()
endfunction()

# A file cut before its object list, the head alone and a FIFO.
file(READ "${GOLDEN}" golden HEX)
string(FIND "${golden}" "0c4e6f6d6272654f626a657473" objects)
math(EXPR objects "${objects} / 2")
execute_process(COMMAND head -c ${objects} "${GOLDEN}" OUTPUT_FILE "${WORK}/cut.OND")
execute_process(COMMAND head -c 38 "${GOLDEN}" OUTPUT_FILE "${WORK}/headOnly.OND")
execute_process(COMMAND mkfifo "${WORK}/fifo.OND")
foreach(input cut headOnly fifo)
  expect_refused("${WORK}/${input}.OND")
endforeach()

# A format-3.0 file without its layers and objects is refused as a cut one:
# the head alone, or followed by zero bytes or by printable junk.
file(WRITE "${WORK}/head3.OND" "%Document ONDES format 3.0 ONDS - ONDS")
file(WRITE "${WORK}/junk" "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore")
execute_process(COMMAND head -c 1000 /dev/zero OUTPUT_FILE "${WORK}/zeros1000")
foreach(tail zeros1000 junk)
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat "${WORK}/head3.OND" "${WORK}/${tail}" OUTPUT_FILE "${WORK}/head3${tail}.OND")
endforeach()
foreach(input head3 head3zeros1000 head3junk)
  expect_refused("${WORK}/${input}.OND")
endforeach()

# Data after the object list, zero bytes or unknown tags, is reported with the
# file's name and ignored: the document is written back as it was read, and
# the exit code says that the read had something to report.
execute_process(COMMAND head -c 100000 /dev/zero OUTPUT_FILE "${WORK}/zeros")
set(tags "")
foreach(i RANGE 10 109)
  # The length byte of the nine-character tag is a tab.
  string(APPEND tags "\tUnknown${i}")
endforeach()
file(WRITE "${WORK}/tags" "${tags}")
foreach(tail zeros tags)
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat "${GOLDEN}" "${WORK}/${tail}" OUTPUT_FILE "${WORK}/${tail}.OND")
  execute_process(COMMAND "${TOOL}" "${WORK}/${tail}.OND" "${WORK}/out.OND" RESULT_VARIABLE rc ERROR_VARIABLE err)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${GOLDEN}" "${WORK}/out.OND" RESULT_VARIABLE differ)
  if(NOT rc EQUAL 3 OR NOT err MATCHES "^2 : Data after the end of the document ignored, from byte [0-9]+ \\([^\n]*/${tail}\\.OND\\)\n$"
     OR NOT differ EQUAL 0)
    message(FATAL_ERROR "${tail}.OND: expected the document written back with one report, got ${rc}: ${err}")
  endif()
endforeach()

file(GLOB bodies "${CORPUS}/*.OND")
list(LENGTH bodies count)
if(count EQUAL 0)
  message(FATAL_ERROR "no malformed file under ${CORPUS}")
endif()
expect_refused("${WORK}/missing.OND")
foreach(body IN LISTS bodies)
  get_filename_component(name "${body}" NAME_WE)
  expect_refused("${body}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat "${WORK}/head" "${body}" OUTPUT_FILE "${WORK}/${name}.OND")
  expect_refused("${WORK}/${name}.OND")
endforeach()
