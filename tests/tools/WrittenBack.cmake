# Reads a document with the round-trip tool and fails unless the file it
# writes back is the same, byte for byte.
function(expect_written_back input output)
  execute_process(COMMAND "${TOOL}" "${input}" "${output}" RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${input} not read (${rc}): ${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${input}" "${output}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${input} not written back byte for byte")
  endif()
endfunction()
