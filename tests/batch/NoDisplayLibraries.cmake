# Fails when the batch program loads a display library: the kernel's visualisation, OpenGL, X11,
# the image library they bring, or Qt's GUI and widgets. Run as
# cmake -DPROGRAM=<mirelo-batch> -P NoDisplayLibraries.cmake
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed: ${status}")
endif()
string(REGEX MATCHALL "lib(TKV3d|TKService|TKOpenGl|X11|xcb|GL|GLX|EGL|freeimage|Qt6Gui|Qt6Widgets)[^ ]*"
  display "${libraries}")
if(display)
  list(REMOVE_DUPLICATES display)
  message(FATAL_ERROR "${PROGRAM} loads display libraries: ${display}")
endif()
string(REGEX MATCHALL "\n" lines "${libraries}")
list(LENGTH lines count)
message(STATUS "${PROGRAM} loads ${count} shared libraries, none of the display")
