# Every source file in and below `folder`, so that adding a class needs no change to the build.
function(sources_below variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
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
    precompile_engine_headers(${target})
endfunction()

function(precompile_engine_headers target)
    target_precompile_headers(${target} PRIVATE <engine/Engine.h> <algorithm> <deque> <span> <unordered_map>
                              <unordered_set> <variant> ${ARGN})
endfunction()
