# Builds the Debian package from BUILD_DIR into PACKAGE_DIR as `cpack -G DEB` does, and expects
# PACKAGE (its file name) with dependencies computed from the program's shared libraries.
# TIME_FACTOR stretches the time limit for slower (sanitizer) builds.
file(REMOVE_RECURSE ${PACKAGE_DIR})
math(EXPR timeout "120 * ${TIME_FACTOR}")
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${PACKAGE_DIR}
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE code OUTPUT_VARIABLE output
                ERROR_VARIABLE output TIMEOUT ${timeout})
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cpack failed (${code}):\n${output}")
endif()
if(NOT EXISTS ${PACKAGE_DIR}/${PACKAGE})
  file(GLOB made ${PACKAGE_DIR}/*.deb)
  message(FATAL_ERROR "no ${PACKAGE}; cpack made: ${made}")
endif()
execute_process(COMMAND dpkg-deb --field ${PACKAGE_DIR}/${PACKAGE} Depends
                OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
foreach(library libc6 libsdl2-2.0-0 libavcodec libstdc++6)
  string(FIND "${depends}" "${library}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
  endif()
endforeach()
