# The browser build of zorbel: the page (index.html, zorbel.js, its wasm, worker and data package) in
# ZORBEL_WEB_OUT, with the committed solutions beside it for scripted runs.
set(ZORBEL_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the browser build puts the page")
set(fonts /usr/share/fonts/truetype/dejavu)
set_target_properties(zorbel PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ZORBEL_WEB_OUT})
target_link_options(zorbel PRIVATE
  # The game's loop waits for the browser's frames; only main's direct call chain down to that wait is
  # rewritten for it, so the rest of the game runs at full speed.
  -sASYNCIFY=1 -sASYNCIFY_IGNORE_INDIRECT=1 -sASYNCIFY_STACK_SIZE=65536
  # The SDK's worker pool runs on browser threads (the server sends the isolation headers they need).
  -pthread -sPTHREAD_POOL_SIZE=20 -sPTHREAD_POOL_SIZE_STRICT=0
  -sINITIAL_MEMORY=268435456 -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=1048576
  -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web,worker
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,UTF8ToString,addRunDependency,removeRunDependency
  # SDL's audio calls these page functions, which emscripten adds only for its own port of SDL (a file,
  # since their names start with a dollar sign).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/page/sdl-functions.txt"
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/page/pre.js"
  "SHELL:--js-library ${CMAKE_CURRENT_SOURCE_DIR}/web/page/library.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
set_property(TARGET zorbel APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/page/pre.js
  ${CMAKE_CURRENT_SOURCE_DIR}/web/page/library.js ${CMAKE_CURRENT_SOURCE_DIR}/web/page/sdl-functions.txt)
add_custom_command(TARGET zorbel POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/page/index.html ${ZORBEL_WEB_OUT}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/levels/solutions ${ZORBEL_WEB_OUT}/solutions)
# The wait for the browser's frame unwinds and rewinds the stack from main down to it. Calls that C++
# exceptions may pass through go by way of JavaScript, which that cannot cross, so the two files on that
# path are built without exception handling (nothing on it catches one).
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web/WebFrontEnd.cpp
  PROPERTIES COMPILE_OPTIONS -fno-exceptions SKIP_UNITY_BUILD_INCLUSION ON)
