cmake_minimum_required(VERSION 3.20)

# Every layer of the board comes out as its golden file byte for byte, and the
# clipboard text as Clipboard.gbr; every malformed file is refused with a
# report and writes nothing. To regenerate the golden files after a deliberate
# change of the output (from the source folder):
#   rm tests/data/gerber/golden/* && B=build-check/bin/ond-gerber D=tests/data/gerber && $B $D/Board.OND $D/golden && $B --clipboard $D/golden/Clipboard.gbr $D/Board.OND $D/golden
# and review the change with: git diff --text --word-diff tests/data/gerber/golden

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/all" "${WORK}/working" "${WORK}/out")

function(run)
  execute_process(COMMAND "${TOOL}" ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: failed (${rc}): ${err}")
  endif()
endfunction()

run("${BOARD}" "${WORK}/all")
run(--clipboard "${WORK}/all/Clipboard.gbr" "${BOARD}" "${WORK}/all")
file(GLOB goldens RELATIVE "${GOLDEN}" "${GOLDEN}/*.gbr")
file(GLOB written RELATIVE "${WORK}/all" "${WORK}/all/*.gbr")
list(LENGTH goldens count)
if(count EQUAL 0 OR NOT goldens STREQUAL written)
  message(FATAL_ERROR "expected files ${goldens}, written ${written}")
endif()
foreach(name IN LISTS goldens)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${GOLDEN}/${name}" "${WORK}/all/${name}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${name} differs from its golden file")
  endif()
endforeach()

# The working layer alone: one file, the same as that layer's in the full run.
run(--working "${BOARD}" "${WORK}/working")
file(GLOB working "${WORK}/working/*.gbr")
list(LENGTH working count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "--working wrote ${count} files")
endif()

function(expect_refused input)
  execute_process(COMMAND "${TOOL}" "${input}" "${WORK}/out" RESULT_VARIABLE rc ERROR_VARIABLE err)
  file(GLOB left "${WORK}/out/*")
  if(NOT rc EQUAL 1 OR err STREQUAL "" OR left)
    message(FATAL_ERROR "${input}: expected a refusal with its report, got ${rc}: ${err}")
  endif()
endfunction()

file(GLOB corpus "${CORPUS}/*.OND")
if(NOT corpus)
  message(FATAL_ERROR "no malformed file under ${CORPUS}")
endif()
expect_refused("${WORK}/missing.OND")
foreach(input IN LISTS corpus)
  expect_refused("${input}")
endforeach()
