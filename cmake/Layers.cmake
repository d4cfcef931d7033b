# Every source file in and below `folder`, so that adding a class needs no change to the build.
function(sources_below variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)

    # The release and sanitizer builds compile each folder as one unit, which is several times quicker. So what
    # a source file keeps in its anonymous namespace must have a name that is its own within the folder.
    foreach(source ${found})
        get_filename_component(parent ${source} DIRECTORY)
        file(RELATIVE_PATH group ${CMAKE_SOURCE_DIR} ${parent})
        string(MAKE_C_IDENTIFIER ${group} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# One layer: the library `target` from src/`folder`. Its headers are reached through a link in a folder of its
# own rather than through src/, so a layer cannot include those of a layer that it does not link.
function(add_layer target folder)
    sources_below(sources ${CMAKE_SOURCE_DIR}/src/${folder})
    add_library(${target} STATIC ${sources})
    set(view ${CMAKE_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})
    speed_up_compiling(${target})
endfunction()

function(speed_up_compiling target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    target_precompile_headers(${target} PRIVATE <engine/Engine.h> <algorithm> <deque> <span> <unordered_map>
                              <unordered_set> <variant> ${ARGN})
endfunction()
