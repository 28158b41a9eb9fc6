# The resources' identifiers (resources/resource.h) and the program's
# version (resources/Version.h, written here from the project's VERSION),
# for every target that names a resource or shows the version: the
# resources, the generator, and the program's libraries of both versions.
get_filename_component(wordloom_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
configure_file(${wordloom_root}/resources/Version.h.in ${PROJECT_BINARY_DIR}/generated/resources/Version.h @ONLY)
add_library(wordloom_resource_headers INTERFACE)
target_include_directories(wordloom_resource_headers INTERFACE ${wordloom_root} ${PROJECT_BINARY_DIR}/generated)
