# Installs the build into PREFIX and checks what landed there. Run by ctest with BUILD_DIR,
# PREFIX, PART (a sample B-rep part) and STEP_PART (the same part in STEP) set.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(file IN ITEMS
    bin/mirelo bin/mirelo-window bin/mirelo-batch bin/mirelo-part-reader bin/mirelo-step-reading.so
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

# A STEP part, which the part reader reads through the module it loads from beside itself: the
# part is named relative to the working folder, as a user in that folder names it.
file(COPY ${STEP_PART} DESTINATION ${elsewhere})
get_filename_component(step_name ${STEP_PART} NAME)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
    --unset=QT_QPA_PLATFORM ${PREFIX}/bin/mirelo --batch --part ${step_name} --list-faces
  WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE status OUTPUT_VARIABLE faces ERROR_VARIABLE errors)
string(REGEX MATCHALL "[^\n]+" face_lines "${faces}")
list(LENGTH face_lines face_count)
if(NOT status EQUAL 0 OR NOT face_count EQUAL 10)
  message(FATAL_ERROR "the installed program did not read the STEP part: ${status}, ${face_count} faces listed, ${errors}")
endif()
