# Programs find their content in ../share/bistro, in the build tree as in an installed copy. Here the authored folders
# are links into the sources, so that an edit shows without a rebuild; `tables` holds what bistro-content exports.
set(BISTRO_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/bistro)
set(BISTRO_AUTHORED_CONTENT templates scenes art figures audio fonts clips settings)

file(MAKE_DIRECTORY ${BISTRO_CONTENT_DIR}/tables)
foreach(folder ${BISTRO_AUTHORED_CONTENT})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/${folder} ${BISTRO_CONTENT_DIR}/${folder} SYMBOLIC)
endforeach()
