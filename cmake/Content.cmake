# The packer turns content/ into what the game and the sandbox read. It does only the work that a change asks for.
if(TARGET fishing-packer)
    add_custom_target(content ALL
        COMMAND fishing-packer ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content
        COMMENT "Packing content")
else()
    add_custom_target(content ALL
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content)
endif()
