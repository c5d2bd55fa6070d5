# Helpers shared by every folder of the code.
#
# vorb_object_library(NAME DIRS dir... LIBS lib... [INCLUDE_REGEX re] [EXCLUDE_REGEX re])
#   One object library from the .cpp files of the folders (tests excluded), so that every
#   class registration of those units is linked into the programs that use it. The reference
#   data files of the folders (<folder>/data/*.csv) are compiled in as Qt resources named
#   ":/<folder relative to src>/data/<file>". INCLUDE_REGEX / EXCLUDE_REGEX keep or drop the
#   sources whose path matches (the screens of the subsystems live in their `ui` folders).
#
# vorb_test_area(NAME DIRS dir... LIBS lib... [DATABASE] [FLAT])
#   One test executable from the *_test.cpp files of the folders (FLAT: not their sub-folders). A DATABASE area runs every
#   test once per engine: ctest lists each test as "firebird.<Suite>.<Test>" and
#   "postgresql.<Suite>.<Test>".

function(vorb_object_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_REGEX;EXCLUDE_REGEX" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "_test(_[A-Za-z0-9]+)?\\.(cpp|h)$")
  if(ARG_INCLUDE_REGEX AND sources)
    list(FILTER sources INCLUDE REGEX "${ARG_INCLUDE_REGEX}")
  endif()
  if(ARG_EXCLUDE_REGEX AND sources)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE_REGEX}")
  endif()
  if(NOT sources)
    # A folder with no code yet still gives a target that others can link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})

  set(data_files)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.csv)
    list(FILTER found INCLUDE REGEX "/data/[^/]+\\.csv$")
    if(ARG_INCLUDE_REGEX AND found)
      list(FILTER found INCLUDE REGEX "${ARG_INCLUDE_REGEX}")
    endif()
    if(ARG_EXCLUDE_REGEX AND found)
      list(FILTER found EXCLUDE REGEX "${ARG_EXCLUDE_REGEX}")
    endif()
    list(APPEND data_files ${found})
  endforeach()
  if(data_files)
    qt_add_resources(${name} "${name}_data" PREFIX "/" BASE ${PROJECT_SOURCE_DIR}/src FILES ${data_files})
  endif()
endfunction()

function(vorb_test_area name)
  cmake_parse_arguments(ARG "DATABASE;FLAT" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    if(ARG_FLAT)
      file(GLOB found CONFIGURE_DEPENDS ${dir}/*_test.cpp)
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*_test.cpp)
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()  # an area without tests yet
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vorb_testing GTest::gtest GTest::gmock)
  if(ARG_DATABASE)
    foreach(engine firebird postgresql)
      gtest_discover_tests(${name}
        TEST_PREFIX "${engine}."
        PROPERTIES ENVIRONMENT "VORB_TEST_ENGINE=${engine}" LABELS "database;${engine}"
        DISCOVERY_TIMEOUT 60)
    endforeach()
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
