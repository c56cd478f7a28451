# The web game, built by Debian's emscripten through emcmake (tools/build_web.sh runs it): the
# core's own source list compiled to WebAssembly with the draw list and the web front end, then
# the page, the land, the icons, the walkthrough and the service worker laid out in dist/.
# Built small, the core being most of what a phone fetches before its first picture, yet as fast:
# -Os and -Oz made reading the land twice as slow on the phone profile (they leave even the
# standard library's one-line accessors as calls), so -O2 with inlining held to what costs
# hardly more than the call, and link-time optimisation across the whole core. NDEBUG leaves
# the libraries' assertions and their texts out; nothing asks a type at run time.
set(WEB_INLINE_THRESHOLD 10)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -flto -mllvm -inline-threshold=${WEB_INLINE_THRESHOLD} -fno-rtti -DNDEBUG")
add_compile_options(-fwasm-exceptions)
# The core's library is made before this file is read, so only the sources named here take them:
# the land's reader, whose errors the page shows in a line, keeps its own catch and unwinds its
# partly read documents. Elsewhere in the core an error ends the page, and exceptions would make
# the core a tenth larger.
set_property(SOURCE "${CMAKE_SOURCE_DIR}/src/content/loader.cpp" APPEND PROPERTY COMPILE_OPTIONS -fwasm-exceptions)
add_link_options(-fwasm-exceptions -flto)

# Of the system's headers, only the header-only library the core needs: never /usr/include.
set(WEB_INCLUDE "${CMAKE_BINARY_DIR}/include")
file(MAKE_DIRECTORY "${WEB_INCLUDE}")
file(CREATE_LINK /usr/include/nlohmann "${WEB_INCLUDE}/nlohmann" SYMBOLIC)
target_include_directories(wrenholt_core SYSTEM PUBLIC "${WEB_INCLUDE}")

# Every wh_ function of the front end is an export the page calls.
file(READ "${CMAKE_SOURCE_DIR}/app/web/web_main.cpp" WEB_MAIN)
string(REGEX MATCHALL "EMSCRIPTEN_KEEPALIVE [^(]* (wh_[a-z_]+)\\(" WEB_EXPORT_LINES "${WEB_MAIN}")
set(WEB_EXPORTS)
foreach(line IN LISTS WEB_EXPORT_LINES)
    string(REGEX REPLACE ".* (wh_[a-z_]+)\\($" "_\\1" name "${line}")
    list(APPEND WEB_EXPORTS "${name}")
endforeach()
# The page hands large texts over in memory of the core's heap (ccall copies strings onto the
# stack, which a land document or a saved game can overflow).
list(APPEND WEB_EXPORTS _malloc _free)
list(JOIN WEB_EXPORTS "," WEB_EXPORTS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/web_main.cpp")

set(WEB_SOURCES
    ${CMAKE_SOURCE_DIR}/app/web/draw_list_json.cpp
    ${CMAKE_SOURCE_DIR}/app/web/web_main.cpp
    ${CMAKE_SOURCE_DIR}/app/web/web_store.cpp)
add_executable(wrenholt-core ${WEB_SOURCES} ${DRAW_LIST_SOURCES})
target_include_directories(wrenholt-core PRIVATE app/web)
target_link_libraries(wrenholt-core PRIVATE wrenholt_core)
set_target_properties(wrenholt-core PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/core")
target_link_options(wrenholt-core PRIVATE --no-entry -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=WrenholtCore
    "-sEXPORTED_FUNCTIONS=${WEB_EXPORTS}" -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8,HEAPU8
    -sALLOW_MEMORY_GROWTH=1
    # wasm-opt's passes for size after the link, and the same inlining at link time. Not the
    # smaller allocator: 2 KB less, but the renderer held more after a walk (1.28 to 1.31 times
    # the start page's, against 1.23 to 1.27).
    -Oz -Wl,-mllvm,-inline-threshold=${WEB_INLINE_THRESHOLD})

# The walkthrough comes from a native build (its driver reads the rule tables; see cmake/data.cmake).
set(WRENHOLT_SITE_DIR "" CACHE PATH "A native build's share/wrenholt/site, shipped beside the page")
if(NOT IS_DIRECTORY "${WRENHOLT_SITE_DIR}")
    message(FATAL_ERROR "WRENHOLT_SITE_DIR must name a native build's share/wrenholt/site: tools/build_web.sh sets it")
endif()

# The same build's driver splits the land's documents for the page's streamed start.
set(WRENHOLT_NATIVE_CLI "" CACHE FILEPATH "A native build's wrenholt-cli, which splits the land")
if(NOT EXISTS "${WRENHOLT_NATIVE_CLI}")
    message(FATAL_ERROR "WRENHOLT_NATIVE_CLI must name a native build's wrenholt-cli: tools/build_web.sh sets it")
endif()

set(WEB_DIST "${CMAKE_BINARY_DIR}/dist")
file(GLOB_RECURSE WEB_INPUTS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/page/*" "${CMAKE_SOURCE_DIR}/content/land/*"
     "${WRENHOLT_SITE_DIR}/*")
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/dist.stamp"
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/web_dist.py" --page "${CMAKE_SOURCE_DIR}/app/web/page"
            --land "${CMAKE_SOURCE_DIR}/content/land" --icon "${CMAKE_SOURCE_DIR}/app/icon/wrenholt.svg"
            --core "$<TARGET_FILE:wrenholt-core>" "${CMAKE_BINARY_DIR}/core/wrenholt-core.wasm"
            --site "${WRENHOLT_SITE_DIR}" --cli "${WRENHOLT_NATIVE_CLI}" --out "${WEB_DIST}"
    # Then the service worker, which lists every other file of the build, and last the compressed
    # copies of them all.
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/web_offline.py"
            --template "${CMAKE_SOURCE_DIR}/app/web/page/sw.js" "${WEB_DIST}"
    COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/web_compress.py" "${WEB_DIST}"
    COMMAND ${CMAKE_COMMAND} -E touch "${CMAKE_BINARY_DIR}/dist.stamp"
    DEPENDS wrenholt-core ${WEB_INPUTS} "${CMAKE_SOURCE_DIR}/app/icon/wrenholt.svg" "${WRENHOLT_NATIVE_CLI}"
            "${CMAKE_SOURCE_DIR}/tools/web_dist.py"
            "${CMAKE_SOURCE_DIR}/tools/web_offline.py"
            "${CMAKE_SOURCE_DIR}/tools/web_compress.py"
    COMMENT "Laying out the web build in ${WEB_DIST}" VERBATIM)
add_custom_target(web_dist ALL DEPENDS "${CMAKE_BINARY_DIR}/dist.stamp")
