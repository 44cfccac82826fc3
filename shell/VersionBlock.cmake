# velmora_attach_version_block(<target>)
# Gives an executable the program's version block: a string table in the section
# ".velmora_version" of the file, which ReadVersionString (shell/version_block.h) reads back
# from the running program's own file.
function(velmora_attach_version_block target)
  set(VB_TRANSLATION "040904E4")  # language 0x0409, code page 1252
  set(VB_COMPANY_NAME "Velmora")
  set(VB_FILE_DESCRIPTION "Velmora Ridgeway Console")
  set(VB_FILE_VERSION "2.0.15.2")
  set(VB_INTERNAL_NAME "Velmora.exe")
  set(VB_LEGAL_COPYRIGHT "Copyright (C) 2005 Velmora. All rights reserved.")
  set(VB_LEGAL_TRADEMARKS "Velmora")
  set(VB_ORIGINAL_FILENAME "Velmora.exe")
  set(VB_PRODUCT_NAME "Ridgeway Console")
  set(VB_PRODUCT_VERSION "2.0.15")
  set(VB_COMMENTS "Released on Apr 12,2005")

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version_block_data.cpp.in ${generated} @ONLY)
  target_sources(${target} PRIVATE ${generated})
endfunction()
