# Where `cmake --install` puts things. On Linux the usual prefix layout:
# programs in bin/, the shared files (table and key, default settings, help,
# report templates) in share/tessaro/, where the programs look for them
# (../share/tessaro from their own folder). On Windows one program folder
# holds everything, as build/bin does.
include(GNUInstallDirs)
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(TESSARO_INSTALL_BINDIR .)
  set(TESSARO_INSTALL_DATADIR .)
else()
  set(TESSARO_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(TESSARO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tessaro)
endif()
