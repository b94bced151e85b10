# The kinds of target that the project is made of. Each takes every source file at and below the
# calling folder, unless SOURCES names some.

# All that the console finds by name while it runs: its libraries and its help files.
add_custom_target(installation)

function(_tessark_sources result)
    if(ARGN)
        file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.c *.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the calling folder's headers, and no others, reachable as "folder/header.h" for the target
# and whatever links it. So including a header of a library that is not linked fails to compile.
function(_tessark_publish_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tessark_library(name [STATIC] [LINKS target...] [USES target...] [SOURCES pattern...])
#
# A library of the console. LINKS are passed on to its users; USES stay its own business.
function(tessark_library name)
    cmake_parse_arguments(arg "STATIC" "" "LINKS;USES;SOURCES" ${ARGN})
    _tessark_sources(sources ${arg_SOURCES})
    if(arg_STATIC)
        add_library(${name} STATIC ${sources})
    else()
        add_library(${name} SHARED ${sources})
        # Libraries export equal names; a library's use of its own export must stay at home. That
        # binds its data as well as its functions at link time, which a program's copy of that
        # data would split in two: programs never take one (tessark_program_options).
        target_link_options(${name} PRIVATE LINKER:-Bsymbolic LINKER:--no-undefined
                            ${TESSARK_LIBRARY_LINK_OPTIONS})
        _tessark_install(${name})
    endif()
    _tessark_publish_headers(${name})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_USES})
endfunction()

# A program reaches the data that a library exports through the library's own address of it, as
# libraries do, never through a copy of its own: a library binds its uses of its own data to
# itself, and would go on using the original while the program used the copy. The linker refuses
# a program whose code would need a copy, and the build one that holds an instance of its own of a
# library's inline or static variable (cmake/refuse_copied_data.cmake).
function(tessark_program_options name)
    target_compile_options(${name} PRIVATE -mno-direct-extern-access)
    target_link_options(${name} PRIVATE LINKER:-z,nocopyreloc LINKER:-z,text)
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} -DPROGRAM=$<TARGET_FILE:${name}>
                -P ${PROJECT_SOURCE_DIR}/cmake/refuse_copied_data.cmake
        VERBATIM)
endfunction()

# tessark_program(name [LINKS target...] [SOURCES pattern...])
function(tessark_program name)
    cmake_parse_arguments(arg "" "" "LINKS;SOURCES" ${ARGN})
    _tessark_sources(sources ${arg_SOURCES})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    tessark_program_options(${name})
    _tessark_publish_headers(${name})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    _tessark_install(${name})
endfunction()

# tessark_tests(name [LINKS target...] [SOURCES pattern...])
#
# A test program. CTest runs each of its cases in a process of its own.
function(tessark_tests name)
    cmake_parse_arguments(arg "" "" "LINKS;SOURCES" ${ARGN})
    _tessark_sources(sources ${arg_SOURCES})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    tessark_program_options(${name})
    _tessark_publish_headers(${name})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} test_support GTest::gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

function(_tessark_install target)
    cmake_path(APPEND PROJECT_SOURCE_DIR tests OUTPUT_VARIABLE tests)
    cmake_path(IS_PREFIX tests ${CMAKE_CURRENT_SOURCE_DIR} only_for_tests)
    if(NOT only_for_tests)
        install(TARGETS ${target} DESTINATION ${TESSARK_INSTALL_DIR})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "SHARED_LIBRARY")
            add_dependencies(installation ${target})
        endif()
    endif()
endfunction()

# tessark_resource_library(target)
#
# A library of resources only, with every SVG file at and below the calling folder.
function(tessark_resource_library target)
    # The numbers and names that its headers share with the console come from client_common.
    tessark_library(${target} USES platform_resources client_common)
    set_property(GLOBAL APPEND PROPERTY TESSARK_RESOURCE_LIBRARIES ${target})

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS *.svg)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_drawings.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/embed_drawings.cmake)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} "-DDRAWINGS=${drawings}" -DOUTPUT=${output} -P ${script}
        DEPENDS ${drawings} ${script}
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
