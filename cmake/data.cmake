# The game's data as the binaries look for it, beside them in share/wrenholt: the land (the
# source folder itself, linked, so an edit to it needs no rebuild) and the site with the
# walkthrough the "?" button opens and the about page the maker's logo opens; beside it
# share/icons/hicolor, the icons drawn from the emblem. The build tree is laid out as an
# installed game (see cmake/install.cmake).
set(WRENHOLT_BUILD_DATA "${CMAKE_BINARY_DIR}/share/wrenholt")
set(WRENHOLT_BUILD_ICONS "${CMAKE_BINARY_DIR}/share/icons/hicolor")
file(MAKE_DIRECTORY "${WRENHOLT_BUILD_DATA}")
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/content/land" "${WRENHOLT_BUILD_DATA}/land" SYMBOLIC)

set(WRENHOLT_ICON_SVG "${CMAKE_SOURCE_DIR}/app/icon/wrenholt.svg")
set(WRENHOLT_ICON_SIZES 16 32 48 64 128 256 512)
set(ICON_PNGS)
foreach(size IN LISTS WRENHOLT_ICON_SIZES)
    set(png "${WRENHOLT_BUILD_ICONS}/${size}x${size}/apps/wrenholt.png")
    add_custom_command(OUTPUT "${png}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${WRENHOLT_BUILD_ICONS}/${size}x${size}/apps"
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o "${png}" "${WRENHOLT_ICON_SVG}"
        DEPENDS "${WRENHOLT_ICON_SVG}" VERBATIM)
    list(APPEND ICON_PNGS "${png}")
endforeach()
add_custom_target(icons ALL DEPENDS ${ICON_PNGS})

file(GLOB_RECURSE LAND_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/land/*")
set(WALKTHROUGH_STAMP "${CMAKE_BINARY_DIR}/walkthrough.stamp")
add_custom_command(OUTPUT "${WALKTHROUGH_STAMP}"
    COMMAND ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=detect_leaks=0"
            ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/make_walkthrough.py"
            --cli $<TARGET_FILE:wrenholt-cli> --land "${CMAKE_SOURCE_DIR}/content/land"
            --site "${WRENHOLT_BUILD_DATA}/site"
    COMMAND ${CMAKE_COMMAND} -E touch "${WALKTHROUGH_STAMP}"
    DEPENDS wrenholt-cli "${CMAKE_SOURCE_DIR}/tools/make_walkthrough.py" ${LAND_FILES}
    COMMENT "Writing the walkthrough" VERBATIM)
add_custom_target(walkthrough ALL DEPENDS "${WALKTHROUGH_STAMP}")

set(ABOUT_STAMP "${CMAKE_BINARY_DIR}/about.stamp")
add_custom_command(OUTPUT "${ABOUT_STAMP}"
    COMMAND ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=detect_leaks=0"
            ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/tools/make_about.py"
            --cli $<TARGET_FILE:wrenholt-cli> --land "${CMAKE_SOURCE_DIR}/content/land"
            --version "${PROJECT_VERSION}" --licence "${CMAKE_SOURCE_DIR}/LICENSE"
            --site "${WRENHOLT_BUILD_DATA}/site"
    COMMAND ${CMAKE_COMMAND} -E touch "${ABOUT_STAMP}"
    DEPENDS wrenholt-cli "${CMAKE_SOURCE_DIR}/tools/make_about.py" "${CMAKE_SOURCE_DIR}/tools/web_dist.py"
            "${CMAKE_SOURCE_DIR}/LICENSE" "${CMAKE_SOURCE_DIR}/content/land/stage.json"
    COMMENT "Writing the about page" VERBATIM)
add_custom_target(about_page ALL DEPENDS "${ABOUT_STAMP}")
