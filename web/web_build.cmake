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
# The files of DefaultFontFaces (src/platform/sdl/font_set.cpp), each kept to the characters that the
# game's texts use, in every language, and preloaded where the window build finds it.
set(font_files
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(font_subsets "")
set(font_preloads "")
foreach(font ${font_files})
  get_filename_component(name ${font} NAME_WE)
  set(subset ${CMAKE_CURRENT_BINARY_DIR}/fonts/${name}.ttf)
  add_custom_command(OUTPUT ${subset}
    COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/tools/subset_font.py --pyftsubset ${PYFTSUBSET}
            --texts ${PROJECT_SOURCE_DIR}/assets --texts ${PROJECT_SOURCE_DIR}/src --font ${font} --output ${subset}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/subset_font.py ${font} ${asset_files}
    COMMENT "Cutting ${name} to the game's characters" VERBATIM)
  list(APPEND font_subsets ${subset})
  list(APPEND font_preloads "SHELL:--preload-file ${subset}@${font}")
endforeach()
add_custom_target(dralen_web_fonts DEPENDS ${font_subsets})
add_dependencies(dralen dralen_web_fonts)

set_target_properties(dralen PROPERTIES SUFFIX .html)
target_link_options(dralen PRIVATE -sENVIRONMENT=web -lidbfs.js -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_dir}/shell.html" "SHELL:--pre-js ${web_dir}/page.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets" ${font_preloads})
set_property(TARGET dralen APPEND PROPERTY LINK_DEPENDS ${web_dir}/shell.html ${web_dir}/page.js ${font_subsets} ${asset_files})
