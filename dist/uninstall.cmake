# cmake -P uninstall.cmake MANIFEST: removes every file the manifest lists, below DESTDIR when
# that is set, as it was for the installation.
set(_manifest ${CMAKE_ARGV3})
if(NOT EXISTS "${_manifest}")
  message(FATAL_ERROR "Nothing to uninstall: ${_manifest} not found (install from this build first)")
endif()
file(STRINGS "${_manifest}" _files)
foreach(_file ${_files})
  set(_path "$ENV{DESTDIR}${_file}")
  if(EXISTS "${_path}" OR IS_SYMLINK "${_path}")
    message(STATUS "Removing ${_path}")
    file(REMOVE "${_path}")
  endif()
endforeach()
