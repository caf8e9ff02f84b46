# Runs a driver's program once for every case and keeps its report; fails
# only when the program could not report at all (each case's verdict is
# its own test, see urteil.cmake).
file(REMOVE ${BERICHT})
# Under Wine a path of the host is one on drive Z:.
set(ziel ${BERICHT})
if(EMULATOR)
  set(ziel "Z:${BERICHT}")
endif()
execute_process(COMMAND ${EMULATOR} ${PROGRAMM} --gtest_output=xml:${ziel}
  RESULT_VARIABLE ergebnis)
if(NOT EXISTS ${BERICHT})
  message(FATAL_ERROR "${PROGRAMM} wrote no report (exit ${ergebnis})")
endif()
