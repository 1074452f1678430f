# The packer turns content/ into what the game and the sandbox read. It runs again only when a source or the packer
# itself changed since the last pack, and then does only the work that the change asks for.
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(content_stamp ${CMAKE_BINARY_DIR}/content.packed)
if(TARGET fishing-packer)
    add_custom_command(OUTPUT ${content_stamp}
        COMMAND fishing-packer ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content
        COMMAND ${CMAKE_COMMAND} -E touch ${content_stamp}
        DEPENDS fishing-packer ${content_sources}
        COMMENT "Packing content")
else()
    add_custom_command(OUTPUT ${content_stamp}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content
        COMMAND ${CMAKE_COMMAND} -E touch ${content_stamp}
        DEPENDS ${content_sources})
endif()
add_custom_target(content ALL DEPENDS ${content_stamp})
