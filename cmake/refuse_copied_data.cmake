# cmake -DREADELF=... -DPROGRAM=... -P refuse_copied_data.cmake
#
# Fails where a program holds its own instance of writable data that one of the libraries beside
# it, which it needs, holds too: an inline variable, a static member or a function's static
# variable of an exported class. The program binds its uses to its instance as it is linked,
# while the libraries, binding their own data to themselves, agree on theirs; what the program
# wrote, they would never see.

cmake_minimum_required(VERSION 3.25)

# The data that `file` holds as one for the whole program, in `result`; with `writable`, only that
# in its data sections, not its constants. Its needed libraries in `needed`.
function(read_shared_data file writable result needed)
    execute_process(COMMAND ${READELF} -W --section-headers --dynamic --dyn-syms ${file}
                    OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${file} could not be read")
    endif()
    string(REPLACE "\n" ";" lines "${listing}")
    set(sections)
    set(names)
    set(libraries)
    foreach(line IN LISTS lines)
        if(line MATCHES "^ *\\[ *([0-9]+)\\] (\\.data|\\.bss|\\.tdata|\\.tbss) ")
            list(APPEND sections ${CMAKE_MATCH_1})
        elseif(line MATCHES "\\(NEEDED\\) +Shared library: \\[([^]]+)\\]")
            list(APPEND libraries ${CMAKE_MATCH_1})
        elseif(line MATCHES " OBJECT +(UNIQUE|<OS specific>: 10) +[A-Z]+ +([0-9]+) ([^ ]+)$")
            if(NOT writable OR CMAKE_MATCH_2 IN_LIST sections)
                list(APPEND names ${CMAKE_MATCH_3})
            endif()
        endif()
    endforeach()
    set(${result} ${names} PARENT_SCOPE)
    set(${needed} ${libraries} PARENT_SCOPE)
endfunction()

read_shared_data(${PROGRAM} TRUE held pending)
cmake_path(GET PROGRAM PARENT_PATH folder)
set(seen)
set(theirs)
while(pending)
    list(POP_FRONT pending library)
    if(library IN_LIST seen OR NOT EXISTS ${folder}/${library})
        continue()
    endif()
    list(APPEND seen ${library})
    read_shared_data(${folder}/${library} FALSE names needed)
    list(APPEND theirs ${names})
    list(APPEND pending ${needed})
endwhile()

set(copied)
foreach(name IN LISTS held)
    if(name IN_LIST theirs)
        list(APPEND copied ${name})
    endif()
endforeach()

if(copied)
    list(JOIN copied "\n  " names)
    message(FATAL_ERROR "${PROGRAM} keeps its own copy of data that its libraries share:\n  "
                        "${names}\nReach it through a function of the library that owns it.")
endif()
