# The build's screen check catches a screen reached around the directory: on a
# copy of src/ui, a screen including another's header and the main menu naming
# a screen must each stop it, and the copy as it is must pass.
#   cmake -DUI_DIR=<src/ui> -DCHECK=<cmake/ScreenIncludes.cmake> -DWORK=<scratch folder> -P PlantedScreenInclude.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${UI_DIR}/ DESTINATION ${WORK})

function(run_check expect_pass)
  execute_process(COMMAND ${CMAKE_COMMAND} -DUI_DIR=${WORK} -P ${CHECK} RESULT_VARIABLE result ERROR_VARIABLE said)
  if(expect_pass AND NOT result EQUAL 0)
    message(FATAL_ERROR "the unchanged screens were refused:\n${said}")
  elseif(NOT expect_pass AND result EQUAL 0)
    message(FATAL_ERROR "the planted faults passed the check")
  endif()
  set(said "${said}" PARENT_SCOPE)
endfunction()

run_check(TRUE)

file(APPEND ${WORK}/club/uTeam.cpp "#include \"season/uError.h\"\n")
file(APPEND ${WORK}/menu/uTurvel.h "class TfmOptions;\n")
run_check(FALSE)
string(REGEX REPLACE "[ \n]+" " " said "${said}")
foreach(expected "club/uTeam.cpp:[0-9]+: includes the screen season/uError.h"
                 "menu/uTurvel.h:[0-9]+: names the screen TfmOptions \\(shell/uOptions.h\\)")
  if(NOT said MATCHES "${expected}")
    message(FATAL_ERROR "the check did not report \"${expected}\"; it said:\n${said}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
