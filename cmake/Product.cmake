# One product = the shared sources of Src/ and Src/Dialogs/ compiled with that
# product's constant set (products/<Product>/) plus the product's own additions.
#
#   Core_<Product>   static library with everything except main()
#   <Product>        the program, once Src/Main.cpp exists
#
# Shared code tells the products apart only through the constants and the flat
# PRODUCT_<NAME> definitions.
#
# Forms: a form lies beside its class in Src/ or Src/Dialogs/. Where the form
# differs between products, it lies instead in products/<Product>/ (the
# product's own form, e.g. WndMain.ui), which AUTOUIC takes first. The
# dialogs' look (raised panels or plain boxes) is no form of its own: the
# dialog kit applies it from the product's constants (ConfDialogs.h).

function(orv_add_product product)
  string(TOUPPER ${product} upper)
  file(GLOB shared_sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/Src/*.cpp ${PROJECT_SOURCE_DIR}/Src/Dialogs/*.cpp)
  list(REMOVE_ITEM shared_sources ${PROJECT_SOURCE_DIR}/Src/Main.cpp)
  file(GLOB shared_headers CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/Src/*.h ${PROJECT_SOURCE_DIR}/Src/Dialogs/*.h)
  file(GLOB shared_forms CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/Src/*.ui ${PROJECT_SOURCE_DIR}/Src/Dialogs/*.ui)
  file(GLOB product_forms CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/products/${product}/*.ui)
  # The pictures, one resource list per kind, drawn by tools/ImageGen.
  file(GLOB images CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.qrc)
  # PNG files are compressed already: stored as they are, a picture is read
  # in place, where a zlib-packed one is unpacked at every open (the style
  # sheets open their arrows and check marks for every widget they polish).
  set_source_files_properties(${images} PROPERTIES AUTORCC_OPTIONS "-no-compress")
  file(GLOB product_sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/products/${product}/*.cpp)
  file(GLOB product_headers CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/products/${product}/*.h)
  file(GLOB ts_files CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/products/${product}/translations/*.ts)
  set(resources "")
  if(EXISTS ${PROJECT_SOURCE_DIR}/products/${product}/${product}.qrc)
    list(APPEND resources ${PROJECT_SOURCE_DIR}/products/${product}/${product}.qrc)
  endif()

  set(lib Core_${product})
  if(NOT shared_sources AND NOT product_sources)
    # Nothing above the base library yet.
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE ${PROJECT_SOURCE_DIR}/products/${product})
    target_compile_definitions(${lib} INTERFACE PRODUCT_${upper}=1 PRODUCT_NAME="${product}")
    target_link_libraries(${lib} INTERFACE VZx Qt5::Core Qt5::Gui Qt5::Widgets Threads::Threads)
    return()
  endif()
  orv_add_translations(${product} "${ts_files}" translations)
  add_library(${lib} STATIC ${shared_sources} ${shared_headers} ${shared_forms} ${product_forms}
              ${product_sources} ${product_headers} ${resources} ${images} ${translations})
  set_target_properties(${lib} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON
                        AUTOUIC_SEARCH_PATHS "${PROJECT_SOURCE_DIR}/products/${product};${PROJECT_SOURCE_DIR}/Src;${PROJECT_SOURCE_DIR}/Src/Dialogs")
  # The dialogs own their forms by value: their headers include the
  # generated form classes, also where a test includes them.
  target_include_directories(${lib} PUBLIC
    ${CMAKE_CURRENT_BINARY_DIR}/${lib}_autogen/include
    ${PROJECT_SOURCE_DIR}/products/${product}
    ${PROJECT_SOURCE_DIR}/Src
    ${PROJECT_SOURCE_DIR}/Src/Dialogs)
  target_compile_definitions(${lib} PUBLIC
    PRODUCT_${upper}=1 PRODUCT_NAME="${product}"
    $<$<BOOL:${ORV_BOARD}>:ORV_BOARD=1>)
  if(ORV_FIRMWARE_IMAGE_PATH)
    target_compile_definitions(${lib} PRIVATE "ORV_FIRMWARE_IMAGE_FILE=\"${ORV_FIRMWARE_IMAGE_PATH}\"")
  endif()
  target_link_libraries(${lib} PUBLIC VZx Qt5::Core Qt5::Gui Qt5::Widgets Threads::Threads)
  if(ORV_PCH)
    target_precompile_headers(${lib} PRIVATE ${ORV_PCH_HEADERS})
  endif()
  if(ORV_UNITY)
    set_target_properties(${lib} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()

  if(EXISTS ${PROJECT_SOURCE_DIR}/Src/Main.cpp)
    add_executable(${product} ${PROJECT_SOURCE_DIR}/Src/Main.cpp)
    target_link_libraries(${product} PRIVATE ${lib})
  endif()
endfunction()

# Translation catalogues. The .ts sources under products/<Product>/translations
# belong to the tree: every build compiles them with lrelease into .qm files
# that a generated resource file places at ":/Trans/Trans/trans<Code>.qm";
# only the explicit target lupdate_<Product> rewrites them from the sources,
# so neither a build nor a clean ever touches a catalogue. The resource is
# named "Translations" in every product (Q_INIT_RESOURCE(Translations)).
function(orv_add_translations product ts_files out_var)
  set(dir ${CMAKE_BINARY_DIR}/products/${product})
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${dir}/translations)
  set(qm_files "")
  if(ts_files)
    qt5_add_translation(qm_files ${ts_files} OPTIONS -silent)
  endif()
  set(qrc_text "<RCC>\n  <qresource prefix=\"/Trans/Trans\">\n")
  foreach(qm IN LISTS qm_files)
    get_filename_component(name ${qm} NAME)
    string(APPEND qrc_text "    <file alias=\"${name}\">${qm}</file>\n")
  endforeach()
  string(APPEND qrc_text "  </qresource>\n</RCC>\n")
  # Rewritten only when the list changes, so that a new configure run does
  # not force the resource to be compiled again.
  file(WRITE ${dir}/Translations.qrc.in "${qrc_text}")
  configure_file(${dir}/Translations.qrc.in ${dir}/Translations.qrc COPYONLY)
  add_custom_command(OUTPUT ${dir}/qrc_Translations.cpp
    COMMAND Qt5::rcc --name Translations --output ${dir}/qrc_Translations.cpp ${dir}/Translations.qrc
    DEPENDS ${dir}/Translations.qrc ${qm_files}
    VERBATIM)
  set_source_files_properties(${dir}/qrc_Translations.cpp PROPERTIES SKIP_AUTOGEN ON)
  set(${out_var} ${dir}/qrc_Translations.cpp PARENT_SCOPE)

  if(NOT ts_files)
    return()
  endif()
  add_custom_target(lupdate_${product}
    COMMAND Qt5::lupdate -silent -locations none
            ${PROJECT_SOURCE_DIR}/Src ${PROJECT_SOURCE_DIR}/products/${product} -ts ${ts_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Refreshing the translation sources of ${product}"
    VERBATIM)
endfunction()
