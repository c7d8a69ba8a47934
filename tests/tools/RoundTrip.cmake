cmake_minimum_required(VERSION 3.20)

# The golden file comes back byte for byte; every malformed file is refused
# with a report and leaves no output. The corpus files are bodies without
# head: each is tried as it is (refused for its version) and behind the
# current head (the body's own faults). Their object records are kinds of the
# document tests, unknown to the program, so the bodies holding objects are
# refused too; the two without object that read are expected to read.
set(readable MirrorLayerOutOfRange UnknownSectionTagHoldingAString)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${TOOL}" "${GOLDEN}" "${WORK}/golden.OND" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "golden file not read (${rc}): ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${GOLDEN}" "${WORK}/golden.OND" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "golden file not written back byte for byte")
endif()

# The length byte of the 37-character head is '%'.
file(WRITE "${WORK}/head" "%Document ONDES format 4.0 ONDS - ONDS")

function(expect_refused input)
  file(REMOVE "${WORK}/out.OND")
  execute_process(COMMAND "${TOOL}" "${input}" "${WORK}/out.OND" RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 1 OR err STREQUAL "" OR EXISTS "${WORK}/out.OND")
    message(FATAL_ERROR "${input}: expected a refusal with its report, got ${rc}: ${err}")
  endif()
endfunction()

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
  if(name IN_LIST readable)
    execute_process(COMMAND "${TOOL}" "${WORK}/${name}.OND" "${WORK}/out.OND" RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${name}: expected to read, got ${rc}: ${err}")
    endif()
  else()
    expect_refused("${WORK}/${name}.OND")
  endif()
endforeach()
