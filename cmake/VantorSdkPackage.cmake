# The publisher SDK as a CMake package another game links:
#   cmake --install <build> --component VantorSdk --prefix <dir>
#   find_package(VantorSdk) ... target_link_libraries(game PRIVATE Vantor::sdk)
# It holds the SDK library, the engine-free foundation it builds on, and the headers they are used
# through; nothing of the game, its engine or Box2D.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(VANTOR_SDK_VERSION 2.2.4)
set(vantor_include ${CMAKE_INSTALL_INCLUDEDIR}/vantor)
set(vantor_cmake ${CMAKE_INSTALL_LIBDIR}/cmake/VantorSdk)

set_target_properties(zorbel_sdk PROPERTIES OUTPUT_NAME vantor_sdk EXPORT_NAME sdk)
set_target_properties(zorbel_foundation PROPERTIES OUTPUT_NAME vantor_foundation EXPORT_NAME foundation)
foreach(lib zorbel_sdk zorbel_foundation)
  target_include_directories(${lib} PUBLIC $<INSTALL_INTERFACE:${vantor_include}>)
endforeach()

install(TARGETS zorbel_sdk zorbel_foundation EXPORT VantorSdkTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT VantorSdk)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/src/sdk/ DESTINATION ${vantor_include}/sdk COMPONENT VantorSdk
        FILES_MATCHING PATTERN "*.h")
list(TRANSFORM ZORBEL_FOUNDATION_HEADERS PREPEND ${CMAKE_SOURCE_DIR}/src/platform/ OUTPUT_VARIABLE foundation_headers)
list(TRANSFORM foundation_headers APPEND .h)
install(FILES ${foundation_headers} DESTINATION ${vantor_include}/platform COMPONENT VantorSdk)

install(EXPORT VantorSdkTargets NAMESPACE Vantor:: DESTINATION ${vantor_cmake} COMPONENT VantorSdk)
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/VantorSdkConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/VantorSdkConfig.cmake INSTALL_DESTINATION ${vantor_cmake})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VantorSdkConfigVersion.cmake VERSION ${VANTOR_SDK_VERSION}
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VantorSdkConfig.cmake ${CMAKE_BINARY_DIR}/VantorSdkConfigVersion.cmake
        DESTINATION ${vantor_cmake} COMPONENT VantorSdk)
