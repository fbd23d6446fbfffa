# The compiler warnings every target of ours is built with.
function(lumble_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
        $<$<BOOL:${LUMBLE_WERROR}>:-Werror>)
endfunction()

# One layer of the program, built from the folder that calls this: a static
# library (headers alone: an interface library) whose headers are reached as
# <folder>/<file>.h through an include folder that holds this layer alone. A
# file therefore sees only the layers its target links, and an include against
# the layering fails to build.
#   lumble_layer(<target> <folder> [SOURCES <file>...] [LINKS <target>...])
function(lumble_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "SOURCES;LINKS")
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    if(NOT layer_SOURCES)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${layer_LINKS})
        return()
    endif()
    add_library(${target} STATIC ${layer_SOURCES})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${layer_LINKS})
    lumble_warnings(${target})
endfunction()

# A part of the program built as a plugin, opened with dlopen from beside the
# program when first needed, so that nothing it links loads before then. It
# shows only its entry point, and its own copies of shared code stay its own.
#   lumble_plugin(<target> <source> LINKS <target>...)
function(lumble_plugin target source)
    cmake_parse_arguments(PARSE_ARGV 2 plugin "" "" "LINKS")
    add_library(${target} MODULE ${source})
    target_link_libraries(${target} PRIVATE ${plugin_LINKS})
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
    set_target_properties(${target} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
    lumble_warnings(${target})
endfunction()
