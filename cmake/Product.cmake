# One product = the shared sources of Src/ and Src/Dialogs/ compiled with that
# product's constant set (products/<Product>/) plus the product's own additions.
#
#   Core_<Product>   static library with everything except main()
#   <Product>        the program, once Src/Main.cpp exists
#
# Shared code tells the products apart only through the constants and the flat
# PRODUCT_<NAME> definitions.
function(orv_add_product product)
  string(TOUPPER ${product} upper)
  file(GLOB shared_sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/Src/*.cpp ${PROJECT_SOURCE_DIR}/Src/Dialogs/*.cpp)
  list(REMOVE_ITEM shared_sources ${PROJECT_SOURCE_DIR}/Src/Main.cpp)
  file(GLOB shared_headers CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/Src/*.h ${PROJECT_SOURCE_DIR}/Src/Dialogs/*.h)
  file(GLOB shared_forms CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/Src/*.ui ${PROJECT_SOURCE_DIR}/Src/Dialogs/*.ui)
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
  add_library(${lib} STATIC ${shared_sources} ${shared_headers} ${shared_forms}
              ${product_sources} ${product_headers} ${resources})
  set_target_properties(${lib} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON
                        AUTOUIC_SEARCH_PATHS "${PROJECT_SOURCE_DIR}/Src;${PROJECT_SOURCE_DIR}/Src/Dialogs")
  target_include_directories(${lib} PUBLIC
    ${PROJECT_SOURCE_DIR}/products/${product}
    ${PROJECT_SOURCE_DIR}/Src
    ${PROJECT_SOURCE_DIR}/Src/Dialogs)
  target_compile_definitions(${lib} PUBLIC
    PRODUCT_${upper}=1 PRODUCT_NAME="${product}"
    $<$<BOOL:${ORV_BOARD}>:ORV_BOARD=1>)
  target_link_libraries(${lib} PUBLIC VZx Qt5::Core Qt5::Gui Qt5::Widgets Threads::Threads)

  if(EXISTS ${PROJECT_SOURCE_DIR}/Src/Main.cpp)
    add_executable(${product} ${PROJECT_SOURCE_DIR}/Src/Main.cpp)
    target_link_libraries(${product} PRIVATE ${lib})
  endif()
endfunction()
