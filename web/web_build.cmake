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

# The assets split in two: the core that the page preloads before its first frame, and a pack per
# later level that it fetches afterwards. A new level file is picked up by the glob.
set(packs_dir ${CMAKE_CURRENT_BINARY_DIR}/web-assets)
file(GLOB_RECURSE code_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
add_custom_command(OUTPUT ${packs_dir}/stamp
  COMMAND ${PYTHON3} ${web_dir}/pack_assets.py --assets ${PROJECT_SOURCE_DIR}/assets --code ${PROJECT_SOURCE_DIR}/src --out ${packs_dir}
  COMMAND ${CMAKE_COMMAND} -E touch ${packs_dir}/stamp
  DEPENDS ${web_dir}/pack_assets.py ${asset_files} ${code_files}
  COMMENT "Splitting the assets into the core and the level packs" VERBATIM)
add_custom_target(dralen_web_assets DEPENDS ${packs_dir}/stamp)
add_dependencies(dralen dralen_web_assets)

set(page_scripts ${web_dir}/level_packs.js ${web_dir}/phone.js ${web_dir}/page.js)
set(page_script_options "")
foreach(script ${page_scripts})
  list(APPEND page_script_options "SHELL:--pre-js ${script}")
endforeach()
set_target_properties(dralen PROPERTIES SUFFIX .html)
target_link_options(dralen PRIVATE -sENVIRONMENT=web -lidbfs.js -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_dir}/shell.html" ${page_script_options}
  "SHELL:--preload-file ${packs_dir}/core@/assets" ${font_preloads})
# The publishing step runs after a link, so its own files are the link's too.
set_property(TARGET dralen APPEND PROPERTY LINK_DEPENDS ${web_dir}/shell.html ${page_scripts} ${font_subsets} ${packs_dir}/stamp
  ${web_dir}/publish_page.py ${web_dir}/service_worker.js)

# What a static host serves, in site/: the page and its files named by their content, the level
# packs, the app manifest with its icons and the service worker.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
add_custom_command(TARGET dralen POST_BUILD
  COMMAND ${PYTHON3} ${web_dir}/publish_page.py --linked ${CMAKE_CURRENT_BINARY_DIR} --packs ${packs_dir}
          --sprites ${PROJECT_SOURCE_DIR}/assets/Sprites --service-worker ${web_dir}/service_worker.js --rsvg ${RSVG_CONVERT}
          --out ${CMAKE_CURRENT_BINARY_DIR}/site
  VERBATIM)
