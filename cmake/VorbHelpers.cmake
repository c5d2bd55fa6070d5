# Helpers shared by every folder of the code.
#
# Every library of the code is an object library (so that every class registration of its units
# is linked into the programs that use it) and sees only the headers of the libraries it links:
# each target gets an include folder of its own (build/layers/<target>) holding links to the
# headers it may include, under their usual names ("framework/db/TnDMConexao.h"). An include of a
# higher library's header therefore fails to compile. docs/build.md shows the picture.
#
# vorb_library(NAME [DIRS dir...] [SOURCES file...] [EXCLUDE file...] [LINKS target...] [LIBS lib...])
#   One library from the non-test .cpp/.h files of the folders (relative to src/, with their
#   sub-folders) and the files named in SOURCES, less those in EXCLUDE. LINKS names the libraries
#   of the code below it (their headers become visible, their objects are linked with it); LIBS
#   the outside ones (Qt, zlib ...).
#
# vorb_test_area(NAME DIRS dir... LINKS target... [LIBS lib...] [FIXTURES header...] [DATABASE] [FLAT])
#   The *_test.cpp files of the folders (FLAT: not their sub-folders) in test programs. In a
#   DATABASE area the files that reach a database (a fixture built on TestDatabase, or the
#   connection itself) run once per engine: ctest lists each of their tests as
#   "firebird.<Suite>.<Test>" and "postgresql.<Suite>.<Test>"; the area's in-memory files form a
#   program of their own (NAME with "_memory") whose tests run once. FIXTURES names further test
#   fixture headers (*_test.h) of other folders that the tests may include.
#
# vorb_program(NAME SOURCES file... LINKS target... [LIBS lib...])
#   An executable linked with the objects of the libraries and of everything below them.

set(VORB_SRC ${PROJECT_SOURCE_DIR}/src)

