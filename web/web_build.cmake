# Links the game for wasm: DRALEN_WEB_HOST=page makes the web page (dralen.html with its .js, .wasm
# and .data), DRALEN_WEB_HOST=node a headless program for node that reads the real file system.
set(DRALEN_WEB_HOST page CACHE STRING "What the wasm build runs in: page or node")
set_property(CACHE DRALEN_WEB_HOST PROPERTY STRINGS page node)

set(web_library ${PROJECT_SOURCE_DIR}/src/platform/web/web_page.js)
target_link_options(dralen PRIVATE -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 "SHELL:--js-library ${web_library}")
set_property(TARGET dralen APPEND PROPERTY LINK_DEPENDS ${web_library})

if(DRALEN_WEB_HOST STREQUAL "node")
  target_link_options(dralen PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  return()
endif()

find_program(PYTHON3 python3 REQUIRED)
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(web_dir ${PROJECT_SOURCE_DIR}/web)
set(font_source /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(font_subset ${CMAKE_CURRENT_BINARY_DIR}/font-subset.ttf)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
# The font keeps only the characters that the game's texts use, in every language.
add_custom_command(OUTPUT ${font_subset}
  COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/tools/subset_font.py --pyftsubset ${PYFTSUBSET}
          --texts ${PROJECT_SOURCE_DIR}/assets --texts ${PROJECT_SOURCE_DIR}/src --font ${font_source} --output ${font_subset}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/subset_font.py ${asset_files}
  COMMENT "Subsetting the font to the game's characters" VERBATIM)
add_custom_target(dralen_web_font DEPENDS ${font_subset})
add_dependencies(dralen dralen_web_font)

set_target_properties(dralen PROPERTIES SUFFIX .html)
# The font goes where the window build finds it, so the code is the same.
target_link_options(dralen PRIVATE -sENVIRONMENT=web -lidbfs.js -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_dir}/shell.html" "SHELL:--pre-js ${web_dir}/page.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${font_subset}@${font_source}")
set_property(TARGET dralen APPEND PROPERTY LINK_DEPENDS ${web_dir}/shell.html ${web_dir}/page.js ${font_subset} ${asset_files})
