# Installs the build into PREFIX and checks what landed there. Run by ctest with BUILD_DIR,
# PREFIX and PART (a sample part) set.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(file IN ITEMS
    bin/mirelo
    share/mirelo/machine/frame.brep share/mirelo/machine/table_XY.brep
    share/mirelo/machine/table_Z.brep share/mirelo/machine/table_A.brep
    share/mirelo/machine/table_C.brep
    share/mirelo/icons/zoomall.xpm share/mirelo/icons/animLast.xpm
    share/applications/mirelo.desktop
    share/icons/hicolor/scalable/apps/mirelo.svg)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB icons ${PREFIX}/share/mirelo/icons/*.xpm)
list(LENGTH icons icon_count)
if(NOT icon_count EQUAL 27)
  message(FATAL_ERROR "${icon_count} toolbar images installed, 27 expected")
endif()

file(STRINGS ${PREFIX}/share/applications/mirelo.desktop entry)
foreach(line IN ITEMS "[Desktop Entry]" "Type=Application" "Exec=mirelo" "Icon=mirelo")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()

# From a folder with no machine/ or icons/, and with no display.
set(elsewhere ${PREFIX}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=QT_QPA_PLATFORM ${PREFIX}/bin/mirelo --batch --part ${PART} --face 2 --method 0
    --joints out.jnt
  WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT EXISTS ${elsewhere}/out.jnt)
  message(FATAL_ERROR "the installed program did not run: ${status} ${errors}")
endif()
