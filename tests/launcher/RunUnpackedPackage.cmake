# Unpacks PACKAGE into a fresh root under WORK and runs its vesk from there, as a family would after
# installing it: from another folder, without --content, against a fresh home, for SECONDS of game
# time. Expects the start-up to reach the main menu, the settings in the home's data folder and
# nothing new in the unpacked tree.
# TIME_FACTOR stretches the time limit for slower (sanitizer) builds.
set(root ${WORK}/root)
set(home ${WORK}/home)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${root} ${home})
execute_process(COMMAND dpkg-deb -x ${PACKAGE} ${root} COMMAND_ERROR_IS_FATAL ANY)

foreach(file usr/bin/vesk usr/share/vesk/settings/product.json usr/share/doc/vesk/copyright
             usr/share/doc/vesk/changelog.gz usr/share/man/man1/vesk.1.gz
             usr/share/applications/vesk.desktop usr/share/icons/hicolor/scalable/apps/vesk.svg)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "the package lacks /${file}")
  endif()
endforeach()
file(READ ${root}/usr/share/doc/vesk/copyright copyright)
foreach(licence "License: VESK" "License: SIL-OFL-1.1" "SIL OPEN FONT LICENSE Version 1.1")
  string(FIND "${copyright}" "${licence}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the copyright file lacks '${licence}'")
  endif()
endforeach()

file(GLOB_RECURSE before LIST_DIRECTORIES true ${root}/*)
math(EXPR timeout "60 * ${TIME_FACTOR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=VESK_CONTENT --unset=XDG_DOCUMENTS_DIR HOME=${home}
          XDG_DATA_HOME=${home}/.local/share XDG_CONFIG_HOME=${home}/.config
          ${root}/usr/bin/vesk --headless --run-seconds ${SECONDS} disable_connectivity
  WORKING_DIRECTORY ${home} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error
  TIMEOUT ${timeout})
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}; standard output:\n${output}\nstandard error:\n${error}")
endif()
string(FIND "${output}" "ending in scene \"Interface\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the start-up did not reach \"Interface\":\n${output}\n${error}")
endif()
if(NOT EXISTS ${home}/.local/share/VESK/settings.sav)
  message(FATAL_ERROR "no settings in the data folder ${home}/.local/share/VESK")
endif()
file(GLOB_RECURSE after LIST_DIRECTORIES true ${root}/*)
if(NOT before STREQUAL after)
  list(REMOVE_ITEM after ${before})
  message(FATAL_ERROR "the run wrote into the unpacked tree: ${after}")
endif()
