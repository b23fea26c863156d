# The program's target depends on every file the program reads from its folder, so that
# building it alone (`make run`) delivers them: read from the target order of the build's
# makefiles (the generator of the README's commands; another generator skips the test).
#   cmake -DBUILD=<build folder> -P ProgramTargetTest.cmake
cmake_policy(SET CMP0057 NEW)
set(makefile ${BUILD}/CMakeFiles/Makefile2)
if(NOT EXISTS ${makefile})
  message("not built with makefiles: skipped")
  return()
endif()
file(STRINGS ${makefile} lines REGEX "^[^ #]+/CMakeFiles/[^ ]+\\.dir/all: ")
# Every target the program's target waits for, directly or through others.
set(todo app/CMakeFiles/Kavero.dir)
set(reached "")
while(todo)
  list(POP_FRONT todo target)
  list(APPEND reached ${target})
  foreach(line ${lines})
    if(line MATCHES "^${target}/all: (.+)/all$")
      set(dep ${CMAKE_MATCH_1})
      if(NOT dep IN_LIST reached AND NOT dep IN_LIST todo)
        list(APPEND todo ${dep})
      endif()
    endif()
  endforeach()
endwhile()
# Language libraries, profile data and material list, help and topic documents, the
# postal-code archive, the drawing kernel's font.
foreach(needed resources/CMakeFiles/KaveroENU resources/CMakeFiles/KaveroFRA
               data/CMakeFiles/kavero_data data/CMakeFiles/kavero_help
               data/CMakeFiles/kavero_plz data/CMakeFiles/kavero_fonts)
  if(NOT ${needed}.dir IN_LIST reached)
    message(SEND_ERROR "building Kavero alone does not build ${needed}")
  endif()
endforeach()