# The files of folders below src/: HEADERS gives the headers only, TESTS the test files only (the
# default leaves the tests out), FLAT keeps out the sub-folders. Paths are absolute.
function(vorb_glob out)
  cmake_parse_arguments(ARG "HEADERS;TESTS;FLAT" "" "DIRS" ${ARGN})
  set(found_all)
  foreach(dir ${ARG_DIRS})
    if(ARG_HEADERS)
      set(patterns ${VORB_SRC}/${dir}/*.h)
    elseif(ARG_TESTS)
      set(patterns ${VORB_SRC}/${dir}/*_test.cpp)
    else()
      set(patterns ${VORB_SRC}/${dir}/*.cpp ${VORB_SRC}/${dir}/*.h)
    endif()
    if(ARG_FLAT)
      file(GLOB found CONFIGURE_DEPENDS ${patterns})
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    endif()
    list(APPEND found_all ${found})
  endforeach()
  if(NOT ARG_HEADERS AND NOT ARG_TESTS AND found_all)
    list(FILTER found_all EXCLUDE REGEX "_test(_[A-Za-z0-9]+)?\\.(cpp|h)$")
  endif()
  set(${out} ${found_all} PARENT_SCOPE)
endfunction()

# The include folder of a target: a link to every header it may see, under its name below src/.
function(vorb_include_root target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  set(headers ${ARGN})
  list(REMOVE_DUPLICATES headers)
  foreach(header ${headers})
    file(RELATIVE_PATH name ${VORB_SRC} ${header})
    get_filename_component(folder ${root}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${header} ${root}/${name} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${root})
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# What the libraries of the code in `links` give to a target above them: every library below
# (CLOSURE) and every header they may see (HEADERS).
function(vorb_collect links closure_out headers_out)
  set(closure)
  set(headers)
  foreach(link ${links})
    get_target_property(below ${link} VORB_CLOSURE)
    get_target_property(visible ${link} VORB_HEADERS)
    list(APPEND closure ${below})
    if(visible)
      list(APPEND headers ${visible})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES closure)
  list(REMOVE_DUPLICATES headers)
  set(${closure_out} ${closure} PARENT_SCOPE)
  set(${headers_out} ${headers} PARENT_SCOPE)
endfunction()

# Links the objects of the libraries of the code (and of all below them) into a program.
function(vorb_link_objects target closure)
  # Objects of an object library reach only the targets that link it directly.
  if(closure)
    target_link_libraries(${target} PRIVATE ${closure})
  endif()
endfunction()

function(vorb_precompiled target holder)
  if(VORB_PRECOMPILED_HEADERS AND TARGET ${holder})
    target_precompile_headers(${target} REUSE_FROM ${holder})
  endif()
endfunction()

function(vorb_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;SOURCES;EXCLUDE;LINKS;LIBS" ${ARGN})
  vorb_glob(sources DIRS ${ARG_DIRS})
  list(APPEND sources ${ARG_SOURCES})
  if(ARG_EXCLUDE AND sources)
    list(REMOVE_ITEM sources ${ARG_EXCLUDE})
  endif()
  list(REMOVE_DUPLICATES sources)
  vorb_collect("${ARG_LINKS}" closure headers)

  # The headers of the library itself, its test fixtures included (for its test area).
  set(own_headers ${sources})
  list(FILTER own_headers INCLUDE REGEX "\\.h$")
  if(ARG_DIRS)
    vorb_glob(fixtures HEADERS DIRS ${ARG_DIRS})
    list(FILTER fixtures INCLUDE REGEX "_test\\.h$")
    list(APPEND own_headers ${fixtures})
  endif()
  list(APPEND headers ${own_headers})

  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} ${ARG_LIBS})
    vorb_include_root(${name} ${headers})
    vorb_precompiled(${name} vorb_pch)
    list(PREPEND closure ${name})
  else()
    # A library with no code yet still gives a target that others can link.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS} ${ARG_LIBS})
  endif()
  set_target_properties(${name} PROPERTIES VORB_CLOSURE "${closure}" VORB_HEADERS "${headers}")

endfunction()

# Whether a test file reaches a database: it builds on TestDatabase (directly or through a
# fixture header that does) or touches the connection itself.
set(VORB_DATABASE_TEST_REGEX "TestDatabase|nDMConexao|TnDMConexao|ConexaoConfig|VORB_TEST_ENGINE")

function(vorb_database_fixtures out)
  # The fixture headers (*_test.h) that reach a database, through one another as well.
  file(GLOB_RECURSE fixtures ${VORB_SRC}/*_test.h)
  set(database_fixtures)
  set(pattern "${VORB_DATABASE_TEST_REGEX}")
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    foreach(fixture ${fixtures})
      if(fixture IN_LIST database_fixtures)
        continue()
      endif()
      file(READ ${fixture} text)
      if(text MATCHES "${pattern}")
        list(APPEND database_fixtures ${fixture})
        get_filename_component(stem ${fixture} NAME)
        string(REPLACE "." "\\." stem ${stem})
        set(pattern "${pattern}|/${stem}\"")
        set(changed TRUE)
      endif()
    endforeach()
  endwhile()
  set(${out} "${pattern}" PARENT_SCOPE)
endfunction()

function(vorb_test_program name sources closure headers libs database)
  add_executable(${name} ${sources})
  vorb_link_objects(${name} "${closure}")
  target_link_libraries(${name} PRIVATE ${libs} GTest::gtest GTest::gmock)
  vorb_include_root(${name} ${headers})
  vorb_precompiled(${name} vorb_pch_tests)
  if(database)
    foreach(engine firebird postgresql)
      gtest_discover_tests(${name}
        TEST_PREFIX "${engine}."
        PROPERTIES ENVIRONMENT "VORB_TEST_ENGINE=${engine}" LABELS "database;${engine}"
        DISCOVERY_TIMEOUT 60)
    endforeach()
  else()
    gtest_discover_tests(${name} PROPERTIES LABELS "memory" DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

function(vorb_test_area name)
  cmake_parse_arguments(ARG "DATABASE;FLAT" "" "DIRS;LINKS;LIBS;FIXTURES" ${ARGN})
  set(flat)
  if(ARG_FLAT)
    set(flat FLAT)
  endif()
  vorb_glob(sources TESTS ${flat} DIRS ${ARG_DIRS})
  if(NOT sources)
    return()  # an area without tests yet
  endif()
  vorb_collect("${ARG_LINKS};vorb_testing" closure headers)
  vorb_glob(fixtures HEADERS ${flat} DIRS ${ARG_DIRS})
  list(FILTER fixtures INCLUDE REGEX "_test\\.h$")
  list(APPEND headers ${fixtures} ${ARG_FIXTURES})

  set(database_sources)
  set(memory_sources ${sources})
  if(ARG_DATABASE)
    get_property(pattern GLOBAL PROPERTY VORB_DATABASE_TEST_PATTERN)
    foreach(source ${sources})
      file(READ ${source} text)
      if(text MATCHES "${pattern}")
        list(APPEND database_sources ${source})
      endif()
    endforeach()
    if(database_sources)
      list(REMOVE_ITEM memory_sources ${database_sources})
    endif()
  endif()
  if(database_sources)
    vorb_test_program(${name} "${database_sources}" "${closure}" "${headers}" "${ARG_LIBS}" TRUE)
    if(memory_sources)
      string(REGEX REPLACE "_tests$" "_memory_tests" memory_name ${name})
      vorb_test_program(${memory_name} "${memory_sources}" "${closure}" "${headers}" "${ARG_LIBS}" FALSE)
    endif()
  else()
    vorb_test_program(${name} "${memory_sources}" "${closure}" "${headers}" "${ARG_LIBS}" FALSE)
  endif()
endfunction()

function(vorb_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LIBS" ${ARGN})
  vorb_collect("${ARG_LINKS}" closure headers)
  add_executable(${name} ${ARG_SOURCES})
  vorb_link_objects(${name} "${closure}")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  vorb_include_root(${name} ${headers})
  vorb_precompiled(${name} vorb_pch)
endfunction()
