# The run-time files a Windows Tessaro.exe needs beside it, copied by the
# install rules (no deployment tool): the Qt DLLs it links, the platform and
# style plugins, and the compiler's run-time DLLs (libstdc++, libgcc,
# winpthread), which the programs of this build link dynamically.
#
#   tessaro_install_windows_runtime()
function(tessaro_install_windows_runtime)
  set(qt_targets Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  foreach(t IN LISTS qt_targets)
    install(FILES $<TARGET_FILE:${t}> DESTINATION ${TESSARO_INSTALL_BINDIR})
  endforeach()
  # Plugins go in their category folders beside the program (platforms\,
  # styles\), where Qt looks for them without a qt.conf.
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${TESSARO_INSTALL_BINDIR}/platforms)
  if(TARGET Qt6::QWindowsVistaStylePlugin)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION ${TESSARO_INSTALL_BINDIR}/styles)
  endif()

  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
      # MSYS2 keeps the DLLs beside the compiler, not in its library folders.
      get_filename_component(compiler_dir "${CMAKE_CXX_COMPILER}" DIRECTORY)
      set(path "${compiler_dir}/${dll}")
    endif()
    get_filename_component(path "${path}" REALPATH)
    if(EXISTS "${path}")
      install(FILES "${path}" DESTINATION ${TESSARO_INSTALL_BINDIR})
    else()
      message(WARNING "${dll} not found: the installed programs will need it on the PATH")
    endif()
  endforeach()
endfunction()
