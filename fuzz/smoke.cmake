# CTest step: builds the fuzz target with clang and runs it briefly.
# -DSOURCE=<fuzz folder> -DBINARY=<build folder> -DCLANGXX=<clang++> [-DSECONDS=10]
if(NOT SECONDS)
  set(SECONDS 10)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DCMAKE_CXX_COMPILER=${CLANGXX}
          -DCMAKE_BUILD_TYPE=RelWithDebInfo
  RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "configuring the fuzz target failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} -j2 RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "building the fuzz target failed")
endif()
file(MAKE_DIRECTORY ${BINARY}/corpus)
execute_process(
  COMMAND ${BINARY}/calc_fuzz -max_total_time=${SECONDS} -max_len=4096 -timeout=10
          ${BINARY}/corpus ${SOURCE}/corpus/calc
  WORKING_DIRECTORY ${BINARY}
  RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the fuzz target found a failing input (see ${BINARY})")
endif()
